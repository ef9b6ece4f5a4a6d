#pragma once

// The little a sheet needs from whatever it is drawn on. Everything is in
// device pixels of the page; rectangles have exclusive right and bottom edges.

namespace torimoa {

class SheetCanvas {
 public:
  virtual ~SheetCanvas() = default;
  // Stretches glyph k of the glyph table to fill the rectangle, without
  // keeping its proportions. An empty entry draws nothing.
  virtual void drawGlyph(int k, int left, int top, int right, int bottom) = 0;
  // Lines (fraction bars): pen width, then a straight line from the current
  // position.
  virtual void setPenWidth(int width) = 0;
  virtual void moveTo(int x, int y) = 0;
  virtual void lineTo(int x, int y) = 0;
};

}  // namespace torimoa
