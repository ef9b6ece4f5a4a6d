#pragma once

// Mixed-number arithmetic of the fraction generators. Values are Terms:
// whole part, numerator, denominator. Every quantity here stays below 4 million
// (whole parts below 20, denominators below 99 before the product), so 32 bits
// are ample.

#include <cstdint>
#include <numeric>

#include "SetBuilder.h"

namespace torimoa {

constexpr void ReduceFraction(std::int32_t& numerator, std::int32_t& denominator) {
  const std::int32_t g = std::gcd(numerator, denominator);
  numerator /= g;
  denominator /= g;
}

// The sum keeps the least common denominator when it comes out whole (3/8 +
// 1 5/8 is 2 0/8): the limit test judges that denominator.
constexpr Term FractionSum(const Term& a, const Term& b) {
  const std::int32_t g = std::gcd(a.denominator, b.denominator);
  const std::int32_t d = a.denominator * b.denominator / g;
  const std::int32_t s = a.numerator * b.denominator / g + b.numerator * a.denominator / g;
  Term sum{a.whole + b.whole + s / d, s % d, d};
  if (sum.numerator > 0) {
    ReduceFraction(sum.numerator, sum.denominator);
  }
  return sum;
}

// The product keeps the unreduced product of the denominators when it comes
// out whole (3/5 × 1 2/3 is 1 0/15).
constexpr Term FractionProduct(const Term& a, const Term& b) {
  const std::int32_t d = a.denominator * b.denominator;
  const std::int32_t n =
      (a.whole * a.denominator + a.numerator) * (b.whole * b.denominator + b.numerator);
  Term product{n / d, n % d, d};
  if (product.numerator > 0) {
    ReduceFraction(product.numerator, product.denominator);
  }
  return product;
}

}  // namespace torimoa
