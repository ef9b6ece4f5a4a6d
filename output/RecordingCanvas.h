#pragma once

// A canvas that keeps every call, so tests compare coordinates exactly.

#include <cstdint>
#include <vector>

#include "SheetCanvas.h"

namespace torimoa {

struct GlyphCall {
  int k;
  int left;
  int top;
  int right;
  int bottom;
  friend bool operator==(const GlyphCall&, const GlyphCall&) = default;
};

struct LineCall {
  int penWidth;
  int x1;
  int y1;
  int x2;
  int y2;
  friend bool operator==(const LineCall&, const LineCall&) = default;
};

class RecordingCanvas final : public SheetCanvas {
 public:
  void drawGlyph(int k, int left, int top, int right, int bottom) override {
    glyphs.push_back({k, left, top, right, bottom});
  }
  void setPenWidth(int width) override { penWidth_ = width; }
  void moveTo(int x, int y) override {
    x_ = x;
    y_ = y;
  }
  void lineTo(int x, int y) override {
    lines.push_back({penWidth_, x_, y_, x, y});
    x_ = x;
    y_ = y;
  }
  void clear() {
    glyphs.clear();
    lines.clear();
  }
  // Draws what was recorded onto another canvas: the glyphs, then the lines
  // (on paper the order of black strokes makes no difference).
  void replay(SheetCanvas& onto) const {
    for (const GlyphCall& g : glyphs) {
      onto.drawGlyph(g.k, g.left, g.top, g.right, g.bottom);
    }
    for (const LineCall& l : lines) {
      onto.setPenWidth(l.penWidth);
      onto.moveTo(l.x1, l.y1);
      onto.lineTo(l.x2, l.y2);
    }
  }

  std::vector<GlyphCall> glyphs;
  std::vector<LineCall> lines;

 private:
  int penWidth_ = 1;
  int x_ = 0;
  int y_ = 0;
};

}  // namespace torimoa
