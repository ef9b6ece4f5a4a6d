#pragma once

// A PDF of sheets, a page per sheet: the file (PdfFile), the canvas that
// draws each page (PdfSheetCanvas), and the page tree, catalogue and document
// information that tie the pages together.

#include <cstdint>
#include <string>
#include <vector>

#include "GlyphTable.h"
#include "PdfFile.h"
#include "PdfSheetCanvas.h"
#include "SheetCanvas.h"

namespace torimoa {

// From this many sheets in a file on, each glyph is a shared form: shared
// forms cost about 18 KB once and save some 7 KB on every page. Every target
// that writes a file of sheets decides so, so the same sheets make the same
// pages on every face.
inline constexpr std::int64_t kSharedGlyphsFromSheets = 3;

class PdfDocument {
 public:
  // Pages of `pagePoints` (1/72 inch); the canvas works in device pixels of
  // `dpi`. Writes to `out`, at most
  // `mostBytes` bytes (see PdfFile).
  PdfDocument(ByteSink& out, PageSize pagePoints, int dpi, const GlyphTable& table,
              std::int64_t mostBytes = PdfFile::kMostBytes);

  // The page in device pixels.
  PageSize pagePixels() const { return canvas_.pagePixels(); }

  // Whether glyphs are shared forms; set before the first page.
  void shareGlyphs(bool share) { canvas_.shareGlyphs(share); }
  // Streams without compression (see PdfFile::writePlainStreams).
  void writePlainStreams() { file_.writePlainStreams(); }

  // Each returns false once anything could not be written; failure() tells why.
  bool beginPage();
  SheetCanvas& canvas() { return canvas_; }
  bool endPage();
  // The page tree, the catalogue and the cross-reference table.
  bool finish();

  // Why the document failed, one line in English; empty while it is fine.
  const std::string& failure() const { return file_.failure(); }

 private:
  PdfFile file_;
  // Numbered first, written last, when every page is known.
  int catalogue_;
  int pageTree_;
  PdfSheetCanvas canvas_;
  std::vector<int> pages_;
};

}  // namespace torimoa
