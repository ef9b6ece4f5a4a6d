#pragma once

// The floor a printed sheet is measured against: the same number of simple
// stroked paths as the sheet has glyphs and lines, drawn straight with
// QPainter. A glyph becomes a rectangle outline of its cell, a fraction bar
// stays a line.

#include <QPainter>
#include <QPen>
#include <QRect>

namespace torimoa::bench {

inline void StrokeCell(QPainter& painter, const QRect& cell) {
  painter.setPen(QPen(Qt::black, 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(cell.adjusted(4, 4, -4, -4));
}

inline void StrokeBar(QPainter& painter, const QPoint& from, const QPoint& to) {
  painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::FlatCap));
  painter.drawLine(from, to);
}

}  // namespace torimoa::bench
