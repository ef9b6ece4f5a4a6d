#include "RunProgress.h"

#include <QCoreApplication>

#include <algorithm>
#include <limits>

namespace torimoa {
namespace {

int ClampToInt(std::int64_t v) {
  return static_cast<int>(std::clamp<std::int64_t>(v, 0, std::numeric_limits<int>::max()));
}

}  // namespace

RunProgress::RunProgress(QWidget* window) : dialog_(window) {
  dialog_.setWindowTitle(QStringLiteral("印刷中"));
  dialog_.setCancelButtonText(QStringLiteral("キャンセル"));
  dialog_.setWindowModality(Qt::WindowModal);
  dialog_.setMinimumDuration(kShowAfterMs);
  dialog_.setAutoClose(false);
  dialog_.setAutoReset(false);
  dialog_.setRange(0, 1);
  // Escape closes a dialog without its cancel button; here it cancels too.
  QObject::connect(&dialog_, &QDialog::rejected, &dialog_, &QProgressDialog::cancel);
  // Value 0 starts the dialog's clock; it shows itself when a later value
  // comes after the wait.
  dialog_.setValue(0);
}

bool RunProgress::sheetDone(std::int64_t done, std::int64_t count) {
  // The whole count may not fit the dialog's int range; the text says it all.
  const double share = count > 0 ? static_cast<double>(done) / static_cast<double>(count) : 1.0;
  constexpr int kSteps = 10000;
  dialog_.setLabelText(QStringLiteral("%1 / %2 枚").arg(done).arg(count));
  dialog_.setMaximum(kSteps);
  dialog_.setValue(ClampToInt(static_cast<std::int64_t>(share * kSteps)));
  // Between sheets the window answers: a click on キャンセル, or Escape, is
  // seen here. Until the dialog shows, clicks on the window wait: a press must
  // not start another press.
  QCoreApplication::processEvents(dialog_.isVisible() ? QEventLoop::AllEvents
                                                      : QEventLoop::ExcludeUserInputEvents);
  return !dialog_.wasCanceled();
}

}  // namespace torimoa
