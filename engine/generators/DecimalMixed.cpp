// Decimal mixed. Every attempt first draws a pair of factors; when the group
// draw picks addition and subtraction, that pair is dropped and the addition
// attempt draws its own operands.

#include "Attempts.h"
#include "Generators.h"

namespace torimoa {

bool DecimalMixedAttempt(SetBuilder& set, RandomSource& random, std::int32_t addSubPlacesItem,
                         std::int32_t mulDivPlacesItem) {
  std::int32_t a = 0;
  std::int32_t b = 0;
  DrawDecimalFactors(random, a, b);
  if (random.RandomBelow(40) >= 20) {
    return FinishDecimalMulDiv(set, random, a, b, mulDivPlacesItem);
  }
  return DecimalAddSubAttempt(set, random, addSubPlacesItem);
}

void GenerateDecimalMixed(const Settings& settings, TableContext& ctx) {
  RunGeneration(ctx, [&](SetBuilder& set, RandomSource& r) {
    DecimalMixedAttempt(set, r, settings.addSubPlaces, settings.mulDivPlaces);
  });
}

}  // namespace torimoa
