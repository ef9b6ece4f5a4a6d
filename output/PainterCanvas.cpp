#include "PainterCanvas.h"

#include <QPainter>

namespace torimoa {

PainterCanvas::PainterCanvas(QPainter& painter, const GlyphTable& table)
    : painter_(painter),
      glyphs_(table),
      pen_(Qt::black, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin) {}

void PainterCanvas::drawGlyph(int k, int left, int top, int right, int bottom) {
  glyphs_.draw(painter_, k, left, top, right, bottom);
}

void PainterCanvas::setPenWidth(int width) {
  // A width of 0 or less still draws the thinnest line the device can, as a
  // printer pen does; QPainter's width 0 means exactly that (cosmetic).
  pen_.setWidth(width > 0 ? width : 0);
}

void PainterCanvas::moveTo(int x, int y) {
  position_ = QPoint(x, y);
}

void PainterCanvas::lineTo(int x, int y) {
  const QPoint to(x, y);
  painter_.setPen(pen_);
  painter_.drawLine(position_, to);
  position_ = to;
}

}  // namespace torimoa
