#include "GlyphPicture.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QtGlobal>
#include <algorithm>
#include <cmath>

#include "InkRecorder.h"

namespace torimoa {
namespace {

// Every stroke of a picture is drawn as the felt-tip or thin pen draws it.
QPen InkPen(qreal width) {
  QPen pen(Qt::black, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  return pen;
}

}  // namespace

GlyphPicture::GlyphPicture(const QString& fileName) : fileName_(fileName) {
  QSvgRenderer renderer(fileName);
  if (!renderer.isValid()) {
    qWarning("glyph picture %s cannot be read", qPrintable(fileName));
    return;
  }
  // The picture's size is the SVG's width and height; its path data is in
  // view box units, which may be finer (whole tenths keep the data short).
  const QRectF box = renderer.viewBoxF();
  const QSize size = renderer.defaultSize();
  if (box.isEmpty() || size.isEmpty()) {
    qWarning("glyph picture %s has no size", qPrintable(fileName));
    return;
  }
  InkRecorder recorder(
      QSize(static_cast<int>(std::ceil(box.width())), static_cast<int>(std::ceil(box.height()))));
  {
    QPainter painter(&recorder);
    renderer.render(&painter, QRectF(QPointF(0, 0), box.size()));
  }
  if (recorder.sawOtherThanStrokes()) {
    qWarning("glyph picture %s holds more than strokes; only its strokes are kept",
             qPrintable(fileName));
  }
  // One path per pen width: fewer draw calls, and a page description that
  // names each pen once per glyph.
  for (const InkRecorder::Stroke& stroke : recorder.strokes()) {
    const qreal width = stroke.pen.widthF();
    auto same = std::find_if(inks_.begin(), inks_.end(), [width](const Ink& ink) {
      return qFuzzyCompare(ink.pen.widthF(), width);
    });
    if (same == inks_.end()) {
      inks_.push_back({stroke.path, InkPen(width)});
    } else {
      same->path.addPath(stroke.path);
    }
  }
  if (inks_.empty()) {
    qWarning("glyph picture %s has no strokes", qPrintable(fileName));
    return;
  }
  sourceSize_ = size;
  frame_ = QRectF(QPointF(0, 0), box.size());
}

void GlyphPicture::draw(QPainter& painter, const QRectF& target, qreal penScale) const {
  if (!(target.width() > 0 && target.height() > 0) || !ok()) {
    return;
  }
  const QTransform stretch(target.width() / frame_.width(), 0, 0, target.height() / frame_.height(),
                           target.left(), target.top());
  painter.save();
  painter.setWorldTransform(stretch, true);
  painter.setBrush(Qt::NoBrush);
  painter.setRenderHint(QPainter::Antialiasing, true);
  for (const Ink& ink : inks_) {
    if (penScale == 1.0) {
      painter.setPen(ink.pen);
    } else {
      QPen wider = ink.pen;
      wider.setWidthF(ink.pen.widthF() * penScale);
      painter.setPen(wider);
    }
    painter.drawPath(ink.path);
  }
  painter.restore();
}

}  // namespace torimoa
