#pragma once

// Sheets into one PDF held in memory, a page per sheet, the whole page
// printable: the browser page's press and the engine checks. Pages, forms
// and streams are exactly those of the desktop's PDF file target for the same
// sheets, so the same seed gives the same pages on every face.

#include <cstdint>
#include <memory>
#include <string>

#include "ByteSink.h"
#include "GlyphTable.h"
#include "PdfDocument.h"
#include "PrintTarget.h"

namespace torimoa {

// ISO A4 in points (1/72 inch), rounded as the desktop's page sizes are.
inline constexpr PageSize kA4Points{595, 842};

class PdfMemoryTarget final : public PrintTarget {
 public:
  enum class Streams {
    Compressed,  // as every face writes them
    Plain,       // uncompressed: the same bytes whichever compressor a build has
  };

  PdfMemoryTarget(PageSize pagePoints, const GlyphTable& table,
                  Streams streams = Streams::Compressed,
                  std::int64_t mostBytes = PdfFile::kMostBytes);

  std::string name() const override { return "PDF"; }
  TargetStatus prepare() override;
  PageSize pageSize() override;
  TargetStatus beginSheet(std::int64_t sheet, std::int64_t sheetCount) override;
  SheetCanvas& canvas() override { return document_->canvas(); }
  TargetStatus endSheet() override;
  void abandon() override;

  // The whole file once the last sheet has ended; empty before and after a
  // failure, so half a file is never handed on.
  const std::string& bytes() const { return pdf_; }
  std::string takeBytes() { return std::move(pdf_); }

 private:
  TargetStatus failure(const std::string& what);

  PageSize pagePoints_;
  const GlyphTable& table_;
  Streams streams_;
  std::int64_t mostBytes_;
  StringSink sink_;
  std::unique_ptr<PdfDocument> document_;
  std::string pdf_;
  std::int64_t sheet_ = 0;
  std::int64_t sheetCount_ = 0;
};

}  // namespace torimoa
