#pragma once

// A paint device that keeps what is stroked on it as paths instead of pixels.
// The SVG renderer draws a picture onto it once; the strokes it records are
// what the glyph pictures replay at every draw.

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPen>
#include <QSize>
#include <QTransform>
#include <memory>
#include <vector>

namespace torimoa {

class InkRecorder final : public QPaintDevice {
 public:
  struct Stroke {
    QPainterPath path;  // in device units of the recorder
    QPen pen;           // width in device units of the recorder
  };

  explicit InkRecorder(QSize size);
  ~InkRecorder() override;
  InkRecorder(const InkRecorder&) = delete;
  InkRecorder& operator=(const InkRecorder&) = delete;

  QPaintEngine* paintEngine() const override;

  const std::vector<Stroke>& strokes() const { return strokes_; }
  // Anything drawn that is not a plain stroke (fills, images, text).
  bool sawOtherThanStrokes() const { return sawOther_; }

 protected:
  int metric(PaintDeviceMetric metric) const override;

 private:
  class Engine;
  friend class Engine;

  QSize size_;
  std::unique_ptr<Engine> engine_;
  std::vector<Stroke> strokes_;
  bool sawOther_ = false;
};

}  // namespace torimoa
