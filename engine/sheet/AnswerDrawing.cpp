#include "AnswerDrawing.h"

#include "DigitDrawing.h"
#include "GlyphIndex.h"

namespace torimoa {

void DrawAnswerNumber(SheetCanvas& canvas, const PageGeometry& g, std::int32_t column,
                      std::int32_t row) {
  const std::int32_t left = AnswerLeft(g, row);
  const std::int32_t sh = g.smallGlyphHeight;
  const std::int32_t top = AnswerTop(g, column) + sh - sh / 2;
  canvas.drawGlyph(glyph::Circled(ProblemNumber(column, row)), left, top,
                   left + (g.glyphWidth * 8) / 10, top + (g.glyphHeight * 8) / 10);
}

void DrawAnswer(SheetCanvas& canvas, const PageGeometry& g, std::int32_t column, std::int32_t row,
                const ProblemRow& r) {
  DrawAnswerNumber(canvas, g, column, row);
  const std::int32_t sh = g.smallGlyphHeight;
  const std::int32_t sw = g.smallGlyphWidth;
  const std::int32_t top = AnswerTop(g, column);
  // The value starts a full glyph width after the slot's edge, leaving a gap
  // after the smaller circled number.
  std::int32_t x = AnswerLeft(g, row) + g.glyphWidth + sw / 4;
  const std::int32_t whole = r[slot::kHiddenWhole];
  const std::int32_t numerator = r[slot::kHiddenNumerator];
  // A blank that hides 0 still gets its "0": an empty slot would read as a
  // missing answer.
  const bool zeroAnswer = whole == 0 && numerator <= 0 && HoldsBlank(r, kBlankMarker);
  if (whole != 0 || zeroAnswer) {
    x = DrawDigits(canvas, whole, x, top + sh - sh / 6, sw, sh);
  }
  if (numerator > 0) {
    DrawFraction(canvas, x, top, numerator, r[slot::kHiddenDenominator], sw, sh);
  }
}

}  // namespace torimoa
