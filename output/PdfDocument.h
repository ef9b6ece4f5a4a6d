#pragma once

// A PDF written directly, a page per sheet, in device pixels of the page.
// Glyph pictures are written as their strokes under a stretch matrix. With
// shared glyphs each glyph is written once per file, as a form, and every use
// is a single reference to it; otherwise the strokes stand in the page
// itself, where they compress together better than separate forms do (the
// smaller file for one or two pages).

#include <QByteArray>
#include <QSize>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "GlyphTable.h"
#include "SheetCanvas.h"

class QIODevice;

namespace torimoa {

class PdfDocument {
 public:
  // Pages of `pagePoints` (1/72 inch); the canvas works in device pixels of
  // `dpi`. Writes to `out`, which must be open for writing.
  PdfDocument(QIODevice& out, QSize pagePoints, int dpi, const GlyphTable& table);
  ~PdfDocument();
  PdfDocument(const PdfDocument&) = delete;
  PdfDocument& operator=(const PdfDocument&) = delete;

  // The page in device pixels.
  QSize pagePixels() const { return pagePixels_; }

  // Whether glyphs are shared forms; set before the first page.
  void shareGlyphs(bool share) { shareGlyphs_ = share; }

  // Each returns false once anything could not be written.
  bool beginPage();
  SheetCanvas& canvas();
  bool endPage();
  // The page tree, the catalogue and the cross-reference table.
  bool finish();

 private:
  class Canvas;
  class Deflater;

  int newObject();
  bool write(const QByteArray& bytes);
  bool startObject(int id);
  bool writeStream(int id, const QByteArray& dictionary, const QByteArray& content, int level);
  // Glyph k's strokes in its picture's frame units, made once per file.
  const QByteArray& glyphStrokes(int k);

  QIODevice& out_;
  const GlyphTable& table_;
  QSize pagePoints_;
  QSize pagePixels_;
  double pointsPerPixel_;
  bool shareGlyphs_ = false;
  std::int64_t written_ = 0;
  bool ok_ = true;
  std::vector<std::int64_t> offsets_;  // of object n at n - 1
  std::vector<int> pages_;
  std::array<QByteArray, glyph::kCount> strokes_;
  std::array<int, glyph::kCount> forms_{};  // object of each glyph's form, 0 until used
  std::array<bool, glyph::kCount> formWritten_{};
  std::array<bool, glyph::kCount> usedOnPage_{};  // forms the page being drawn refers to
  std::unique_ptr<Deflater> deflater_;
  std::unique_ptr<Canvas> canvas_;
};

}  // namespace torimoa
