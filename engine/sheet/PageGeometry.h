#pragma once

// Where everything goes on a sheet, computed once per run from the printable
// page size. All measures are device pixels of the page.

#include <cstdint>

#include "PrintTarget.h"

namespace torimoa {

struct PageGeometry {
  std::int32_t pageWidth = 0;
  std::int32_t pageHeight = 0;
  bool answers = false;

  std::int32_t sideMargin = 0;
  std::int32_t problemTop = 0;
  std::int32_t bottomBand = 0;
  std::int32_t usableHeight = 0;
  std::int32_t rowPitch = 0;
  std::int32_t columnWidth = 0;
  std::int32_t rowsPerColumn = 0;
  std::int32_t columnCount = 0;
  std::int32_t glyphHeight = 0;
  std::int32_t glyphWidth = 0;  // a cell holds at least `cellGlyphs` of them
  std::int32_t nameWidth = 0;
  std::int32_t smallGlyphHeight = 0;
  std::int32_t smallGlyphWidth = 0;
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

// The glyph widths a problem line may take in its cell. Every line of the
// integer, fraction and decimal rows fits 15; a four-digit addition or
// subtraction (a four-digit term, the box, a four-digit result) takes 16¼,
// so on sheets of those a cell holds 17, the glyphs a little narrower where
// the column is tight.
inline constexpr std::int32_t kCellGlyphs = 15;
inline constexpr std::int32_t kFourDigitCellGlyphs = 17;

PageGeometry ComputePageGeometry(PageSize page, std::int32_t perSheet, bool answers,
                                 std::int32_t cellGlyphs = kCellGlyphs);

// Cells are numbered down the first column, then the next: (column - 1) × 10 + row.
constexpr std::int32_t ProblemNumber(std::int32_t column, std::int32_t row) {
  return (column - 1) * 10 + row;
}
constexpr std::int32_t CellLeft(const PageGeometry& g, std::int32_t column) {
  return g.sideMargin + (column - 1) * g.columnWidth;
}
constexpr std::int32_t RowTop(const PageGeometry& g, std::int32_t row) {
  return g.problemTop + (row - 1) * g.rowPitch;
}
// The top of the digits of a problem line.
constexpr std::int32_t DigitTop(const PageGeometry& g, std::int32_t row) {
  return RowTop(g, row) + g.glyphHeight - g.glyphHeight / 6;
}
// The answer band: one line per problem column, ten slots across.
constexpr std::int32_t AnswerLeft(const PageGeometry& g, std::int32_t row) {
  return g.sideMargin + ((g.pageWidth - g.sideMargin) / 10) * (row - 1);
}
constexpr std::int32_t AnswerTop(const PageGeometry& g, std::int32_t column) {
  return g.pageHeight - g.bottomBand + g.glyphHeight + g.glyphHeight / 5 +
         ((3 * g.rowPitch) / 7) * (column - 1);
}

}  // namespace torimoa
