#pragma once

// A paint device that writes what a QPainter draws on it as an SVG document:
// paths, polygons, lines and rectangles, stroked and filled in solid colours,
// each with the painter's transform. That is all the application icon draws,
// and it lets the scalable icon come from the same drawing code as the
// pixel sizes without Qt's SVG module, which the window would otherwise load
// at every start. Pictures, text and gradients are not written: drawing one
// marks the document as incomplete.

#include <QByteArray>
#include <QPaintDevice>
#include <QRect>
#include <QString>
#include <memory>

namespace torimoa {

class SvgDrawing final : public QPaintDevice {
 public:
  // viewBox: the drawing's coordinates, from the painter's origin, that the
  // document shows; its width and height are also the document's size.
  SvgDrawing(const QRect& viewBox, QString title, QString description);
  ~SvgDrawing() override;
  SvgDrawing(const SvgDrawing&) = delete;
  SvgDrawing& operator=(const SvgDrawing&) = delete;

  QPaintEngine* paintEngine() const override;

  // The whole document, once the painter has ended.
  QByteArray document() const;
  // Whether everything drawn was written (nothing the writer cannot express).
  bool complete() const;

 protected:
  int metric(PaintDeviceMetric metric) const override;

 private:
  class Engine;
  QRect viewBox_;
  QString title_;
  QString description_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace torimoa
