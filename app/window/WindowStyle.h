#pragma once

// The window's own touches on the Fusion style: radio buttons and check
// boxes that read right on navy (an empty ring or square, and a filled dot or
// a filled square with a tick when chosen, in the caption's colour) and the frame that shows the
// keyboard focus (two pixels of yellow around the control, drawn by a QFocusFrame).

#include <QProxyStyle>

namespace torimoa {

class WindowStyle final : public QProxyStyle {
  Q_OBJECT

 public:
  WindowStyle();

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override;
  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override;

 private:
  void drawCheckBox(const QStyleOption* option, QPainter* painter) const;
};

}  // namespace torimoa
