#pragma once

// One hand-drawn glyph picture, parsed once from its SVG and kept as stroked
// paths, so that drawing it is a replay of a few paths under a transform.

#include <QPainterPath>
#include <QPen>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <span>
#include <vector>

class QPainter;

namespace torimoa {

class GlyphPicture {
 public:
  // The ink of one pen: every stroke drawn with it, as one path in frame units.
  struct Ink {
    QPainterPath path;
    QPen pen;  // solid black, round caps and joins; width in frame units
  };

  // Parses the SVG file (usually a resource path such as ":/glyphs/digit-0.svg").
  // A file that cannot be read or parsed gives a picture with no ink; ok() tells.
  explicit GlyphPicture(const QString& fileName);

  bool ok() const { return !inks_.empty() && !sourceSize_.isEmpty(); }
  const QString& fileName() const { return fileName_; }
  // The picture's own size (the SVG's width and height): the proportions the
  // sheet layouts expect, and the units of its placements.
  QSizeF sourceSize() const { return sourceSize_; }
  // The frame the ink paths are written in (the SVG view box, from (0, 0)).
  QRectF frame() const { return frame_; }
  std::span<const Ink> inks() const { return inks_; }

  // Stretches the picture to fill target (painter coordinates) without keeping
  // its proportions. Only the strokes are drawn; nothing else of the page
  // changes. The painter's pen, brush, transform and hints are left as found.
  // An empty or inverted target draws nothing. penScale widens the pen (the
  // window's tiles draw the signs bolder than a sheet does).
  void draw(QPainter& painter, const QRectF& target, qreal penScale = 1.0) const;

 private:
  QString fileName_;
  QSizeF sourceSize_;
  QRectF frame_;
  std::vector<Ink> inks_;
};

}  // namespace torimoa
