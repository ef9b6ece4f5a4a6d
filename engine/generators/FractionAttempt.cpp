// What the fraction generators share: the two drawn terms, and the operator,
// thinning, limits and blank that follow the sum or the product.

#include <array>

#include "Attempts.h"
#include "FractionArithmetic.h"

namespace torimoa {
namespace {

// Drawn terms have denominators of 2 to 98 and smaller numerators, so their
// lowest terms come from a table made at compile time rather than from a
// division-heavy gcd in every attempt.
constexpr std::int32_t kDrawnLimit = 99;
constexpr std::size_t kTableSize = std::size_t{kDrawnLimit} * kDrawnLimit;

constexpr std::size_t TableIndex(std::int32_t n, std::int32_t d) {
  return static_cast<std::size_t>(n) * kDrawnLimit + static_cast<std::size_t>(d);
}

struct Reduced {
  std::uint8_t numerator;
  std::uint8_t denominator;
};

constexpr std::array<Reduced, kTableSize> MakeReducedTable() {
  std::array<Reduced, kTableSize> table{};
  for (std::int32_t d = 1; d < kDrawnLimit; ++d) {
    for (std::int32_t n = 0; n < d; ++n) {
      std::int32_t rn = n;
      std::int32_t rd = d;
      ReduceFraction(rn, rd);
      table[TableIndex(n, d)] = {static_cast<std::uint8_t>(rn), static_cast<std::uint8_t>(rd)};
    }
  }
  return table;
}

constexpr auto kReduced = MakeReducedTable();

Term DrawTerm(RandomSource& random) {
  const std::int32_t whole = random.RandomBelow(20);
  const std::int32_t d = random.RandomBelow(97) + 2;
  const std::int32_t n = random.RandomBelow(d - 1) + 1;
  // A scripted source may answer beyond the range; reduce only what the table holds.
  if (n > 0 && n < d && d < kDrawnLimit) {
    const Reduced r = kReduced[TableIndex(n, d)];
    return {whole, r.numerator, r.denominator};
  }
  Term t{whole, n, d};
  ReduceFraction(t.numerator, t.denominator);
  return t;
}

bool WithinLimits(const Term& t, FractionLimits limits) {
  return t.denominator <= limits.maxDenominator && t.whole <= limits.maxWhole;
}

// From the operator draw on. "forward" is A op B = combined; backwards the
// combined value and A change places (combined - B = A, combined ÷ B = A).
// combine() is only called for candidates that the cheap tests let through;
// the outcome is the same as testing everything in turn.
template <typename Combine>
bool Finish(SetBuilder& set, RandomSource& random, const Term& a, const Term& b, Combine combine,
            OperatorCode forward, OperatorCode backward, FractionLimits limits) {
  const bool isForward = random.RandomBelow(20) >= 10;
  // Terms with numerator 1 are thinned to three in ten; both draws are made
  // in every attempt. The value right of the equals sign is not thinned.
  const bool thinFirstTerm = random.RandomBelow(10) < 7;
  const bool thinSecondTerm = random.RandomBelow(10) < 7;

  // A stands in every problem (first term or result), B too.
  if ((thinSecondTerm && b.numerator == 1) || (isForward && thinFirstTerm && a.numerator == 1) ||
      !WithinLimits(a, limits) || !WithinLimits(b, limits)) {
    return false;
  }
  const Term combined = combine(a, b);
  if (!WithinLimits(combined, limits) || (!isForward && thinFirstTerm && combined.numerator == 1)) {
    return false;
  }
  const ProblemKey key{isForward ? a : combined, Code(isForward ? forward : backward), b};
  const auto probe = set.probe(key);
  if (probe.repeat) {
    return false;
  }
  ProblemRow& row = set.append(key, isForward ? combined : a, probe);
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
  return Finish(set, random, a, b, FractionSum, OperatorCode::Plus, OperatorCode::Minus, limits);
}

bool FinishFractionMulDiv(SetBuilder& set, RandomSource& random, const Term& a, const Term& b,
                          FractionLimits limits) {
  return Finish(set, random, a, b, FractionProduct, OperatorCode::Multiply, OperatorCode::Divide,
                limits);
}

}  // namespace torimoa
