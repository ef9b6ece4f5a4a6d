/*
 * Writes sheets as one PDF through a DocumentSink, a page per sheet. prepare opens the sink and
 * starts a document; the last sheet's endSheet finishes it and commits the sink. Any failure, or
 * destruction before the end, abandons both the document and the sink.
 */
#include "PdfTarget.h"

#include "PdfDocument.h"

namespace torimoa {

// The limit callers see must be the one PdfFile enforces.
static_assert(kMostPdfBytes == PdfFile::kMostBytes);

PdfTarget::PdfTarget(std::unique_ptr<DocumentSink> sink, PageSize pagePoints,
                     const GlyphTable& table, std::int64_t mostBytes, Streams streams)
    : sink_(std::move(sink)),
      pagePoints_(pagePoints),
      table_(table),
      mostBytes_(mostBytes),
      streams_(streams) {}

// An unfinished run is abandoned, never committed, when the target goes away.
PdfTarget::~PdfTarget() {
  abandon();
}

std::string PdfTarget::name() const {
  return sink_->name();
}

TargetStatus PdfTarget::failure(const std::string& what) {
  // The sink's reason comes first, then the document's first failure, and only then the caller's
  // words.
  std::string reason = sink_->failure();
  if (reason.empty()) {
    reason = document_ && !document_->failure().empty() ? document_->failure() : what;
  }
  abandon();
  return {std::move(reason)};
}

TargetStatus PdfTarget::prepare() {
  abandon();
  // A file's pages go to a temporary file beside it, renamed over it at the
  // end; opening it now tells at once whether the folder takes files.
  if (!sink_->open()) {
    return failure("cannot be written");
  }
  document_ =
      std::make_unique<PdfDocument>(*sink_, pagePoints_, kSheetDotsPerInch, table_, mostBytes_);
  if (streams_ == Streams::Plain) {
    document_->writePlainStreams();
  }
  if (!document_->failure().empty()) {
    return failure("cannot be written");
  }
  return {};
}

PageSize PdfTarget::pageSize() {
  return document_ ? document_->pagePixels() : PageSize{};
}

TargetStatus PdfTarget::beginSheet(std::int64_t sheet, std::int64_t sheetCount) {
  if (!document_) {
    return {"the PDF was not begun"};
  }
  sheet_ = sheet;
  sheetCount_ = sheetCount;
  // Sharing is chosen at the first sheet from the whole count, so every page of the file draws
  // glyphs the same way.
  if (sheet == 1) {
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
    return {};  // the next sheet goes on a new page of the same document
  }
  if (!document_->finish()) {
    return failure("cannot be written");
  }
  // The document, which writes into the sink, is dropped first. The sink is committed only after
  // finish succeeded.
  document_.reset();
  if (!sink_->commit()) {
    return failure("cannot be written");
  }
  return {};
}

void PdfTarget::abandon() {
  document_.reset();
  sink_->abandon();
}

}  // namespace torimoa
