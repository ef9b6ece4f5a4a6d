// Integer addition and subtraction: 37 + □ = 81, □ - 25 = 40.

#include <algorithm>

#include "Attempts.h"
#include "Generators.h"

namespace torimoa {
namespace {

// max - a - 2 without overflow for the most negative settings; a negative
// range draws 0 anyway.
std::int32_t SecondRange(std::int32_t max, std::int32_t a) {
  const std::int64_t r = static_cast<std::int64_t>(max) - a - 2;
  return static_cast<std::int32_t>(std::max<std::int64_t>(r, -1));
}

}  // namespace

bool IntegerAddSubAttempt(SetBuilder& set, RandomSource& random, std::int32_t max,
                          std::int64_t rowCap) {
  const std::int32_t r1 = max >= 100 ? 97 : (max / 4) * 3;
  const std::int32_t a = random.RandomBelow(r1) + 2;
  const std::int32_t r2 = max >= 200 ? 97 : SecondRange(max, a);
  const std::int32_t b = random.RandomBelow(r2) + 2;
  const bool addition = random.RandomBelow(20) >= 10;

  if (a + b > max || set.rowCount() > rowCap) {
    return false;
  }
  // A subtraction is an addition read backwards, so its difference is a:
  // a + b = a + b, or a + b - b = a. Written as arithmetic on the drawn
  // operation, so that the coin toss costs no mispredicted branch.
  const std::int32_t plus = addition ? 1 : 0;
  const ProblemKey key{IntegerTerm(a + b * (1 - plus)), Code(OperatorCode::Minus) - plus,
                       IntegerTerm(b)};
  static_assert(Code(OperatorCode::Minus) - 1 == Code(OperatorCode::Plus));
  const auto probe = set.probe(key);
  if (probe.repeat) {
    return false;
  }
  ProblemRow& row = set.append(key, IntegerTerm(a + b * plus), probe);
  PlaceBlank(row, random.RandomBelow(20) >= 10);
  return true;
}

void GenerateIntegerAddSub(const Settings& settings, TableContext& ctx) {
  RunGeneration(ctx, [&](SetBuilder& set, RandomSource& r) {
    IntegerAddSubAttempt(set, r, settings.maxInteger, kNoRowCap);
  });
}

}  // namespace torimoa
