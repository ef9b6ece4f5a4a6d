// Fraction addition and subtraction: 2 3/4 + □ = 4 7/12.

#include "Attempts.h"
#include "Generators.h"

namespace torimoa {

// Six draws make the two reduced terms; Finish then draws the operator, the thinning and the
// blank, and rejects terms or sums that are outside the limits.
bool FractionAddSubAttempt(SetBuilder& set, RandomSource& random, FractionLimits limits) {
  Term a;
  Term b;
  DrawFractionTerms(random, a, b);
  return FinishFractionAddSub(set, random, a, b, limits);
}

void GenerateFractionAddSub(const Settings& settings, TableContext& ctx) {
  // The limits are read once from the settings, and every attempt uses the same pair.
  const FractionLimits limits{settings.maxDenominator, settings.maxWhole};
  RunGeneration(ctx,
                [&](SetBuilder& set, RandomSource& r) { FractionAddSubAttempt(set, r, limits); });
}

}  // namespace torimoa
