#include "PdfTarget.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPdfWriter>
#include <QSaveFile>

namespace torimoa {

PdfTarget::PdfTarget(QString fileName, const QPageSize& pageSize, const GlyphTable& table)
    : fileName_(std::move(fileName)), pageSize_(pageSize), table_(table) {}

PdfTarget::~PdfTarget() {
  abandon();
}

std::string PdfTarget::name() const {
  return fileName_.toStdString();
}

TargetStatus PdfTarget::failure(const std::string& what) {
  std::string reason = what;
  if (file_ && !file_->errorString().isEmpty()) {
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
  writer_ = std::make_unique<QPdfWriter>(file_.get());
  writer_->setCreator(QStringLiteral("torimoa"));
  writer_->setResolution(kResolution);
  writer_->setPageLayout(
      QPageLayout(pageSize_, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Point));
  return {};
}

PageSize PdfTarget::pageSize() {
  if (!writer_) {
    return {};
  }
  return {writer_->width(), writer_->height()};
}

TargetStatus PdfTarget::beginSheet(std::int64_t sheet, std::int64_t sheetCount) {
  if (!writer_) {
    return {"the file was not opened"};
  }
  sheet_ = sheet;
  sheetCount_ = sheetCount;
  if (!painter_.isActive()) {
    if (!painter_.begin(writer_.get())) {
      return failure("the PDF could not be started");
    }
  } else if (!writer_->newPage()) {
    return failure("no page could be added");
  }
  canvas_.emplace(painter_, table_);
  return {};
}

SheetCanvas& PdfTarget::canvas() {
  return *canvas_;
}

TargetStatus PdfTarget::endSheet() {
  canvas_.reset();
  if (sheet_ < sheetCount_) {
    return {};  // the next sheet goes on a new page of the same file
  }
  if (!painter_.end()) {
    return failure("the PDF could not be finished");
  }
  writer_.reset();
  if (!file_->commit()) {
    return failure("cannot be written");
  }
  file_.reset();
  return {};
}

void PdfTarget::abandon() {
  canvas_.reset();
  if (painter_.isActive()) {
    painter_.end();
  }
  writer_.reset();
  if (file_) {
    file_->cancelWriting();
    file_.reset();  // without a commit the temporary file is removed
  }
}

}  // namespace torimoa
