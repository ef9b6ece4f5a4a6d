#pragma once

// Sheets drawn as SVG documents, a page each, by the same sheet code as the
// PDF and from the same stroke table: the browser page's preview, which
// every browser shows (a PDF in a frame shows in few phone browsers), and
// its printing where a browser has no PDF viewer to print the PDF with.
// Glyphs are drawn as in the PDF: each glyph's strokes once per page as a
// group in its frame, each use of it stretched onto its rectangle.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "GlyphTable.h"
#include "PrintTarget.h"
#include "SheetCanvas.h"

namespace torimoa {

// The strokes of `picture` as SVG path elements in its frame, each pen
// `penScale` times its width.
void AppendGlyphPaths(std::string& out, const GlyphPicture& picture, double penScale);

// Glyph `picture` alone as an SVG document in its frame, in currentColor.
std::string GlyphSvg(const GlyphPicture& picture, double penScale);

class SvgPagesTarget final : public PrintTarget, private SheetCanvas {
 public:
  // Pages of `pagePoints` (1/72 inch) drawn at the sheets' resolution;
  // altogether at most `mostBytes` bytes of SVG.
  SvgPagesTarget(PageSize pagePoints, const GlyphTable& table, std::int64_t mostBytes);

  std::string name() const override { return "SVG"; }
  TargetStatus prepare() override;
  PageSize pageSize() override { return pagePixels_; }
  TargetStatus beginSheet(std::int64_t sheet, std::int64_t sheetCount) override;
  SheetCanvas& canvas() override { return *this; }
  TargetStatus endSheet() override;
  void abandon() override { pages_.clear(); }

  // Every page, once the run has printed.
  const std::vector<std::string>& pages() const { return pages_; }

 private:
  void drawGlyph(int k, int left, int top, int right, int bottom) override;
  void setPenWidth(int width) override { penWidth_ = width; }
  void moveTo(int x, int y) override;
  void lineTo(int x, int y) override;

  const GlyphTable& table_;
  PageSize pagePixels_;
  std::int64_t mostBytes_;
  std::int64_t written_ = 0;
  std::string body_;
  std::array<bool, glyph::kCount> used_{};
  int penWidth_ = 1;
  int x_ = 0;
  int y_ = 0;
  std::vector<std::string> pages_;
};

}  // namespace torimoa
