#pragma once

// The sheets of a run on screen before any paper is used: its first sheets
// (at most the engine's kMostPreviewSheets) and the answer key's pages for
// them, with the engine's words for what is shown. "印刷" prints the whole
// run (the dialog's result is then Accepted), "閉じる" prints nothing.

#include <QDialog>

#include <cstdint>
#include <functional>

#include "Workbench.h"

class QLabel;
class QPrinter;
class QPrintPreviewWidget;

namespace torimoa {

class PreviewDialog final : public QDialog {
  Q_OBJECT

 public:
  // Pages are drawn on demand by `drawPages`, onto the printer it is given,
  // a page per sheet and then the key's pages: `shown`, of the whole `run`.
  // The printer is the window's.
  // `setNumber` is the set's seed, shown small below the buttons so that a
  // teacher can give it again (torimoa print --seed).
  PreviewDialog(QPrinter& printer, RunPages shown, RunPages run, std::uint64_t setNumber,
                std::function<void(QPrinter&)> drawPages, QWidget* parent);

  QPrintPreviewWidget* pages() const { return pages_; }

 private:
  QPrintPreviewWidget* pages_ = nullptr;
};

}  // namespace torimoa
