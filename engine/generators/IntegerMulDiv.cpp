// Integer multiplication and division: 7 × □ = 56, □ ÷ 12 = 9.

#include <utility>

#include "Attempts.h"
#include "Generators.h"

namespace torimoa {

bool IntegerMulDivAttempt(SetBuilder& set, RandomSource& random, std::int32_t max,
                          std::int64_t rowCap) {
  const std::int32_t r1 = max >= 184 ? 97 : max / 2;
  std::int32_t f = random.RandomBelow(r1) + 2;
  std::int32_t g = random.RandomBelow(999 / f) + 2;
  // The factor drawn first is the small one; it stands first or second equally often.
  if (random.RandomBelow(20) >= 10) {
    std::swap(f, g);
  }
  const bool multiplication = random.RandomBelow(20) >= 10;

  // f ≤ 98 and g ≤ 500, so the product stays far inside 32 bits.
  const std::int32_t product = f * g;
  if (product > max || set.rowCount() > rowCap) {
    return false;
  }
  // A division is a multiplication read backwards, so every quotient is exact.
  const ProblemKey key =
      multiplication ? ProblemKey{IntegerTerm(f), Code(OperatorCode::Multiply), IntegerTerm(g)}
                     : ProblemKey{IntegerTerm(product), Code(OperatorCode::Divide), IntegerTerm(g)};
  const auto probe = set.probe(key);
  if (probe.repeat) {
    return false;
  }
  ProblemRow& row = set.append(key, IntegerTerm(multiplication ? product : f), probe);
  PlaceBlank(row, random.RandomBelow(20) >= 10);
  return true;
}

void GenerateIntegerMulDiv(const Settings& settings, TableContext& ctx) {
  RunGeneration(ctx, [&](SetBuilder& set, RandomSource& r) {
    IntegerMulDivAttempt(set, r, settings.maxInteger, kNoRowCap);
  });
}

}  // namespace torimoa
