/*
 * Shows one pixmap stretched over the whole widget: setPicture stores it and schedules a repaint,
 * and paintEvent scales it smoothly to the widget's rectangle.
 */
#include "PictureTile.h"

#include <QPainter>
#include <utility>

namespace torimoa {

PictureTile::PictureTile(QWidget* parent) : QWidget(parent) {}

void PictureTile::setPicture(QPixmap picture) {
  picture_ = std::move(picture);
  // Only a non-null picture without alpha covers every pixel, so only then may Qt skip clearing
  // the background before painting.
  setAttribute(Qt::WA_OpaquePaintEvent, !picture_.isNull() && !picture_.hasAlphaChannel());
  update();
}

void PictureTile::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  // Stretches to rect() without keeping the aspect ratio.
  painter.drawPixmap(rect(), picture_);
}

}  // namespace torimoa
