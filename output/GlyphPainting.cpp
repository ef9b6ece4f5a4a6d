/*
 * Turns glyph inks into QPainterPaths and strokes them with round-capped pens, stretched onto a
 * target rectangle. DrawGlyphPicture and DrawGlyph build each path anew on every draw, while
 * GlyphPainter builds an entry's paths on its first draw and reuses them after that. All three go
 * through Stroke, which saves the painter, sets its own transform, brush and antialiasing, and
 * restores it afterwards.
 */
#include "GlyphPainting.h"

#include <QPainter>
#include <QPen>

namespace torimoa {
namespace {

// Every stroke of a picture is drawn as the felt-tip or thin pen draws it.
QPen InkPen(qreal width, const QColor& ink) {
  return {ink, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
}

// Example: left = -2147483648 and right = 2147483647 give a width of 4294967295, which double
// holds exactly.
QRectF Target(int left, int top, int right, int bottom) {
  // Widths in double: right - left of two extreme ints does not fit an int.
  return {static_cast<double>(left), static_cast<double>(top),
          static_cast<double>(right) - static_cast<double>(left),
          static_cast<double>(bottom) - static_cast<double>(top)};
}

// Draws the picture's inks, one path each, stretched onto target.
template <typename PathOf>
void Stroke(QPainter& painter, const GlyphPicture& picture, const QRectF& target, qreal penScale,
            const QColor& ink, PathOf pathOf) {
  // A zero or negative frame size would divide by zero or flip the picture below; a NaN target
  // size also fails the positive test, so nothing is drawn.
  if (!(target.width() > 0 && target.height() > 0) || picture.frameWidth <= 0 ||
      picture.frameHeight <= 0) {
    return;
  }
  // Maps frame units onto the target: a frame 100 units wide on a target 300 wide scales x by 3,
  // then shifts to the target's top-left corner; it is combined with the painter's transform, so
  // the target stays in painter coordinates.
  const QTransform stretch(target.width() / picture.frameWidth, 0, 0,
                           target.height() / picture.frameHeight, target.left(), target.top());
  painter.save();
  painter.setWorldTransform(stretch, true);
  painter.setBrush(Qt::NoBrush);
  painter.setRenderHint(QPainter::Antialiasing, true);
  for (std::size_t i = 0; i < picture.inks.size(); ++i) {
    painter.setPen(InkPen(picture.inks[i].penWidth * penScale, ink));
    painter.drawPath(pathOf(i));
  }
  painter.restore();
}

}  // namespace

// Points are consumed in step with the verbs: MoveTo takes one and CubicTo takes three, so MoveTo
// then CubicTo over four points moves p 0, 1, 4; a verb whose points have run out, or any other
// verb, leaves both the path and p unchanged.
QPainterPath InkPath(const GlyphInk& ink) {
  QPainterPath path;
  std::size_t p = 0;
  for (const PathVerb verb : ink.verbs) {
    if (verb == PathVerb::MoveTo && p + 1 <= ink.points.size()) {
      path.moveTo(ink.points[p].x, ink.points[p].y);
      p += 1;
    } else if (verb == PathVerb::CubicTo && p + 3 <= ink.points.size()) {
      const PathPoint& c1 = ink.points[p];
      const PathPoint& c2 = ink.points[p + 1];
      const PathPoint& end = ink.points[p + 2];
      path.cubicTo(c1.x, c1.y, c2.x, c2.y, end.x, end.y);
      p += 3;
    }
  }
  return path;
}

void DrawGlyphPicture(QPainter& painter, const GlyphPicture& picture, const QRectF& target,
                      qreal penScale, const QColor& ink) {
  Stroke(painter, picture, target, penScale, ink,
         [&picture](std::size_t i) { return InkPath(picture.inks[i]); });
}

void GlyphPainter::draw(QPainter& painter, int k, int left, int top, int right, int bottom) {
  const GlyphPicture* picture = GlyphEntry(table_, k);
  if (picture == nullptr) {
    return;
  }
  // Paths still empty are built on this draw; a picture with no inks stays empty and is rebuilt,
  // as nothing, on each draw.
  std::vector<QPainterPath>& paths = paths_[static_cast<std::size_t>(k)];
  if (paths.empty()) {
    for (const GlyphInk& ink : picture->inks) {
      paths.push_back(InkPath(ink));
    }
  }
  // The cached paths are drawn at pen scale 1 in black, as a sheet draws them.
  Stroke(painter, *picture, Target(left, top, right, bottom), 1.0, Qt::black,
         [&paths](std::size_t i) -> const QPainterPath& { return paths[i]; });
}

void DrawGlyph(QPainter& painter, const GlyphTable& table, int k, int left, int top, int right,
               int bottom) {
  // Same as GlyphPainter::draw, but the paths are rebuilt on every call and nothing is kept
  // between calls.
  if (const GlyphPicture* picture = GlyphEntry(table, k)) {
    DrawGlyphPicture(painter, *picture, Target(left, top, right, bottom));
  }
}

}  // namespace torimoa
