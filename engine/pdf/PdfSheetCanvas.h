#pragma once

// Draws sheets into pages of a PDF file, in device pixels of the page.
// Glyph pictures are written as their strokes under a stretch matrix. With
// shared glyphs each glyph is written once per file, as a form, and every use
// is a single reference to it; otherwise the strokes stand in the page
// itself, where they compress together better than separate forms do (the
// smaller file for one or two pages).

#include <array>
#include <string>

#include "GlyphTable.h"
#include "PdfFile.h"
#include "PrintTarget.h"
#include "SheetCanvas.h"

namespace torimoa {

class PdfSheetCanvas final : public SheetCanvas {
 public:
  // Pages of `pagePoints` (1/72 inch) in `file`; drawing is in device pixels
  // of `dpi`, from the top-left corner.
  PdfSheetCanvas(PdfFile& file, const GlyphTable& table, PageSize pagePoints, int dpi);

  // The page in device pixels.
  PageSize pagePixels() const { return pagePixels_; }

  // Whether glyphs are shared forms; set before the first page.
  void shareGlyphs(bool share) { shareGlyphs_ = share; }

  // Starts an empty page.
  void beginPage();
  // Writes the page's content, the forms first used on it and the page
  // object, a kid of the page tree `parent`. The page's object number; 0 when
  // no page was begun or the file failed.
  int endPage(int parent);

  void drawGlyph(int k, int left, int top, int right, int bottom) override;
  void setPenWidth(int width) override { penWidth_ = width; }
  void moveTo(int x, int y) override;
  void lineTo(int x, int y) override;

 private:
  // Glyph k's strokes in its picture's frame units, made once per file.
  const std::string& glyphStrokes(int k);
  // The /XObject entries of the page, writing each form at its first use.
  std::string pageForms();

  PdfFile& file_;
  const GlyphTable& table_;
  PageSize pagePoints_;
  PageSize pagePixels_;
  double pointsPerPixel_;
  bool shareGlyphs_ = false;
  bool onPage_ = false;
  std::string content_;
  int penWidth_ = 1;
  int x_ = 0;
  int y_ = 0;
  std::array<std::string, glyph::kCount> strokes_;
  std::array<int, glyph::kCount> forms_{};        // object of each glyph's form, 0 until written
  std::array<bool, glyph::kCount> usedOnPage_{};  // forms the page being drawn refers to
};

}  // namespace torimoa
