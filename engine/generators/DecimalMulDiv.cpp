// Decimal multiplication and division: 2.5 × □ = 3.1.

#include "Attempts.h"
#include "Generators.h"

namespace torimoa {

// Draws both factors first and then finishes. The mixed generator takes the same two steps, so a
// multiplication attempt's draws are the same there.
bool DecimalMulDivAttempt(SetBuilder& set, RandomSource& random, std::int32_t placesItem) {
  std::int32_t a = 0;
  std::int32_t b = 0;
  DrawDecimalFactors(random, a, b);
  return FinishDecimalMulDiv(set, random, a, b, placesItem);
}

void GenerateDecimalMulDiv(const Settings& settings, TableContext& ctx) {
  RunGeneration(ctx, [&](SetBuilder& set, RandomSource& r) {
    DecimalMulDivAttempt(set, r, settings.mulDivPlaces);
  });
}

}  // namespace torimoa
