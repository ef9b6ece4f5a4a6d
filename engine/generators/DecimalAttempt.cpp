// What the decimal generators share. Values are fixed point, times 10,000:
// 3.47 is 34700. Operands have at most two places, often truncated to one.

#include "Attempts.h"

namespace torimoa {
namespace {

constexpr std::int32_t TruncateToOnePlace(std::int32_t v) {
  return v - v % 1000;
}

// From the operator draw on: the operator, the blank, the zero test and the
// store. "forward" is a op b = combined; backwards combined op' b = a.
bool Finish(SetBuilder& set, RandomSource& random, std::int32_t a, std::int32_t b,
            std::int32_t combined, OperatorCode forward, OperatorCode backward) {
  const bool isForward = random.RandomBelow(20) < 10;
  const bool firstBlank = random.RandomBelow(20) < 10;
  const std::int32_t first = isForward ? a : combined;
  const std::int32_t result = isForward ? combined : a;

  // A shown 0 makes no problem; the hidden operand may be 0 (□ + 3.5 = 3.5).
  if ((!firstBlank && first == 0) || (firstBlank && b == 0) || result == 0) {
    return false;
  }
  const ProblemKey key{DecimalTerm(first), Code(isForward ? forward : backward), DecimalTerm(b)};
  const auto probe = set.probe(key);
  if (probe.repeat) {
    return false;
  }
  ProblemRow& row = set.append(key, DecimalTerm(result), probe);
  PlaceDecimalBlank(row, firstBlank);
  return true;
}

}  // namespace

bool DecimalAddSubAttempt(SetBuilder& set, RandomSource& random, std::int32_t placesItem) {
  std::int32_t a = random.RandomBelow(999) * 100;
  if (random.RandomBelow(20) < 6) {
    a = TruncateToOnePlace(a);
  }
  std::int32_t b = random.RandomBelow(999) * 100;
  if (random.RandomBelow(20) < 6) {
    b = TruncateToOnePlace(b);
  }
  if (random.RandomBelow(20) < 6 || placesItem == 0) {
    a = TruncateToOnePlace(a);
    b = TruncateToOnePlace(b);
  }
  return Finish(set, random, a, b, a + b, OperatorCode::Plus, OperatorCode::Minus);
}

void DrawDecimalFactors(RandomSource& random, std::int32_t& a, std::int32_t& b) {
  a = (random.RandomBelow(998) + 1) * 100;
  if (random.RandomBelow(20) < 6) {
    a = TruncateToOnePlace(a);
  }
  b = (random.RandomBelow(998) + 1) * 100;
  if (random.RandomBelow(20) < 6) {
    b = TruncateToOnePlace(b);
  }
}

bool FinishDecimalMulDiv(SetBuilder& set, RandomSource& random, std::int32_t a, std::int32_t b,
                         std::int32_t placesItem) {
  if (random.RandomBelow(20) < 7 || placesItem == 0) {
    a = TruncateToOnePlace(a);
    b = TruncateToOnePlace(b);
  }
  // Hundredths times hundredths is exact in ten-thousandths: at most 99.6004.
  const std::int32_t product = (a / 100) * (b / 100);
  return Finish(set, random, a, b, product, OperatorCode::Multiply, OperatorCode::Divide);
}

}  // namespace torimoa
