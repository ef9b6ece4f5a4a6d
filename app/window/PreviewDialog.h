#pragma once

// The sheets of a run on screen before any paper is used. It shows at most
// kMostSheets of them and says so when the run has more; "印刷" prints the
// whole run (the dialog's result is then Accepted), "閉じる" prints nothing.

#include <QDialog>

#include <cstdint>
#include <functional>

class QLabel;
class QPrinter;
class QPrintPreviewWidget;

namespace torimoa {

class PreviewDialog final : public QDialog {
  Q_OBJECT

 public:
  // Pages are drawn on demand by `drawPages`, onto the printer it is given,
  // a page per sheet, `shown` sheets. The printer is the window's.
  PreviewDialog(QPrinter& printer, std::int64_t shown, std::int64_t sheetsInRun,
                std::function<void(QPrinter&)> drawPages, QWidget* parent);

  // Drawing 1,000 sheets for a preview would keep the window waiting for
  // seconds; the first sheets show what the run holds.
  static constexpr std::int64_t kMostSheets = 20;

  QPrintPreviewWidget* pages() const { return pages_; }

  // With the answer key on: the last `keyPages` pages shown are the key's
  // pages for the sheets shown, which the text then says.
  void showsAnswerKey(std::int64_t keyPages, bool forAllSheets);

 private:
  QPrintPreviewWidget* pages_ = nullptr;
  QLabel* text_ = nullptr;
};

}  // namespace torimoa
