/*
 * Paints its pixmap stretched over the whole widget, smoothing it when scaled.
 */
#include "PictureTile.h"

#include <QPainter>
#include <utility>

namespace torimoa {

PictureTile::PictureTile(QPixmap picture, QWidget* parent)
    : QWidget(parent), picture_(std::move(picture)) {
  // Only a loaded pixmap without alpha covers every pixel, so only then may Qt skip clearing
  // behind it.
  setAttribute(Qt::WA_OpaquePaintEvent, !picture_.isNull() && !picture_.hasAlphaChannel());
}

void PictureTile::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawPixmap(rect(), picture_);
}

}  // namespace torimoa
