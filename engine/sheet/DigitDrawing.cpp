/*
 * Draws whole numbers one digit glyph per cell, and stacked fractions built from two DrawDigits
 * calls plus a pen-drawn bar. DigitCount sizes the denominator, which sets both the fraction's
 * width and how far the numerator is shifted to stand centred.
 */
#include "DigitDrawing.h"

#include "GlyphIndex.h"

namespace torimoa {

// Fraction bars are the only lines on a sheet.
inline constexpr int kBarPenWidth = 2;

// Anything above 999 counts as 4 and anything below 10, zero and negatives included, as 1,
// matching the cells DrawDigits fills.
std::int32_t DigitCount(std::int32_t v) {
  if (v > 999) {
    return 4;
  }
  if (v > 99) {
    return 3;
  }
  return v > 9 ? 2 : 1;
}

std::int32_t DrawDigits(SheetCanvas& canvas, std::int32_t v, std::int32_t x, std::int32_t top,
                        std::int32_t cw, std::int32_t ch) {
  auto digit = [&](std::int32_t d) {
    canvas.drawGlyph(glyph::Digit(d), x, top, x + cw, top + ch);
    x += cw;
  };
  // Only the lowest four digits are taken (v % 10000), so the count never exceeds four.
  if (v > 999) {
    digit((v % 10000) / 1000);
  }
  if (v > 99) {
    digit((v % 1000) / 100);
  }
  if (v > 9) {
    digit((v % 100) / 10);
  }
  digit(v % 10);
  return x;
}

std::int32_t DrawFraction(SheetCanvas& canvas, std::int32_t x, std::int32_t top,
                          std::int32_t numerator, std::int32_t denominator, std::int32_t cw,
                          std::int32_t ch) {
  const std::int32_t k = DigitCount(denominator);
  const std::int32_t j = DigitCount(numerator);
  const std::int32_t x0 = x + cw / 2;
  DrawDigits(canvas, denominator, x0, top + ch + ch / 2, cw, ch);
  // A shorter numerator is centred over the denominator.
  const std::int32_t shift = (k - j) * cw;
  DrawDigits(canvas, numerator, x0 + shift - shift / 2, top, cw, ch);
  const std::int32_t barY = top + ch + ch / 4;
  // The pen width is set before each bar, since the canvas pen is shared with whatever drew last.
  canvas.setPenWidth(kBarPenWidth);
  canvas.moveTo(x + cw / 4, barY);
  canvas.lineTo(x + (k + 1) * cw - cw / 4, barY);
  return x + (k + 1) * cw;
}

}  // namespace torimoa
