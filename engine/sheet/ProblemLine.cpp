/*
 * Draws one problem line of an integer or fraction sheet, left to right, with a single cursor x.
 * DrawProblemLine places the circled problem number and then calls DrawTerm for each term. Each
 * DrawTerm call returns the advanced cursor and the top for the sign glyph that follows it.
 * SignGlyph turns a stored operator or sign code into a glyph.
 */
#include "ProblemLine.h"

#include "DigitDrawing.h"
#include "GlyphIndex.h"

namespace torimoa {

std::optional<int> SignGlyph(std::int32_t code) {
  switch (code) {
    case Code(OperatorCode::Multiply):
      return glyph::kMultiply;
    case Code(OperatorCode::Divide):
      return glyph::kDivide;
    case Code(OperatorCode::Plus):
      return glyph::kPlus;
    case Code(OperatorCode::Minus):
      return glyph::kMinus;
    case Code(OperatorCode::Equals):
      return glyph::kEquals;
    default:
      return std::nullopt;
  }
}

TermEnd DrawTerm(SheetCanvas& canvas, const PageGeometry& g, std::int32_t x, std::int32_t rowTop,
                 std::int32_t whole, std::int32_t numerator, std::int32_t denominator,
                 std::int32_t hiddenNumerator, bool blankAllowed) {
  const std::int32_t h = g.glyphHeight;
  const std::int32_t w = g.glyphWidth;
  // The digit band starts h - h/6 below the row top; with h = 60, digitTop is rowTop + 50.
  const std::int32_t digitTop = rowTop + h - h / 6;

  if (blankAllowed && whole == kBlankMarker) {
    if (hiddenNumerator == 0) {
      canvas.drawGlyph(glyph::kAnswerBox, x, digitTop - h / 2, x + 4 * w, digitTop + h + h / 2);
      x += 4 * w;
    } else {
      // This large box rises above the row. With h = 60, it starts 17 above rowTop and stands 180
      // tall.
      const std::int32_t boxTop = rowTop - h / 6 - h / 8;
      canvas.drawGlyph(glyph::kAnswerBox, x, boxTop, x + 5 * w, boxTop + 3 * h);
      x += 5 * w;
    }
  }
  // The blank marker is above this bound, so it is never drawn as digits.
  if (whole > 0 && whole < 10000) {
    // A whole part of 0 draws nothing here, so a proper fraction shows only its fraction.
    x = DrawDigits(canvas, whole, x, digitTop, w, h);
  }
  if (numerator > 0) {
    // With a fraction the sign top is rowTop + h + h/4 - h/2; without one it is rowTop + h - h/4.
    // For h = 60 both give rowTop + 45, and they differ only by integer rounding.
    x = DrawFraction(canvas, x, rowTop, numerator, denominator, w, h) + w / 4;
    return {x, rowTop + h + h / 4 - h / 2};
  }
  return {x + w / 4, rowTop + h - h / 4};
}

void DrawProblemLine(SheetCanvas& canvas, const PageGeometry& g, std::int32_t column,
                     std::int32_t row, const ProblemRow& r) {
  const std::int32_t h = g.glyphHeight;
  const std::int32_t w = g.glyphWidth;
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
  // Every term gets the row's hidden numerator, so whichever term holds the blank marker sizes its
  // box by the hidden value.
  const std::int32_t hidden = r[slot::kHiddenNumerator];
  TermEnd end = DrawTerm(canvas, g, x, rowTop, r[slot::kFirstWhole], r[slot::kFirstNumerator],
                         r[slot::kFirstDenominator], hidden, true);
  x = end.x;
  sign(r[slot::kOperator], end.signTop);
  end = DrawTerm(canvas, g, x, rowTop, r[slot::kSecondWhole], r[slot::kSecondNumerator],
                 r[slot::kSecondDenominator], hidden, true);
  x = end.x;
  // A row whose sign slot is 0 or less ends after the second term, with no equals sign and no
  // result.
  if (r[slot::kSign] > 0) {
    sign(r[slot::kSign], end.signTop);
    // The result passes false, so a blank marker there draws no box; it also draws no digits,
    // being 10000 or more.
    DrawTerm(canvas, g, x, rowTop, r[slot::kResultWhole], r[slot::kResultNumerator],
             r[slot::kResultDenominator], hidden, false);
  }
}

}  // namespace torimoa
