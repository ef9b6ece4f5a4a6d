#pragma once

// The glyph pictures on a QPainter: printer pages, the preview, images and
// the window's own pictures draw the same strokes as the PDF writer.

#include <QColor>
#include <QPainterPath>
#include <QRectF>

#include <array>
#include <vector>

#include "GlyphTable.h"

class QPainter;

namespace torimoa {

// One pen's strokes as a path in the picture's frame units.
QPainterPath InkPath(const GlyphInk& ink);

// Stretches the picture to fill target (painter coordinates) without keeping
// its proportions. Only the strokes are drawn; the painter's pen, brush,
// transform and hints are left as found. An empty or inverted target draws
// nothing. penScale widens the pen and ink colours it (the window's tiles draw
// the signs bolder than a sheet does, in white).
void DrawGlyphPicture(QPainter& painter, const GlyphPicture& picture, const QRectF& target,
                      qreal penScale = 1.0, const QColor& ink = Qt::black);

// The paths of every entry of a table, made at the first draw of each: a page
// draws the same few glyphs hundreds of times.
class GlyphPainter {
 public:
  explicit GlyphPainter(const GlyphTable& table) : table_(table) {}

  // Stretches entry k to fill (left, top)-(right, bottom), device pixels of
  // the page, right and bottom exclusive. An empty entry or an index outside
  // the table draws nothing.
  void draw(QPainter& painter, int k, int left, int top, int right, int bottom);

 private:
  const GlyphTable& table_;
  std::array<std::vector<QPainterPath>, glyph::kCount> paths_;
};

// The same without keeping paths, for a single glyph.
void DrawGlyph(QPainter& painter, const GlyphTable& table, int k, int left, int top, int right,
               int bottom);

}  // namespace torimoa
