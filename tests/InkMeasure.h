#pragma once

// Where the ink is in a picture: a page rendered from a PDF (grey on white)
// or a glyph drawn on a transparent image. One rule for both: a pixel is ink
// when it is at least half covered and at least half dark.

#include <QImage>
#include <QRect>

#include <algorithm>

namespace torimoa::test {

inline bool IsInk(const QImage& image, int x, int y) {
  const QRgb p = image.pixel(x, y);
  return qAlpha(p) >= 128 && qGray(p) < 128;
}

// Ink pixels inside `area` (clipped to the image).
inline int InkIn(const QImage& image, const QRect& area) {
  const QRect r = area.intersected(image.rect());
  int ink = 0;
  for (int y = r.top(); y <= r.bottom(); ++y) {
    for (int x = r.left(); x <= r.right(); ++x) {
      ink += IsInk(image, x, y) ? 1 : 0;
    }
  }
  return ink;
}

// The smallest rectangle holding every ink pixel inside `area`; null when
// there is none.
inline QRect InkBounds(const QImage& image, const QRect& area) {
  const QRect r = area.intersected(image.rect());
  int left = r.right() + 1;
  int right = r.left() - 1;
  int top = r.bottom() + 1;
  int bottom = r.top() - 1;
  for (int y = r.top(); y <= r.bottom(); ++y) {
    for (int x = r.left(); x <= r.right(); ++x) {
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

}  // namespace torimoa::test
