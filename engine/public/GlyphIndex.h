#pragma once

// Indices into GlyphTable. Plain constants, so the sheet layout can name its
// glyphs without knowing how they are drawn.

namespace torimoa::glyph {

inline constexpr int kCount = 53;

// Digit d is entry d.
constexpr int Digit(int d) {
  return d;
}
inline constexpr int kDecimalPointAlias = 10;  // same picture as DecimalPoint; no sheet reads it
inline constexpr int kPlus = 11;
inline constexpr int kMinus = 12;
inline constexpr int kMultiply = 13;
inline constexpr int kDivide = 14;
inline constexpr int kEquals = 15;
inline constexpr int kOpenParenthesis = 16;
inline constexpr int kCloseParenthesis = 17;
inline constexpr int kNameLabel = 18;  // 名前
inline constexpr int kDecimalPoint = 19;
inline constexpr int kCoffeeCup = 20;  // no sheet reads it
inline constexpr int kAnswerBox = 21;
inline constexpr int kEmpty = 22;  // holds nothing
// Circled problem number n (1 .. 30) is entry 22 + n.
constexpr int Circled(int n) {
  return 22 + n;
}
inline constexpr int kMaxCircled = 30;

}  // namespace torimoa::glyph
