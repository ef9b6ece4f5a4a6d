// Fraction mixed: each attempt picks its group after drawing its terms.

#include "Attempts.h"
#include "Generators.h"

namespace torimoa {

// Both terms are drawn before the coin toss, so the group is chosen independently of them; the
// result is whatever the chosen finishing step returns.
bool FractionMixedAttempt(SetBuilder& set, RandomSource& random, FractionLimits limits) {
  Term a;
  Term b;
  DrawFractionTerms(random, a, b);
  // Draws of 20 and up finish as addition or subtraction, and lower draws as multiplication or
  // division, so each group gets half the attempts.
  if (random.RandomBelow(40) >= 20) {
    return FinishFractionAddSub(set, random, a, b, limits);
  }
  return FinishFractionMulDiv(set, random, a, b, limits);
}

void GenerateFractionMixed(const Settings& settings, TableContext& ctx) {
  // The limits are built once per generation, and the lambda captures them by reference for every
  // attempt.
  const FractionLimits limits{settings.maxDenominator, settings.maxWhole};
  RunGeneration(ctx,
                [&](SetBuilder& set, RandomSource& r) { FractionMixedAttempt(set, r, limits); });
}

}  // namespace torimoa
