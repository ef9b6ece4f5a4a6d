#pragma once

// A long run's progress in the window: a modal dialog titled "印刷中" that
// appears once the sheets have been going for half a second, "n / N 枚", and
// "キャンセル" (or Escape), which stops the run before its next sheet. The clock
// starts when the target is ready, so the time a user spends in a save dialog
// does not count.

#include <QProgressDialog>
#include <QWidget>

#include <memory>

#include "PrintOutcome.h"

namespace torimoa {

class RunProgress final : public PrintProgress {
 public:
  // `sheets`: the pupils' sheets of the run; the pages past them are the
  // answer key's, and the text names both ("17 / 35 枚（プリント30枚と答えの紙5枚）").
  RunProgress(QWidget* window, std::int64_t sheets) : window_(window), sheets_(sheets) {}

  void sheetsBegin(std::int64_t count) override;
  bool sheetDone(std::int64_t done, std::int64_t count) override;

  static constexpr int kShowAfterMs = 500;

 private:
  QString text(std::int64_t done, std::int64_t count) const;

  QWidget* window_;
  std::int64_t sheets_;
  std::unique_ptr<QProgressDialog> dialog_;
};

}  // namespace torimoa
