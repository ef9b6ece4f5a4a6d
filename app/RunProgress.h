#pragma once

// A long run's progress in the window: a modal dialog titled "印刷中" that
// appears once the run has gone on for half a second, "n / N 枚", and
// "キャンセル" (or Escape), which stops the run before its next sheet.

#include <QProgressDialog>

#include "PrintRun.h"

namespace torimoa {

class RunProgress final : public PrintProgress {
 public:
  // Starts the clock: make it when the press begins.
  explicit RunProgress(QWidget* window);

  bool sheetDone(std::int64_t done, std::int64_t count) override;

  QProgressDialog& dialog() { return dialog_; }

  static constexpr int kShowAfterMs = 500;

 private:
  QProgressDialog dialog_;
};

}  // namespace torimoa
