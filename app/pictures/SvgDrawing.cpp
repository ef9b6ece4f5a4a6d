/*
 * Turns what a QPainter draws into SVG path elements. The Engine keeps the pen, brush and
 * transform that updateState hands it, and drawPath and drawPolygon each append one <path> in that
 * state to its body. SvgDrawing::document() wraps that body in an svg element whose size and view
 * box come from viewBox_, with an escaped title and description. Whatever it cannot express
 * (clipping, pixmaps, images, text, non-solid brushes, dashed or patterned pens) clears a flag
 * that nothing sets again, and complete() reports that flag.
 */
#include "SvgDrawing.h"

#include <QBrush>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPen>
#include <QTransform>
#include <utility>

namespace torimoa {
namespace {

// Seven significant digits: well below a thousandth of a unit in a drawing of
// a few hundred units.
QString Number(qreal value) {
  // Seven significant digits in the shortest form, so 12.3456789 becomes "12.34568" and 60.0
  // becomes "60".
  return QString::number(value, 'g', 7);
}

QString Point(const QPointF& p) {
  return Number(p.x()) + u' ' + Number(p.y());
}

QString Colour(const QColor& colour) {
  // HexRgb drops the alpha; it is written separately, as an opacity attribute.
  return colour.name(QColor::HexRgb);
}

// The opacity attribute, when the colour is not opaque.
QString Opacity(const char* attribute, const QColor& colour) {
  // An opaque colour writes no attribute; alpha 128 gives alphaF about 0.502, written as
  // fill-opacity="0.5019608".
  if (colour.alpha() == 255) {
    return {};
  }
  return QStringLiteral(" %1=\"%2\"").arg(QLatin1String(attribute), Number(colour.alphaF()));
}

}  // namespace

class SvgDrawing::Engine final : public QPaintEngine {
 public:
  Engine()
      : QPaintEngine(QPaintEngine::PainterPaths | QPaintEngine::PrimitiveTransform |
                     QPaintEngine::AlphaBlend | QPaintEngine::Antialiasing |
                     QPaintEngine::PaintOutsidePaintEvent) {}

  // Nothing is set up or reset, so body_ keeps growing across several painters on the same device.
  bool begin(QPaintDevice* /*device*/) override { return true; }
  bool end() override { return true; }
  Type type() const override { return QPaintEngine::User; }

  void updateState(const QPaintEngineState& changed) override {
    const DirtyFlags dirty = changed.state();
    if (dirty.testFlag(DirtyPen)) {
      pen_ = changed.pen();
    }
    if (dirty.testFlag(DirtyBrush)) {
      brush_ = changed.brush();
    }
    if (dirty.testFlag(DirtyTransform)) {
      transform_ = changed.transform();
    }
    // Setting a clip path or region, or turning clipping on, marks the document incomplete;
    // turning clipping off alone does not.
    if (dirty.testAnyFlags(DirtyClipPath | DirtyClipRegion) ||
        (dirty.testFlag(DirtyClipEnabled) && changed.isClipEnabled())) {
      complete_ = false;  // clipping is not written
    }
  }

  void drawPath(const QPainterPath& path) override {
    QString d;
    for (int i = 0; i < path.elementCount(); ++i) {
      const QPainterPath::Element e = path.elementAt(i);
      switch (e.type) {
        case QPainterPath::MoveToElement:
          d += u'M' + Point(e) + u' ';
          break;
        case QPainterPath::LineToElement:
          d += u'L' + Point(e) + u' ';
          break;
        // QPainterPath stores a cubic as this first control point followed by the second control
        // point and the end point, written together as "C x1 y1 x2 y2 x y"; a curve cut short is
        // dropped.
        case QPainterPath::CurveToElement:
          // A cubic: this control point, then two data elements.
          if (i + 2 < path.elementCount()) {
            d += u'C' + Point(e) + u' ' + Point(path.elementAt(i + 1)) + u' ' +
                 Point(path.elementAt(i + 2)) + u' ';
            // Skips the two data elements just written, so the loop does not meet them as separate
            // elements.
            i += 2;
          }
          break;
        case QPainterPath::CurveToDataElement:
          break;  // taken with its curve
      }
    }
    // trimmed() removes the trailing space; paths always count as filled, so fill() decides by the
    // brush alone.
    write(d.trimmed(), true, path.fillRule());
  }

