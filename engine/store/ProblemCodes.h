#pragma once

#include <cstdint>

namespace torimoa {

// Slots of a ProblemRow. A term takes three slots: whole part, numerator,
// denominator; an integer n is (n, 0, 1). Decimal rows use only the whole-part
// slot of each term and hold the value times 10,000.
namespace slot {
inline constexpr int FirstWhole = 0;
inline constexpr int FirstNumerator = 1;
inline constexpr int FirstDenominator = 2;
inline constexpr int SecondWhole = 3;
inline constexpr int SecondNumerator = 4;
inline constexpr int SecondDenominator = 5;
inline constexpr int Operator = 6;
inline constexpr int HiddenWhole = 7;
inline constexpr int HiddenNumerator = 8;
inline constexpr int HiddenDenominator = 9;
inline constexpr int ResultWhole = 10;
inline constexpr int ResultNumerator = 11;
inline constexpr int ResultDenominator = 12;
inline constexpr int Sign = 13;
// Slots 14 and 15 are never written.
}  // namespace slot

inline constexpr int kSlotCount = 16;

// The blank term of an integer or fraction row reads (BlankMarker, 0, 1).
inline constexpr std::int32_t BlankMarker = 12345;
// The blank operand of a decimal row.
inline constexpr std::int32_t DecimalBlankMarker = -12345;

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

// What the terms of a set are. Integer and fraction rows share one layout
// and one kind of sheet; decimal rows have their own.
enum class NumberKind {
  Integer,   // (n, 0, 1)
  Fraction,  // (whole, numerator, denominator)
  Decimal,   // (value times 10,000, 0, 0)
};

}  // namespace torimoa
