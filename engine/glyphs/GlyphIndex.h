#pragma once

// Indices into GlyphTable. Plain constants, so the sheet layout can name its
// glyphs without knowing how they are drawn.

namespace torimoa::glyph {

inline constexpr int kCount = 53;

// Digit d is entry d.
constexpr int Digit(int d) {
  return d;
}
inline constexpr int DecimalPointAlias = 10;  // same picture as DecimalPoint; no sheet reads it
inline constexpr int Plus = 11;
inline constexpr int Minus = 12;
inline constexpr int Multiply = 13;
inline constexpr int Divide = 14;
inline constexpr int Equals = 15;
inline constexpr int OpenParenthesis = 16;
inline constexpr int CloseParenthesis = 17;
inline constexpr int NameLabel = 18;  // 名前
inline constexpr int DecimalPoint = 19;
inline constexpr int CoffeeCup = 20;  // no sheet reads it
inline constexpr int AnswerBox = 21;
inline constexpr int Empty = 22;  // holds nothing
// Circled problem number n (1 .. 30) is entry 22 + n.
constexpr int Circled(int n) {
  return 22 + n;
}
inline constexpr int kMaxCircled = 30;

}  // namespace torimoa::glyph
