// Fraction multiplication and division: 2 2/3 × □ = 4 2/3.

#include "Attempts.h"
#include "Generators.h"

namespace torimoa {

// These are the same term draws as the mixed generator uses, but every attempt finishes as
// multiplication or division.
bool FractionMulDivAttempt(SetBuilder& set, RandomSource& random, FractionLimits limits) {
  Term a;
  Term b;
  DrawFractionTerms(random, a, b);
  return FinishFractionMulDiv(set, random, a, b, limits);
}

void GenerateFractionMulDiv(const Settings& settings, TableContext& ctx) {
  const FractionLimits limits{settings.maxDenominator, settings.maxWhole};
  // The attempt's result is dropped, because RunGeneration makes kAttempts calls however many of
  // them keep a row.
  RunGeneration(ctx,
                [&](SetBuilder& set, RandomSource& r) { FractionMulDivAttempt(set, r, limits); });
}

}  // namespace torimoa
