#pragma once

// Helpers for the glyph tests: render a glyph onto a transparent image; the
// ink measure itself is the tests' common one.

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QSizeF>
#include <cmath>

#include "GlyphPainting.h"
#include "GlyphPicture.h"
#include "GlyphTable.h"
#include "InkMeasure.h"

namespace torimoa::test {

// The picture of entry k drawn at (0, 0) in an image of the given size,
// on a transparent background.
inline QImage RenderGlyph(const GlyphTable& table, int k, QSize size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  DrawGlyph(painter, table, k, 0, 0, size.width(), size.height());
  return image;
}

// The picture's own size in whole pixels.
inline QSize SourceSize(const GlyphPicture& picture) {
  return {static_cast<int>(std::lround(picture.width)),
          static_cast<int>(std::lround(picture.height))};
}

}  // namespace torimoa::test
