// What the fraction generators share: the two drawn terms, and the operator,
// thinning, limits and blank that follow the sum or the product.

#include "Attempts.h"
#include "FractionArithmetic.h"

namespace torimoa {
namespace {

Term DrawTerm(RandomSource& random) {
  Term t;
  t.whole = random.RandomBelow(20);
  t.denominator = random.RandomBelow(97) + 2;
  t.numerator = random.RandomBelow(t.denominator - 1) + 1;
  ReduceFraction(t.numerator, t.denominator);
  return t;
}

bool WithinLimits(const Term& t, FractionLimits limits) {
  return t.denominator <= limits.maxDenominator && t.whole <= limits.maxWhole;
}

// From the operator draw on. "forward" is A op B = combined; backwards the
// combined value and A change places (combined - B = A, combined ÷ B = A).
bool Finish(SetBuilder& set, RandomSource& random, const Term& a, const Term& b,
            const Term& combined, OperatorCode forward, OperatorCode backward,
            FractionLimits limits) {
  const bool isForward = random.RandomBelow(20) >= 10;
  const Term& first = isForward ? a : combined;
  const Term& result = isForward ? combined : a;

  // Terms with numerator 1 are thinned to three in ten; both draws are made
  // in every attempt. The value right of the equals sign is not thinned.
  const bool thinFirst = random.RandomBelow(10) < 7 && first.numerator == 1;
  const bool thinSecond = random.RandomBelow(10) < 7 && b.numerator == 1;
  if (thinFirst || thinSecond) {
    return false;
  }
  const ProblemKey key{first, Code(isForward ? forward : backward), b};
  if (set.isRepeat(key)) {
    return false;
  }
  if (!WithinLimits(first, limits) || !WithinLimits(b, limits) || !WithinLimits(result, limits)) {
    return false;
  }
  ProblemRow& row = set.append(key, result);
  PlaceBlank(row, random.RandomBelow(20) >= 10);
  return true;
}

}  // namespace

void DrawFractionTerms(RandomSource& random, Term& a, Term& b) {
  a = DrawTerm(random);
  b = DrawTerm(random);
}

bool FinishFractionAddSub(SetBuilder& set, RandomSource& random, const Term& a, const Term& b,
                          FractionLimits limits) {
  return Finish(set, random, a, b, FractionSum(a, b), OperatorCode::Plus, OperatorCode::Minus,
                limits);
}

bool FinishFractionMulDiv(SetBuilder& set, RandomSource& random, const Term& a, const Term& b,
                          FractionLimits limits) {
  return Finish(set, random, a, b, FractionProduct(a, b), OperatorCode::Multiply,
                OperatorCode::Divide, limits);
}

}  // namespace torimoa
