#pragma once

// The sheet canvas on a QPainter: a printer page, a PDF page or an image.

#include <QPen>
#include <QPoint>

#include "GlyphPainting.h"
#include "GlyphTable.h"
#include "SheetCanvas.h"

class QPainter;

namespace torimoa {

class PainterCanvas final : public SheetCanvas {
 public:
  // Draws with `painter`, which must stay active while the canvas is used,
  // and takes the pictures from `table`.
  PainterCanvas(QPainter& painter, const GlyphTable& table);

  void drawGlyph(int k, int left, int top, int right, int bottom) override;
  void setPenWidth(int width) override;
  void moveTo(int x, int y) override;
  void lineTo(int x, int y) override;

 private:
  QPainter& painter_;
  GlyphPainter glyphs_;
  // Black, as a printer's pen starts, one device pixel wide until set. Lines
  // end exactly at their end points (flat caps), so a fraction bar spans
  // the pixels the layout gives it and no more.
  QPen pen_;
  QPoint position_;
};

}  // namespace torimoa
