#include "DecimalDrawing.h"

#include <array>

#include "AnswerDrawing.h"
#include "GlyphIndex.h"
#include "ProblemLine.h"

namespace torimoa {

std::int32_t DrawDecimalNumber(SheetCanvas& canvas, std::int32_t v, std::int32_t x, std::int32_t y,
                               std::int32_t w, std::int32_t h) {
  // Digit k of the eight-digit form D7 D6 D5 D4 . D3 D2 D1 D0.
  constexpr std::array<std::int32_t, 9> kPower{1,      10,      100,      1000,     10000,
                                               100000, 1000000, 10000000, 100000000};
  auto draw = [&](std::size_t k) {
    const std::int32_t d = (v % kPower[k + 1]) / kPower[k];
    canvas.drawGlyph(glyph::Digit(d), x, y, x + w, y + h);
    x += w;
  };
  if (v > 9999999) {
    draw(7);
  }
  if (v > 999999) {
    draw(6);
  }
  if (v > 99999) {
    draw(5);
  }
  draw(4);
  const bool hasPlaces = v % 10000 != 0;
  if (hasPlaces) {
    canvas.drawGlyph(glyph::kDecimalPoint, x, y, x + w / 3, y + h);
  }
  x += w / 3;
  // A place is drawn when it or any place after it is not zero.
  if (hasPlaces) {
    draw(3);
  }
  if (v % 1000 != 0) {
    draw(2);
  }
  if (v % 100 != 0) {
    draw(1);
  }
  if (v % 10 != 0) {
    draw(0);
  }
  return x;
}

void DrawDecimalLine(SheetCanvas& canvas, const PageGeometry& g, const ProblemRow& r,
                     std::int32_t column, std::int32_t row) {
  const std::int32_t gh = g.glyphHeight;
  const std::int32_t gw = g.glyphWidth;
  const std::int32_t y = DigitTop(g, row);
  std::int32_t x = CellLeft(g, column);

  canvas.drawGlyph(glyph::Circled(ProblemNumber(column, row)), x, y, x + gw, y + gh);
  x += gw + gw / 4;

  auto box = [&] {
    canvas.drawGlyph(glyph::kAnswerBox, x, y - gh / 2, x + 4 * gw, y + gh + gh / 2);
    x += 4 * gw + gw / 2;
  };
  auto sign = [&](std::int32_t code) {
    if (const auto k = SignGlyph(code)) {
      canvas.drawGlyph(*k, x, y, x + gw, y + gh);
    }
    x += gw + gw / 4;
  };

  const std::int32_t first = r[slot::kFirstWhole];
  if (first == kDecimalBlankMarker) {
    box();
  } else if (first > 0) {
    x = DrawDecimalNumber(canvas, first, x, y, gw, gh) + gw / 4;
  }
  sign(r[slot::kOperator]);
  const std::int32_t second = r[slot::kSecondWhole];
  if (second == kDecimalBlankMarker) {
    box();
  } else if (second > 0) {
    // No gap: the equals sign follows the last digit directly.
    x = DrawDecimalNumber(canvas, second, x, y, gw, gh);
  }
  if (r[slot::kSign] > 0) {
    sign(r[slot::kSign]);
    DrawDecimalNumber(canvas, r[slot::kResultWhole], x, y, gw, gh);
  }
}

void DrawDecimalAnswer(SheetCanvas& canvas, const PageGeometry& g, const ProblemRow& r,
                       std::int32_t column, std::int32_t row) {
  const std::int32_t v = r[slot::kHiddenWhole];
  // A blank that hides 0 (□ + 3.5 = 3.5) still gets its "0": an empty slot
  // would read as a missing answer. A row without a blank is no problem.
  if (v == 0 && !HoldsBlank(r, kDecimalBlankMarker)) {
    return;
  }
  const std::int32_t sh = g.smallGlyphHeight;
  const std::int32_t sw = g.smallGlyphWidth;
  DrawDecimalNumber(canvas, v, AnswerLeft(g, row) + g.glyphWidth + sw / 4,
                    AnswerTop(g, column) + sh - sh / 6, sw, sh);
}

}  // namespace torimoa
