#include "PageGeometry.h"

namespace torimoa {

std::int32_t SheetLayoutCount(std::int32_t perSheet) {
  if (perSheet <= 5) {
    return 5;
  }
  if (perSheet <= 10) {
    return 10;
  }
  return perSheet <= 20 ? 20 : 30;
}

PageGeometry ComputePageGeometry(PageSize page, std::int32_t perSheet, bool answers,
                                 std::int32_t cellGlyphs) {
  PageGeometry g;
  g.pageWidth = page.width;
  g.pageHeight = page.height;
  g.answers = answers;
  g.sideMargin = g.pageWidth / 20;
  g.problemTop = g.pageHeight / 10;
  g.bottomBand = answers ? g.sideMargin + g.problemTop : g.sideMargin;
  g.usableHeight = g.pageHeight - g.problemTop - g.bottomBand;

  // 5 and 10 problems stand in one column, 20 and 30 in two and three columns
  // of ten; a sheet of 5 spaces its rows twice as far apart.
  const std::int32_t count = SheetLayoutCount(perSheet);
  g.rowsPerColumn = count == 5 ? 5 : 10;
  g.columnCount = count <= 10 ? 1 : count / 10;
  g.rowPitch = g.usableHeight / g.rowsPerColumn;
  g.columnWidth = (g.pageWidth - 2 * g.sideMargin) / g.columnCount;

  // The glyph size does not depend on the count; on pages so narrow that a
  // line's glyphs would not fit in a column, glyphs get narrower but keep
  // their height.
  g.glyphHeight = g.usableHeight / 45;
  g.glyphWidth = (g.glyphHeight * 101) / 142;
  if (g.glyphWidth * cellGlyphs > g.columnWidth) {
    g.glyphWidth = g.columnWidth / cellGlyphs;
  }
  g.nameWidth = 2 * g.glyphHeight + g.glyphHeight / 2;
  g.smallGlyphHeight = (g.glyphHeight * 3) / 5;
  g.smallGlyphWidth = (g.glyphWidth * 3) / 5;
  return g;
}

}  // namespace torimoa
