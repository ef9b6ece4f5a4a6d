#include "SheetHeader.h"

#include "GlyphIndex.h"

namespace torimoa {

void DrawNameHeader(SheetCanvas& canvas, const PageGeometry& g) {
  const std::int32_t h = g.GlyphHeight;
  const std::int32_t middle = g.PageWidth / 2;
  canvas.drawGlyph(glyph::NameLabel, middle - g.NameWidth, g.SideMargin, middle, g.SideMargin + h);
  const std::int32_t top = g.SideMargin - h / 2;
  const std::int32_t open = middle + h / 2;
  canvas.drawGlyph(glyph::OpenParenthesis, open, top, open + h / 3, top + 2 * h);
  const std::int32_t close = g.PageWidth - g.SideMargin - h / 2;
  canvas.drawGlyph(glyph::CloseParenthesis, close, top, close + h / 3, top + 2 * h);
}

}  // namespace torimoa
