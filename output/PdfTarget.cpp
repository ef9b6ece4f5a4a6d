#include "PdfTarget.h"

#include <QFileInfo>
#include <QSaveFile>

namespace torimoa {

PdfTarget::PdfTarget(QString fileName, const QPageSize& pageSize, const GlyphTable& table,
                     std::int64_t mostBytes)
    : fileName_(std::move(fileName)), pageSize_(pageSize), table_(table), mostBytes_(mostBytes) {}

PdfTarget::~PdfTarget() {
  abandon();
}

std::string PdfTarget::name() const {
  return fileName_.toStdString();
}

TargetStatus PdfTarget::failure(const std::string& what) {
  std::string reason = document_ && !document_->failure().empty() ? document_->failure() : what;
  if (file_ && file_->error() != QFileDevice::NoError) {
    reason += " (" + file_->errorString().toStdString() + ")";
  }
  abandon();
  return {std::move(reason)};
}

TargetStatus PdfTarget::prepare() {
  abandon();
  if (QFileInfo(fileName_).isDir()) {
    return {"it is a folder, not a file"};
  }
  // The pages go to a temporary file beside the target, renamed over it at
  // the end; opening it now tells at once whether the folder takes files.
  file_ = std::make_unique<QSaveFile>(fileName_);
  if (!file_->open(QIODevice::WriteOnly)) {
    return failure("cannot be written");
  }
  document_ = std::make_unique<PdfDocument>(*file_, pageSize_.sizePoints(), kResolution, table_,
                                            mostBytes_);
  if (!document_->failure().empty()) {
    return failure("cannot be written");
  }
  return {};
}

PageSize PdfTarget::pageSize() {
  if (!document_) {
    return {};
  }
  return {document_->pagePixels().width(), document_->pagePixels().height()};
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
    document_->shareGlyphs(sheetCount >= kSharedGlyphsFrom);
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
  if (!file_->commit()) {
    return failure("cannot be written");
  }
  file_.reset();
  return {};
}

void PdfTarget::abandon() {
  document_.reset();
  if (file_) {
    file_->cancelWriting();
    file_.reset();  // without a commit the temporary file is removed
  }
}

}  // namespace torimoa
