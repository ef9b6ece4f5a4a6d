#pragma once

#include <cstdint>

namespace torimoa {

// Slots of a ProblemRow. A term takes three slots: whole part, numerator,
// denominator; an integer n is (n, 0, 1). Decimal rows use only the whole-part
// slot of each term and hold the value times 10,000.
namespace slot {
inline constexpr int kFirstWhole = 0;
inline constexpr int kFirstNumerator = 1;
inline constexpr int kFirstDenominator = 2;
inline constexpr int kSecondWhole = 3;
inline constexpr int kSecondNumerator = 4;
inline constexpr int kSecondDenominator = 5;
inline constexpr int kOperator = 6;
inline constexpr int kHiddenWhole = 7;
inline constexpr int kHiddenNumerator = 8;
inline constexpr int kHiddenDenominator = 9;
inline constexpr int kResultWhole = 10;
inline constexpr int kResultNumerator = 11;
inline constexpr int kResultDenominator = 12;
inline constexpr int kSign = 13;
// Slots 14 and 15 are never written.
}  // namespace slot

inline constexpr int kSlotCount = 16;

// The blank term of an integer or fraction row reads (kBlankMarker, 0, 1).
inline constexpr std::int32_t kBlankMarker = 12345;
// The blank operand of a decimal row.
inline constexpr std::int32_t kDecimalBlankMarker = -12345;

// Operator and sign codes as stored in slots 6 and 13. Plus, minus and equals
// equal their glyph indices; multiplication and division do not.
enum class OperatorCode : std::int32_t {
  Multiply = 1,
  Divide = 2,
  Plus = 11,
  Minus = 12,
  Equals = 15,
};

constexpr std::int32_t Code(OperatorCode c) {
  return static_cast<std::int32_t>(c);
}

}  // namespace torimoa
