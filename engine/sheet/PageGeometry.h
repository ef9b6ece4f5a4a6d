#pragma once

// Where everything goes on a sheet, computed once per run from the printable
// page size. All measures are device pixels of the page.

#include <cstdint>

#include "PrintTarget.h"

namespace torimoa {

struct PageGeometry {
  std::int32_t PageWidth = 0;
  std::int32_t PageHeight = 0;
  bool answers = false;

  std::int32_t SideMargin = 0;
  std::int32_t ProblemTop = 0;
  std::int32_t BottomBand = 0;
  std::int32_t UsableHeight = 0;
  std::int32_t RowPitch = 0;
  std::int32_t ColumnWidth = 0;
  std::int32_t RowsPerColumn = 0;
  std::int32_t ColumnCount = 0;
  std::int32_t GlyphHeight = 0;
  std::int32_t GlyphWidth = 0;
  std::int32_t NameWidth = 0;
  std::int32_t SmallGlyphHeight = 0;
  std::int32_t SmallGlyphWidth = 0;
};

// Pages outside these bounds are not laid out (a printer reporting them is
// broken); within them no measure below overflows 32 bits.
inline constexpr std::int32_t kMinPageSide = 100;
inline constexpr std::int32_t kMaxPageSide = 1000000;
constexpr bool IsUsablePage(PageSize page) {
  return page.width >= kMinPageSide && page.height >= kMinPageSide && page.width <= kMaxPageSide &&
         page.height <= kMaxPageSide;
}

// The grids are made for 5, 10, 20 and 30 problems; any other count gets the
// smallest of them that holds it (30 for more), and the sheet shows that many.
std::int32_t SheetLayoutCount(std::int32_t perSheet);

PageGeometry ComputePageGeometry(PageSize page, std::int32_t perSheet, bool answers);

// Cells are numbered down the first column, then the next: (column - 1) × 10 + row.
constexpr std::int32_t ProblemNumber(std::int32_t column, std::int32_t row) {
  return (column - 1) * 10 + row;
}
constexpr std::int32_t CellLeft(const PageGeometry& g, std::int32_t column) {
  return g.SideMargin + (column - 1) * g.ColumnWidth;
}
constexpr std::int32_t RowTop(const PageGeometry& g, std::int32_t row) {
  return g.ProblemTop + (row - 1) * g.RowPitch;
}
// The top of the digits of a problem line.
constexpr std::int32_t DigitTop(const PageGeometry& g, std::int32_t row) {
  return RowTop(g, row) + g.GlyphHeight - g.GlyphHeight / 6;
}
// The answer band: one line per problem column, ten slots across.
constexpr std::int32_t AnswerLeft(const PageGeometry& g, std::int32_t row) {
  return g.SideMargin + ((g.PageWidth - g.SideMargin) / 10) * (row - 1);
}
constexpr std::int32_t AnswerTop(const PageGeometry& g, std::int32_t column) {
  return g.PageHeight - g.BottomBand + g.GlyphHeight + g.GlyphHeight / 5 +
         ((3 * g.RowPitch) / 7) * (column - 1);
}

}  // namespace torimoa
