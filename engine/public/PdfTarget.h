#pragma once

// Sheets into one PDF, a page per sheet, the whole page printable, written by
// the engine's own PDF writer: each glyph once per file as a shared form
// (from a few sheets on), then one reference per use. Every face writes its
// PDFs through it, so the same seed gives the same pages everywhere; only
// where the bytes go differs (a file written safely on the desktop, memory
// in the browser).

#include <cstdint>
#include <memory>
#include <string>

#include "ByteSink.h"
#include "GlyphTable.h"
#include "PrintTarget.h"

namespace torimoa {

class PdfDocument;

// ISO A4 in points (1/72 inch), rounded as the desktop's page sizes are.
inline constexpr PageSize kA4Points{595, 842};

// The device pixels a PDF page of that size in points is drawn in: what a
// run's layout is computed for, whether or not a PDF is made.
constexpr PageSize PdfPagePixels(PageSize points, int dpi = kSheetDotsPerInch) {
  // Rounded to the nearest pixel, halves up (sizes are positive).
  const auto pixels = [dpi](std::int32_t side) {
    return static_cast<std::int32_t>((static_cast<std::int64_t>(side) * dpi * 2 + 72) / 144);
  };
  return {pixels(points.width), pixels(points.height)};
}

// The most bytes a PDF may hold: every offset in it then fits the ten digits
// of a cross-reference entry.
inline constexpr std::int64_t kMostPdfBytes = 9'999'999'999;

class PdfTarget final : public PrintTarget {
 public:
  enum class Streams {
    Compressed,  // as every face writes them
    Plain,       // uncompressed: the same bytes whichever compressor a build has
  };

  // Pages of `pagePoints`, portrait as given, into `sink`; a document that
  // would grow past `mostBytes` (at most kMostPdfBytes) stops the run with a
  // reason, and the sink keeps nothing of it.
  PdfTarget(std::unique_ptr<DocumentSink> sink, PageSize pagePoints, const GlyphTable& table,
            std::int64_t mostBytes = kMostPdfBytes, Streams streams = Streams::Compressed);
  ~PdfTarget() override;
  PdfTarget(const PdfTarget&) = delete;
  PdfTarget& operator=(const PdfTarget&) = delete;

  std::string name() const override;
  TargetStatus prepare() override;
  PageSize pageSize() override;
  TargetStatus beginSheet(std::int64_t sheet, std::int64_t sheetCount) override;
  SheetCanvas& canvas() override;
  TargetStatus endSheet() override;
  void abandon() override;

  DocumentSink& sink() { return *sink_; }

 private:
  // `what` went wrong: the sink's own reason when it has one (it names the
  // system call that failed), else the document's (what it refused to
  // write), else `what`.
  TargetStatus failure(const std::string& what);

  std::unique_ptr<DocumentSink> sink_;
  PageSize pagePoints_;
  const GlyphTable& table_;
  std::int64_t mostBytes_;
  Streams streams_;
  std::unique_ptr<PdfDocument> document_;
  std::int64_t sheet_ = 0;
  std::int64_t sheetCount_ = 0;
};

}  // namespace torimoa
