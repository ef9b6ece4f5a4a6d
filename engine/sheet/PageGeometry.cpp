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

PageGeometry ComputePageGeometry(PageSize page, std::int32_t perSheet, bool answers) {
  PageGeometry g;
  g.PageWidth = page.width;
  g.PageHeight = page.height;
  g.answers = answers;
  g.SideMargin = g.PageWidth / 20;
  g.ProblemTop = g.PageHeight / 10;
  g.BottomBand = answers ? g.SideMargin + g.ProblemTop : g.SideMargin;
  g.UsableHeight = g.PageHeight - g.ProblemTop - g.BottomBand;

  // 5 and 10 problems stand in one column, 20 and 30 in two and three columns
  // of ten; a sheet of 5 spaces its rows twice as far apart.
  const std::int32_t count = SheetLayoutCount(perSheet);
  g.RowsPerColumn = count == 5 ? 5 : 10;
  g.ColumnCount = count <= 10 ? 1 : count / 10;
  g.RowPitch = g.UsableHeight / g.RowsPerColumn;
  g.ColumnWidth = (g.PageWidth - 2 * g.SideMargin) / g.ColumnCount;

  // The glyph size does not depend on the count; on pages so narrow that 15
  // glyphs would not fit in a column, glyphs get narrower but keep their height.
  g.GlyphHeight = g.UsableHeight / 45;
  g.GlyphWidth = (g.GlyphHeight * 101) / 142;
  if (g.GlyphWidth * 15 > g.ColumnWidth) {
    g.GlyphWidth = g.ColumnWidth / 15;
  }
  g.NameWidth = 2 * g.GlyphHeight + g.GlyphHeight / 2;
  g.SmallGlyphHeight = (g.GlyphHeight * 3) / 5;
  g.SmallGlyphWidth = (g.GlyphWidth * 3) / 5;
  return g;
}

}  // namespace torimoa
