#pragma once

// Helpers for the glyph tests: render a glyph onto a transparent image and
// find where its ink is.

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QSizeF>
#include <cmath>

#include "GlyphPicture.h"
#include "GlyphTable.h"

namespace torimoa::test {

// A pixel counts as ink when the strokes cover at least half of it.
inline constexpr int kInkAlpha = 128;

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
  const QSizeF size = picture.sourceSize();
  return {static_cast<int>(std::lround(size.width())),
          static_cast<int>(std::lround(size.height()))};
}

inline bool IsInk(const QImage& image, int x, int y) {
  return qAlpha(image.pixel(x, y)) >= kInkAlpha;
}

// The smallest rectangle holding every ink pixel inside area (an empty
// rectangle when there is none).
inline QRect InkBounds(const QImage& image, const QRect& area) {
  int left = area.right() + 1;
  int right = area.left() - 1;
  int top = area.bottom() + 1;
  int bottom = area.top() - 1;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (IsInk(image, x, y)) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
  }
  if (right < left) {
    return {};
  }
  return QRect(QPoint(left, top), QPoint(right, bottom));
}

inline QRect InkBounds(const QImage& image) {
  return InkBounds(image, image.rect());
}

inline int InkCount(const QImage& image, const QRect& area) {
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      count += IsInk(image, x, y) ? 1 : 0;
    }
  }
  return count;
}

}  // namespace torimoa::test
