#include "WindowStyle.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

#include "WindowLook.h"

namespace torimoa {
namespace {

// Client pixels: the focus frame's width, and how far it stands outside
// the control (the frame itself, plus one pixel of background between).
constexpr int kFocusWidth = 2;
constexpr int kFocusMargin = kFocusWidth + 1;
constexpr int kRadioIndicator = 15;

// The caption's colour, so an indicator shows on the navy window and in a
// light dialog alike; half as strong when disabled.
QColor IndicatorInk(const QStyleOption& option) {
  QColor ink = option.palette.color(QPalette::WindowText);
  if (!(option.state & QStyle::State_Enabled)) {
    ink.setAlphaF(0.5);
  }
  return ink;
}

}  // namespace

WindowStyle::WindowStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void WindowStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                QPainter* painter, const QWidget* widget) const {
  if (element == PE_IndicatorCheckBox) {
    drawCheckBox(option, painter);
    return;
  }
  if (element != PE_IndicatorRadioButton) {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    return;
  }
  const QColor ink = IndicatorInk(*option);
  const QRectF box = QRectF(option->rect).adjusted(1, 1, -1, -1);
  const qreal side = std::min(box.width(), box.height());
  const QRectF ring(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setPen(QPen(ink, 1.5));
  painter->setBrush(Qt::NoBrush);
  painter->drawEllipse(ring.adjusted(0.75, 0.75, -0.75, -0.75));
  if (option->state & State_On) {
    const qreal dot = side * 0.5;
    painter->setPen(Qt::NoPen);
    painter->setBrush(ink);
    painter->drawEllipse(
        QRectF(ring.center().x() - dot / 2, ring.center().y() - dot / 2, dot, dot));
  }
  painter->restore();
}

void WindowStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const {
  if (element != CE_FocusFrame) {
    QProxyStyle::drawControl(element, option, painter, widget);
    return;
  }
  painter->save();
  painter->setPen(QPen(look::kYellow, kFocusWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter->setBrush(Qt::NoBrush);
  const QRectF frame =
      QRectF(option->rect)
          .adjusted(kFocusWidth / 2.0, kFocusWidth / 2.0, -kFocusWidth / 2.0, -kFocusWidth / 2.0);
  painter->drawRect(frame);
  painter->restore();
}

int WindowStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                             const QWidget* widget) const {
  if (metric == PM_FocusFrameHMargin || metric == PM_FocusFrameVMargin) {
    return kFocusMargin;
  }
  // A ring as large as the captions' 16-pixel characters are tall, so the dot
  // in it reads at a glance.
  if (metric == PM_ExclusiveIndicatorWidth || metric == PM_ExclusiveIndicatorHeight) {
    return kRadioIndicator;
  }
  return QProxyStyle::pixelMetric(metric, option, widget);
}

// A box that reads as empty when it is: a border in the caption's colour
// round the window's own colour; ticked, the box filled and a tick in the
// window's colour.
void WindowStyle::drawCheckBox(const QStyleOption* option, QPainter* painter) const {
  const QColor ink = IndicatorInk(*option);
  const QRectF box = QRectF(option->rect).adjusted(1.5, 1.5, -1.5, -1.5);
  const qreal side = std::min(box.width(), box.height());
  const QRectF square(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setPen(QPen(ink, 1.5));
  const bool on = (option->state & State_On) != 0;
  painter->setBrush(on ? QBrush(ink) : QBrush(Qt::NoBrush));
  painter->drawRect(square);
  if (on) {
    QPen tick(option->palette.color(QPalette::Window), side / 6.0);
    tick.setCapStyle(Qt::RoundCap);
    tick.setJoinStyle(Qt::RoundJoin);
    painter->setPen(tick);
    painter->setBrush(Qt::NoBrush);
    const QPointF at = square.topLeft();
    painter->drawPolyline(QList<QPointF>{at + QPointF(side * 0.22, side * 0.52),
                                         at + QPointF(side * 0.42, side * 0.72),
                                         at + QPointF(side * 0.78, side * 0.3)});
  }
  painter->restore();
}

}  // namespace torimoa
