#include "PrinterCheck.h"

#include <QCoreApplication>
#include <QProgressDialog>
#include <QThread>

#include <atomic>
#include <memory>

#include "ForeignText.h"
#include "RunProgress.h"

namespace torimoa {

ServerProbe CheckPrintServer(QWidget& window) {
  std::atomic<bool> cancel{false};
  ServerProbe probe;
  std::unique_ptr<QThread> thread(
      QThread::create([&probe, &cancel] { probe = ProbePrintServer(&cancel); }));
  bool done = false;
  QObject::connect(thread.get(), &QThread::finished, &window, [&done] { done = true; });

  QProgressDialog dialog(&window);
  dialog.setObjectName(QStringLiteral("PrinterCheckDialog"));
  dialog.setWindowTitle(QStringLiteral("トリモア"));
  dialog.setLabelText(QStringLiteral("プリンタを確認しています…"));
  dialog.setCancelButtonText(QStringLiteral("キャンセル"));
  dialog.setRange(0, 0);  // no steps to count: a moving bar
  dialog.setWindowModality(Qt::WindowModal);
  dialog.setAutoClose(false);
  dialog.setAutoReset(false);
  // The dialog shows itself once the check has gone on this long.
  dialog.setMinimumDuration(RunProgress::kShowAfterMs);
  QObject::connect(&dialog, &QProgressDialog::canceled, &dialog, [&cancel] { cancel = true; });

  thread->start();
  while (!done) {
    // Until the dialog shows, clicks on the window wait (a press must not
    // start another press); paints, timers and the window's moves go on.
    QCoreApplication::processEvents(
        QEventLoop::WaitForMoreEvents |
        (dialog.isVisible() ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents));
  }
  thread->wait();
  dialog.hide();
  return probe;
}

bool ServerLetsDown(const ServerProbe& probe) {
  switch (probe.answer) {
    case ServerAnswer::Answered:
    case ServerAnswer::Cancelled:
      return false;
    case ServerAnswer::Silent:
      return true;
    case ServerAnswer::Unreachable:
      break;
  }
  return !IsLocalServer(probe);
}

QString ServerTroubleMessage(const ServerProbe& probe) {
  if (probe.server.empty()) {
    // No server named at all: the print system's own library is missing.
    return QStringLiteral(
        "このコンピュータでは印刷のしくみが使えない状態です。\nいまは印刷できません。");
  }
  const QString server = QString::fromStdString(CleanedForWindow(probe.server));
  if (probe.answer == ServerAnswer::Silent) {
    return QStringLiteral(
               "プリンタを管理しているコンピュータ（印刷サーバー「%1」）が、%2秒待っても"
               "応答しませんでした。\nいまは印刷できません。")
        .arg(server)
        .arg(kPrintServerSeconds);
  }
  return QStringLiteral(
             "プリンタを管理しているコンピュータ（印刷サーバー「%1」）につながりません。"
             "\nいまは印刷できません。")
      .arg(server);
}

}  // namespace torimoa
