/*
 * Captures painting as vector strokes. Engine follows the painter's pen, brush and transform
 * through updateState. It turns every path, polygon and line into a Stroke mapped into device
 * units, with the pen width scaled to match. Fills, pixmaps, images and text are not kept, only
 * flagged through sawOther_. metric reports the recorder's size at 96 dpi.
 */
#include "InkRecorder.h"

#include <QPolygonF>
#include <cmath>

namespace torimoa {

class InkRecorder::Engine final : public QPaintEngine {
 public:
  // AllFeatures claims every capability, so QPainter hands its calls to these overrides instead of
  // emulating them.
  explicit Engine(InkRecorder& owner) : QPaintEngine(QPaintEngine::AllFeatures), owner_(owner) {}

  bool begin(QPaintDevice* /*device*/) override { return true; }
  bool end() override { return true; }
  Type type() const override { return QPaintEngine::User; }

  // Only the parts marked dirty are copied; the rest keep their last values.
  void updateState(const QPaintEngineState& newState) override {
    const QPaintEngine::DirtyFlags flags = newState.state();
    if (flags.testFlag(QPaintEngine::DirtyPen)) {
      pen_ = newState.pen();
    }
    if (flags.testFlag(QPaintEngine::DirtyBrush)) {
      brush_ = newState.brush();
    }
    if (flags.testFlag(QPaintEngine::DirtyTransform)) {
      transform_ = newState.transform();
    }
  }

  void drawPath(const QPainterPath& path) override {
    // A fill is flagged but not recorded; the outline is still kept if a pen is set.
    if (brush_.style() != Qt::NoBrush) {
      owner_.sawOther_ = true;
    }
    if (pen_.style() == Qt::NoPen || path.isEmpty()) {
      return;
    }
    QPen pen = pen_;
    // A pen is as wide as the transform makes it; the pictures are drawn
    // without shear, so the mean scale is exact for them.
    pen.setWidthF(pen_.widthF() * std::sqrt(std::abs(transform_.determinant())));
    // The path is stored already mapped, so a replay needs no transform.
    owner_.strokes_.push_back({transform_.map(path), pen});
  }

  void drawPolygon(const QPointF* points, int pointCount, PolygonDrawMode mode) override {
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points, points + pointCount)));
    // Polyline mode leaves the shape open; every other mode closes it back to the first point.
    if (mode != QPaintEngine::PolylineMode) {
      path.closeSubpath();
    }
    drawPath(path);
  }

  void drawLines(const QLineF* lines, int lineCount) override {
    QPainterPath path;
    for (int i = 0; i < lineCount; ++i) {
      path.moveTo(lines[i].p1());
      path.lineTo(lines[i].p2());
    }
    drawPath(path);
  }

  void drawPixmap(const QRectF& /*r*/, const QPixmap& /*pm*/, const QRectF& /*sr*/) override {
    owner_.sawOther_ = true;
  }
  void drawImage(const QRectF& /*r*/, const QImage& /*pm*/, const QRectF& /*sr*/,
                 Qt::ImageConversionFlags /*flags*/) override {
    owner_.sawOther_ = true;
  }
  void drawTextItem(const QPointF& /*p*/, const QTextItem& /*textItem*/) override {
    owner_.sawOther_ = true;
  }

 private:
  InkRecorder& owner_;
  QPen pen_;
  QBrush brush_;
  QTransform transform_;
};

InkRecorder::InkRecorder(QSize size) : size_(size), engine_(std::make_unique<Engine>(*this)) {}

InkRecorder::~InkRecorder() = default;

QPaintEngine* InkRecorder::paintEngine() const {
  return engine_.get();
}

int InkRecorder::metric(PaintDeviceMetric metric) const {
  switch (metric) {
    case PdmWidth:
      return size_.width();
    case PdmHeight:
      return size_.height();
    case PdmWidthMM:
      // Millimetres at 96 dpi: a width of 960 pixels is 10 inches, which gives 254 mm.
      return size_.width() * 254 / 960;
    case PdmHeightMM:
      return size_.height() * 254 / 960;
    case PdmDepth:
      return 32;
    case PdmNumColors:
      return 0;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
      return 96;
    case PdmDevicePixelRatio:
      return 1;
    case PdmDevicePixelRatioScaled:
      return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
    default:
      return QPaintDevice::metric(metric);
  }
}

}  // namespace torimoa