  // An empty polygon writes no element.
  void drawPolygon(const QPointF* points, int pointCount, PolygonDrawMode mode) override {
    if (pointCount <= 0) {
      return;
    }
    QString d = u'M' + Point(points[0]);
    for (int i = 1; i < pointCount; ++i) {
      d += QStringLiteral(" L") + Point(points[i]);
    }
    // A drawn line arrives here as a two-point polyline, giving "M x1 y1 L x2 y2" with
    // fill="none"; every other mode is closed with Z.
    const bool closed = mode != PolylineMode;
    if (closed) {
      d += QStringLiteral(" Z");
    }
    // Winding maps to SVG's default nonzero rule; odd-even and convex polygons get evenodd.
    write(d, closed, mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
  }

  void drawPixmap(const QRectF& /*r*/, const QPixmap& /*pm*/, const QRectF& /*sr*/) override {
    complete_ = false;
  }
  void drawImage(const QRectF& /*r*/, const QImage& /*pm*/, const QRectF& /*sr*/,
                 Qt::ImageConversionFlags /*flags*/) override {
    complete_ = false;
  }
  void drawTextItem(const QPointF& /*p*/, const QTextItem& /*textItem*/) override {
    complete_ = false;
  }

  const QString& body() const { return body_; }
  bool complete() const { return complete_; }

 private:
  // One element in the current pen, brush and transform; open shapes are
  // only stroked.
  void write(const QString& d, bool filled, Qt::FillRule rule) {
    QString element = QStringLiteral("<path d=\"%1\"").arg(d);
    // An identity transform writes nothing; translate(60, 112) alone gives matrix(1 0 0 1 60 112),
    // in the order SVG's matrix() expects.
    if (!transform_.isIdentity()) {
      element +=
          QStringLiteral(" transform=\"matrix(%1 %2 %3 %4 %5 %6)\"")
              .arg(Number(transform_.m11()), Number(transform_.m12()), Number(transform_.m21()),
                   Number(transform_.m22()), Number(transform_.dx()), Number(transform_.dy()));
    }
    element += fill(filled, rule) + stroke() + QStringLiteral("/>\n");
    body_ += element;
  }

  QString fill(bool filled, Qt::FillRule rule) {
    // fill="none" is always written when not filling, because SVG fills a path in black when no
    // fill is given.
    if (!filled || brush_.style() == Qt::NoBrush) {
      return QStringLiteral(" fill=\"none\"");
    }
    // A gradient or pattern still writes its brush's single colour, and the document is marked
    // incomplete.
    if (brush_.style() != Qt::SolidPattern) {
      complete_ = false;  // gradients and patterns are not written
    }
    return QStringLiteral(" fill=\"%1\"").arg(Colour(brush_.color())) +
           Opacity("fill-opacity", brush_.color()) +
           (rule == Qt::OddEvenFill ? QStringLiteral(" fill-rule=\"evenodd\"") : QString());
  }

  QString stroke() {
    // No pen writes no stroke attributes, and SVG does not stroke a path that has none.
    if (pen_.style() == Qt::NoPen) {
      return {};
    }
    if (pen_.style() != Qt::SolidLine || pen_.brush().style() != Qt::SolidPattern) {
      complete_ = false;  // dashes and patterned pens are not written
    }
    QString s = QStringLiteral(" stroke=\"%1\"").arg(Colour(pen_.color())) +
                Opacity("stroke-opacity", pen_.color());
    // Qt draws a zero-width or cosmetic pen as wide as given in device pixels, with zero meaning
    // 1, whatever the transform; non-scaling-stroke keeps SVG from scaling it.
    if (pen_.widthF() <= 0 || pen_.isCosmetic()) {
      // A cosmetic pen is as wide on the device whatever the transform.
      s += QStringLiteral(" stroke-width=\"%1\" vector-effect=\"non-scaling-stroke\"")
               .arg(Number(pen_.widthF() > 0 ? pen_.widthF() : 1.0));
    } else {
      s += QStringLiteral(" stroke-width=\"%1\"").arg(Number(pen_.widthF()));
    }
    switch (pen_.capStyle()) {
      case Qt::RoundCap:
        s += QStringLiteral(" stroke-linecap=\"round\"");
        break;
      case Qt::SquareCap:
        s += QStringLiteral(" stroke-linecap=\"square\"");
        break;
      default:
        break;  // flat: SVG's butt, the default
    }
    switch (pen_.joinStyle()) {
      case Qt::RoundJoin:
        s += QStringLiteral(" stroke-linejoin=\"round\"");
        break;
      case Qt::BevelJoin:
        s += QStringLiteral(" stroke-linejoin=\"bevel\"");
        break;
      // Qt's default miter limit of 2 becomes SVG's 4.
      default:
        // Qt limits a miter's reach from the join point, in pen widths; SVG
        // its whole length across the stroke, in pen widths: twice as much.
        s += QStringLiteral(" stroke-miterlimit=\"%1\"").arg(Number(pen_.miterLimit() * 2.0));
        break;
    }
    return s;
  }

  QPen pen_;
  QBrush brush_;
  QTransform transform_;
  QString body_;
  // Starts true and is only ever set false, so a single unwritten feature marks the whole
  // document.
  bool complete_ = true;
};

SvgDrawing::SvgDrawing(const QRect& viewBox, QString title, QString description)
    : viewBox_(viewBox),
      title_(std::move(title)),
      description_(std::move(description)),
      engine_(std::make_unique<Engine>()) {}

SvgDrawing::~SvgDrawing() = default;

// QPainter asks the device for its engine; the same engine serves every painter, and this device
// owns it.
QPaintEngine* SvgDrawing::paintEngine() const {
  return engine_.get();
}

// Each single-number arg() replaces every copy of the lowest remaining placeholder, so QRect(0, 0,
// 128, 128) gives width="128" height="128" viewBox="0 0 128 128".
QByteArray SvgDrawing::document() const {
  QString svg = QStringLiteral(
                    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                    "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"%1\" "
                    "height=\"%2\" viewBox=\"%3 %4 %1 %2\">\n")
                    .arg(viewBox_.width())
                    .arg(viewBox_.height())
                    .arg(viewBox_.x())
                    .arg(viewBox_.y());
  svg += QStringLiteral("<title>%1</title>\n<desc>%2</desc>\n")
             .arg(title_.toHtmlEscaped(), description_.toHtmlEscaped());
  svg += engine_->body();
  svg += QStringLiteral("</svg>\n");
  // UTF-8, as the XML declaration states.
  return svg.toUtf8();
}

bool SvgDrawing::complete() const {
  return engine_->complete();
}

// QPainter and callers size the drawing from these values.
int SvgDrawing::metric(PaintDeviceMetric metric) const {
  // One unit of the drawing is one pixel at 72 dots per inch, as in print.
  constexpr int kDotsPerInch = 72;
  switch (metric) {
    case PdmWidth:
      return viewBox_.width();
    case PdmHeight:
      return viewBox_.height();
    case PdmWidthMM:
      // Millimetres from points: 128 units × 25.4 / 72 ≈ 45.2, rounded to 45.
      return qRound(viewBox_.width() * 25.4 / kDotsPerInch);
    case PdmHeightMM:
      return qRound(viewBox_.height() * 25.4 / kDotsPerInch);
    case PdmNumColors:
      return 0xffffff;
    case PdmDepth:
      return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
      return kDotsPerInch;
    case PdmDevicePixelRatio:
      return 1;
    case PdmDevicePixelRatioScaled:
      // With a ratio of 1 this is just Qt's fixed scale factor.
      return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
  }
  // Any metric not listed above reads as 0.
  return 0;
}

}  // namespace torimoa
