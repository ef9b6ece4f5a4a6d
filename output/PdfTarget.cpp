#include "PdfTarget.h"

#include <QSize>

namespace torimoa {

PdfTarget::PdfTarget(std::string path, const QPageSize& pageSize, const GlyphTable& table,
                     std::int64_t mostBytes)
    : file_(std::move(path)), pageSize_(pageSize), table_(table), mostBytes_(mostBytes) {}

PdfTarget::~PdfTarget() {
  abandon();
}

std::string PdfTarget::name() const {
  return file_.path();
}

TargetStatus PdfTarget::failure(const std::string& what) {
  // The file's own reason names the system call that failed; the
  // document's says what it refused to write.
  std::string reason = file_.failure();
  if (reason.empty()) {
    reason = document_ && !document_->failure().empty() ? document_->failure() : what;
  }
  abandon();
  return {std::move(reason)};
}

TargetStatus PdfTarget::prepare() {
  abandon();
  // A regular file's pages go to a temporary file beside it, renamed over it
  // at the end; opening it now tells at once whether the folder takes files.
  if (!file_.open()) {
    return failure("cannot be written");
  }
  const QSize points = pageSize_.sizePoints();
  document_ = std::make_unique<PdfDocument>(sink_, PageSize{points.width(), points.height()},
                                            kSheetDotsPerInch, table_, mostBytes_);
  if (!document_->failure().empty()) {
    return failure("cannot be written");
  }
  return {};
}

PageSize PdfTarget::pageSize() {
  if (!document_) {
    return {};
  }
  return document_->pagePixels();
}

TargetStatus PdfTarget::beginSheet(std::int64_t sheet, std::int64_t sheetCount) {
  if (!document_) {
    return {"the file was not opened"};
  }
  sheet_ = sheet;
  sheetCount_ = sheetCount;
  if (sheet == 1) {
    // Shared forms cost about 18 KB once and save some 7 KB on every page:
    // from three sheets on they make the smaller file.
    document_->shareGlyphs(sheetCount >= kSharedGlyphsFromSheets);
  }
  if (!document_->beginPage()) {
    return failure("no page could be added");
  }
  return {};
}

SheetCanvas& PdfTarget::canvas() {
  return document_->canvas();
}

TargetStatus PdfTarget::endSheet() {
  if (!document_->endPage()) {
    return failure("cannot be written");
  }
  if (sheet_ < sheetCount_) {
    return {};  // the next sheet goes on a new page of the same file
  }
  if (!document_->finish()) {
    return failure("cannot be written");
  }
  document_.reset();
  if (!file_.commit()) {
    return failure("cannot be written");
  }
  return {};
}

void PdfTarget::abandon() {
  document_.reset();
  file_.abandon();
}

}  // namespace torimoa
