#pragma once

// The teacher's answer key: each sheet of a run carries its number in the
// header, and after the sheets come pages that list, sheet by sheet, the
// number mark and that sheet's answers exactly as the answer band of a sheet
// with answers shows them. Positions and sizes in device pixels of the page.

#include <cstdint>

#include "PageGeometry.h"
#include "PrintTarget.h"
#include "SheetCanvas.h"

namespace torimoa {

// Draws `number` (1 or more) as digit glyphs of cw x ch in a hand-drawn box
// whose top left corner is (left, top): half a cell of room around the
// digits, the box 2 x ch high. Returns the box's right edge.
std::int32_t DrawSheetNumber(SheetCanvas& canvas, std::int64_t number, std::int32_t left,
                             std::int32_t top, std::int32_t cw, std::int32_t ch);

// The mark on a pupil's sheet: at the header's left edge, its digits level
// with 名前 and the box as high as the name's parentheses.
void DrawSheetNumberInHeader(SheetCanvas& canvas, const PageGeometry& g, std::int64_t number);

// How answer pages hold the sheets' answers: blocks one below the other, each
// the sheet's number mark and under it the lines of its answer band.
struct AnswerKeyLayout {
  // A sheet with answers on this paper at this count: the band's glyph size,
  // slots and lines.
  PageGeometry band;
  // Where that sheet's band begins; a block draws the band moved down or up
  // by (its band top − bandTop).
  std::int32_t bandTop = 0;
  std::int32_t firstBlockTop = 0;
  // From one block's top to the next: the mark, the lines, a gap.
  std::int32_t blockHeight = 0;
  std::int32_t blocksPerPage = 1;
};

AnswerKeyLayout ComputeAnswerKeyLayout(PageSize page, std::int32_t perSheet);

// Answer pages for `sheets` sheets: enough blocks for every sheet, none for
// none.
std::int64_t AnswerKeyPageCount(const AnswerKeyLayout& key, std::int64_t sheets);

// The top of block `slot` (from 0) of a page, where its number mark starts.
constexpr std::int32_t KeyBlockTop(const AnswerKeyLayout& key, std::int32_t slot) {
  return key.firstBlockTop + slot * key.blockHeight;
}

// Where block `slot` puts the band's top: the lines start a quarter glyph
// below the number mark, as far below the band top as on a sheet.
std::int32_t KeyBandTop(const AnswerKeyLayout& key, std::int32_t slot);

// The number mark of block `slot`: the sheets' mark at the band's glyph
// size, at the block's top left.
void DrawKeyBlockNumber(SheetCanvas& canvas, const AnswerKeyLayout& key, std::int32_t slot,
                        std::int64_t number);

// A canvas that moves everything drawn on it down by `dy` (up for a negative
// dy) onto another: the band of a sheet, drawn as the sheet draws it, lands
// in its block.
class ShiftedCanvas final : public SheetCanvas {
 public:
  ShiftedCanvas(SheetCanvas& onto, std::int32_t dy) : onto_(onto), dy_(dy) {}
  void drawGlyph(int k, int left, int top, int right, int bottom) override {
    onto_.drawGlyph(k, left, top + dy_, right, bottom + dy_);
  }
  void setPenWidth(int width) override { onto_.setPenWidth(width); }
  void moveTo(int x, int y) override { onto_.moveTo(x, y + dy_); }
  void lineTo(int x, int y) override { onto_.lineTo(x, y + dy_); }

 private:
  SheetCanvas& onto_;
  std::int32_t dy_;
};

}  // namespace torimoa
