#include "RunProgress.h"

#include <QCoreApplication>

#include <algorithm>

#include "PhraseText.h"
#include "Phrases.h"

namespace torimoa {
namespace {

// The bar moves in these steps; the sheet count may not fit the dialog's
// int range, and the text says it all anyway.
constexpr int kSteps = 10000;

}  // namespace

QString RunProgress::text(std::int64_t done, std::int64_t count) const {
  const std::int64_t keyPages = count - sheets_;
  return Phrase(keyPages > 0 && sheets_ > 0 ? ProgressText(done, sheets_, keyPages)
                                            : ProgressText(done, count));
}

void RunProgress::sheetsBegin(std::int64_t count) {
  dialog_ = std::make_unique<QProgressDialog>(window_);
  dialog_->setObjectName(QStringLiteral("RunProgress"));
  dialog_->setWindowTitle(Phrase(phrase::kPrinting));
  dialog_->setCancelButtonText(Phrase(phrase::kCancel));
  dialog_->setLabelText(text(0, count));
  dialog_->setWindowModality(Qt::WindowModal);
  dialog_->setMinimumDuration(kShowAfterMs);
  dialog_->setAutoClose(false);
  dialog_->setAutoReset(false);
  dialog_->setRange(0, kSteps);
  // Escape closes a dialog without its cancel button; here it cancels too.
  QObject::connect(dialog_.get(), &QDialog::rejected, dialog_.get(), &QProgressDialog::cancel);
  // Value 0 starts the dialog's clock; it shows itself when a later value
  // comes after the wait.
  dialog_->setValue(0);
}

bool RunProgress::sheetDone(std::int64_t done, std::int64_t count) {
  if (!dialog_) {
    return true;
  }
  const double share = count > 0 ? static_cast<double>(done) / static_cast<double>(count) : 1.0;
  dialog_->setLabelText(text(done, count));
  dialog_->setValue(std::clamp(static_cast<int>(share * kSteps), 0, kSteps));
  // Between sheets the window answers: a click on キャンセル, or Escape, is
  // seen here. Until the dialog shows, clicks on the window wait: a press must
  // not start another press.
  QCoreApplication::processEvents(dialog_->isVisible() ? QEventLoop::AllEvents
                                                       : QEventLoop::ExcludeUserInputEvents);
  return !dialog_->wasCanceled();
}

}  // namespace torimoa
