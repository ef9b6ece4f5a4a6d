#include "GlyphTable.h"

#include <QPainter>
#include <QRectF>
#include <array>

#include "GlyphPicture.h"

namespace torimoa {
namespace {

// The order in which the table is filled: the digits, the decimal point's
// alias, the signs, brackets and name label, the decimal point, the cup, the
// answer box, then the circled numbers. Entry 22 is not in it.
constexpr std::array<int, glyph::kCount - 1> kFillOrder = [] {
  std::array<int, glyph::kCount - 1> order{};
  int i = 0;
  for (int k = 0; k < glyph::kCount; ++k) {
    if (k != glyph::Empty) {
      order[static_cast<std::size_t>(i++)] = k;
    }
  }
  return order;
}();

}  // namespace

GlyphTable& TheGlyphTable() {
  static GlyphTable table;
  return table;
}

void Button2Click(GlyphTable& table, const GlyphHolder& holder) {
  for (const int k : kFillOrder) {
    table.entries[static_cast<std::size_t>(k)] = holder.pictureFor(k);
  }
}

void DrawGlyph(QPainter& painter, const GlyphTable& table, int k, int left, int top, int right,
               int bottom) {
  if (k < 0 || k >= glyph::kCount) {
    return;
  }
  const GlyphPicture* picture = table.entries[static_cast<std::size_t>(k)];
  if (picture == nullptr) {
    return;
  }
  // Widths in double: right - left of two extreme ints does not fit an int.
  const double width = static_cast<double>(right) - static_cast<double>(left);
  const double height = static_cast<double>(bottom) - static_cast<double>(top);
  picture->draw(painter, QRectF(left, top, width, height));
}

}  // namespace torimoa
