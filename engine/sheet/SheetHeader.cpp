/*
 * Draws the sheet's name header from the page geometry alone. The label fills nameWidth just left
 * of the page middle, at the side margin. Two parentheses, each two glyph heights tall, start half
 * a glyph height above the label.
 */
#include "SheetHeader.h"

#include "GlyphIndex.h"

namespace torimoa {

void DrawNameHeader(SheetCanvas& canvas, const PageGeometry& g) {
  const std::int32_t h = g.glyphHeight;
  const std::int32_t middle = g.pageWidth / 2;
  canvas.drawGlyph(glyph::kNameLabel, middle - g.nameWidth, g.sideMargin, middle, g.sideMargin + h);
  const std::int32_t top = g.sideMargin - h / 2;
  const std::int32_t open = middle + h / 2;
  canvas.drawGlyph(glyph::kOpenParenthesis, open, top, open + h / 3, top + 2 * h);
  const std::int32_t close = g.pageWidth - g.sideMargin - h / 2;
  canvas.drawGlyph(glyph::kCloseParenthesis, close, top, close + h / 3, top + 2 * h);
}

}  // namespace torimoa
