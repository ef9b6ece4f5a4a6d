#pragma once

// Sheets into one PDF file, a page per sheet, the whole page printable.
// The PDF is written directly (see PdfDocument), not through the printer
// engine: each glyph once per file, then one reference per use.

#include <QPageSize>

#include <memory>
#include <string>

#include "GlyphTable.h"
#include "OutputFile.h"
#include "PdfDocument.h"
#include "PrintTarget.h"

namespace torimoa {

class PdfTarget final : public PrintTarget {
 public:
  // Writes the file at `path` (its bytes, as the system takes them; "-" is
  // standard output) on pages of `pageSize`, portrait, the way OutputFile
  // writes. A regular file appears only when the last sheet is finished; a
  // run that stops early, or whose file would grow past `mostBytes` bytes (at
  // most PdfFile::kMostBytes, what the cross-reference table can address),
  // leaves whatever was there before untouched.
  PdfTarget(std::string path, const QPageSize& pageSize, const GlyphTable& table,
            std::int64_t mostBytes = PdfFile::kMostBytes);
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

 private:
  // `what` went wrong: the document's own reason when it has one, with the
  // file system's word on it when there is one.
  TargetStatus failure(const std::string& what);

  // The document's bytes go into the file.
  class FileSink final : public ByteSink {
   public:
    explicit FileSink(OutputFile& file) : file_(file) {}
    bool write(std::string_view bytes) override {
      return file_.write(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    }

   private:
    OutputFile& file_;
  };

  OutputFile file_;
  FileSink sink_{file_};
  QPageSize pageSize_;
  const GlyphTable& table_;
  std::int64_t mostBytes_;
  std::unique_ptr<PdfDocument> document_;
  std::int64_t sheet_ = 0;
  std::int64_t sheetCount_ = 0;
};

}  // namespace torimoa
