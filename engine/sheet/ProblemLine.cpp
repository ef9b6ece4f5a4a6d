#include "ProblemLine.h"

#include "DigitDrawing.h"
#include "GlyphIndex.h"

namespace torimoa {

std::optional<int> SignGlyph(std::int32_t code) {
  switch (code) {
    case Code(OperatorCode::Multiply):
      return glyph::Multiply;
    case Code(OperatorCode::Divide):
      return glyph::Divide;
    case Code(OperatorCode::Plus):
      return glyph::Plus;
    case Code(OperatorCode::Minus):
      return glyph::Minus;
    case Code(OperatorCode::Equals):
      return glyph::Equals;
    default:
      return std::nullopt;
  }
}

TermEnd DrawTerm(SheetCanvas& canvas, const PageGeometry& g, std::int32_t x, std::int32_t rowTop,
                 std::int32_t whole, std::int32_t numerator, std::int32_t denominator,
                 std::int32_t hiddenNumerator, bool blankAllowed) {
  const std::int32_t h = g.GlyphHeight;
  const std::int32_t w = g.GlyphWidth;
  const std::int32_t digitTop = rowTop + h - h / 6;

  if (blankAllowed && whole == BlankMarker) {
    if (hiddenNumerator == 0) {
      canvas.drawGlyph(glyph::AnswerBox, x, digitTop - h / 2, x + 4 * w, digitTop + h + h / 2);
      x += 4 * w;
    } else {
      const std::int32_t boxTop = rowTop - h / 6 - h / 8;
      canvas.drawGlyph(glyph::AnswerBox, x, boxTop, x + 5 * w, boxTop + 3 * h);
      x += 5 * w;
    }
  }
  // The blank marker is above this bound, so it is never drawn as digits.
  if (whole > 0 && whole < 10000) {
    x = DrawDigits(canvas, whole, x, digitTop, w, h);
  }
  if (numerator > 0) {
    x = DrawFraction(canvas, x, rowTop, numerator, denominator, w, h) + w / 4;
    return {x, rowTop + h + h / 4 - h / 2};
  }
  return {x + w / 4, rowTop + h - h / 4};
}

void DrawProblemLine(SheetCanvas& canvas, const PageGeometry& g, std::int32_t column,
                     std::int32_t row, const ProblemRow& r) {
  const std::int32_t h = g.GlyphHeight;
  const std::int32_t w = g.GlyphWidth;
  const std::int32_t rowTop = RowTop(g, row);
  const std::int32_t digitTop = DigitTop(g, row);
  std::int32_t x = CellLeft(g, column);

  canvas.drawGlyph(glyph::Circled(ProblemNumber(column, row)), x, digitTop, x + w, digitTop + h);
  x += w + w / 4;

  // The operator and the sign stand where the preceding term says.
  auto sign = [&](std::int32_t code, std::int32_t top) {
    if (const auto k = SignGlyph(code)) {
      canvas.drawGlyph(*k, x, top, x + w, top + h);
    }
    x += w + w / 4;
  };
  const std::int32_t hidden = r[slot::HiddenNumerator];
  TermEnd end = DrawTerm(canvas, g, x, rowTop, r[slot::FirstWhole], r[slot::FirstNumerator],
                         r[slot::FirstDenominator], hidden, true);
  x = end.x;
  sign(r[slot::Operator], end.signTop);
  end = DrawTerm(canvas, g, x, rowTop, r[slot::SecondWhole], r[slot::SecondNumerator],
                 r[slot::SecondDenominator], hidden, true);
  x = end.x;
  if (r[slot::Sign] > 0) {
    sign(r[slot::Sign], end.signTop);
    DrawTerm(canvas, g, x, rowTop, r[slot::ResultWhole], r[slot::ResultNumerator],
             r[slot::ResultDenominator], hidden, false);
  }
}

}  // namespace torimoa
