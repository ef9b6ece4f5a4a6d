/*
 * Packs sheets into one PDF held in a StringSink. prepare starts a fresh document, and each sheet
 * becomes a page. The last sheet's endSheet finishes the file and moves its bytes into pdf_. Any
 * failure abandons the document, the sink and the bytes, so bytes() holds only whole files.
 */
#include "PdfMemoryTarget.h"

namespace torimoa {

PdfMemoryTarget::PdfMemoryTarget(PageSize pagePoints, const GlyphTable& table, Streams streams,
                                 std::int64_t mostBytes)
    : pagePoints_(pagePoints), table_(table), streams_(streams), mostBytes_(mostBytes) {}

TargetStatus PdfMemoryTarget::failure(const std::string& what) {
  // The document's own reason is preferred, being the first thing that went wrong; it is read
  // before abandon() drops the document.
  std::string reason = document_ && !document_->failure().empty() ? document_->failure() : what;
  abandon();
  return {std::move(reason), TargetTrouble::Other};
}

TargetStatus PdfMemoryTarget::prepare() {
  abandon();
  document_ =
      std::make_unique<PdfDocument>(sink_, pagePoints_, kSheetDotsPerInch, table_, mostBytes_);
  if (streams_ == Streams::Plain) {
    document_->writePlainStreams();
  }
  if (!document_->failure().empty()) {
    return failure("the PDF could not be begun");
  }
  return {};
}

PageSize PdfMemoryTarget::pageSize() {
  return document_ ? document_->pagePixels() : PageSize{};
}

TargetStatus PdfMemoryTarget::beginSheet(std::int64_t sheet, std::int64_t sheetCount) {
  if (!document_) {
    return {"the PDF was not begun", TargetTrouble::Other};
  }
  sheet_ = sheet;
  sheetCount_ = sheetCount;
  // Decided once, at the first sheet, from the whole run's count, so every page of the file draws
  // glyphs the same way.
  if (sheet == 1) {
    document_->shareGlyphs(sheetCount >= kSharedGlyphsFromSheets);
  }
  if (!document_->beginPage()) {
    return failure("no page could be added");
  }
  return {};
}

TargetStatus PdfMemoryTarget::endSheet() {
  if (!document_->endPage()) {
    return failure("a page could not be written");
  }
  if (sheet_ < sheetCount_) {
    return {};  // the next sheet goes on a new page of the same file
  }
  if (!document_->finish()) {
    return failure("the PDF could not be finished");
  }
  // The document writes into sink_ by reference, so it is dropped before the sink's bytes are
  // taken.
  document_.reset();
  pdf_ = sink_.take();
  return {};
}

void PdfMemoryTarget::abandon() {
  document_.reset();
  sink_ = StringSink{};
  pdf_.clear();
}

}  // namespace torimoa
