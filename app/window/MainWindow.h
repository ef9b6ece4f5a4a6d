#pragma once

// The main window: the settings, the count buttons, the printer setup button
// and the status mark, over the workbench that holds the set. Every press
// runs inside its click event, on this thread, from the generator to the last
// sheet; between sheets a long run shows its progress and can be stopped.

#include <QDateTime>
#include <QPrinter>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "CountButtons.h"
#include "KeptSettings.h"
#include "PressMessage.h"
#include "PressRequest.h"
#include "PrintOutcome.h"
#include "PrintServer.h"
#include "RunTargets.h"
#include "Settings.h"
#include "StatusMark.h"
#include "Workbench.h"

class QCheckBox;
class QFocusFrame;
class QLabel;
class QPushButton;

namespace torimoa {

class PictureTile;
class RadioGroup;
class SpinEdit;
class WindowStyle;

// The window's caption: "トリモア　ver1.0　2026.12.17" for version 1.0 released
// on 2026-12-17 (the date as YYYY-MM-DD).
QString WindowCaption(std::string_view version, std::string_view isoDate);

class MainWindow final : public QWidget, public StatusMarkSink {
  Q_OBJECT

 public:
  explicit MainWindow(TargetFactory targets = WindowTargets(), QWidget* parent = nullptr);
  ~MainWindow() override;
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  // The set of the last press and what made it.
  Workbench& workbench() { return workbench_; }

  // The controls as a generator or printer sees them now; the count is the
  // one pressed last.
  Settings readSettings() const;

  // What a press of `button` asks of the engine: the settings as the
  // controls hold them, the button's row and count, the preview's sheets.
  PressRequest requestFor(const CountButton& button) const;

  // Every press makes the set of this seed (tests); none: a new set each time.
  void setSeed(std::optional<std::uint64_t> seed) { seed_ = seed; }
  // The time a press names a new PDF for (tests); the clock otherwise.
  void setClock(std::function<QDateTime()> now) { now_ = std::move(now); }

  // The last press, with the number of the set it made: 「同じ問題でもう一度」
  // prints it again, and its link makes the same sheets anywhere.
  const std::optional<PressRequest>& lastPress() const { return lastPress_; }
  // The browser page's address with the last press as its query; empty
  // before the first press.
  QString linkOfLastPress() const;

  // 「同じ問題でもう一度」: the last press again, the same settings and set
  // (whatever the fields hold now); whether to preview is asked of the box.
  Q_SLOT void pressAgain();
  // 「このプリントのリンクをコピー」: the link onto the clipboard, and shown.
  Q_SLOT void copyLink();
  // 「最初の設定にもどす」: every setting and the printer setup as at the
  // first start; the last press stays.
  Q_SLOT void resetSettings();

  StatusMark statusMark() const { return mark_; }
  void setStatusMark(StatusMark mark) override;

  // The printer the window prints on, made when first needed (a press or the
  // printer setup): asking the print system for it takes a while, and the
  // window should appear at once.
  QPrinter& printer();

  // The printer setup dialog: whatever the user confirms applies to later
  // runs; cancelling changes nothing.
  Q_SLOT void openPrinterSetup();

 signals:
  // After the mark has been repainted on the screen.
  void statusMarkChanged(torimoa::StatusMark mark);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void createLabels();
  void createSettings();
  void createTiles();
  void createButtons();
  void setTabOrder();
  void followFocus(QWidget* now);
  void pressCountButton(const CountButton& button);
  // One press of a request: generate, ask the print server, preview, print.
  void runPress(const PressRequest& request);
  void showSettings(const Settings& settings, bool previewFirst);
  void restoreKept();
  // A PDF name the program proposed, made the time of this press.
  void freshenProposedPdfName();
  // What the window keeps, written; says so once when it cannot be.
  void keep();
  // What a run reported, and whether it went into a file (named by the
  // outcome's printer).
  struct WindowRun {
    PrintOutcome outcome;
    bool toFile = false;
    PrinterNews news;  // what a printer said besides
  };
  // The set onto the destination of this press; when the print server lets
  // the press down, onto a PDF the user is offered instead.
  WindowRun printSheets(const PressRequest& request, const std::optional<ServerProbe>& server);
  // Whether the print server has to be asked before the press goes on: not
  // when the printer setup chose a file.
  bool pressNeedsServer() const;
  // The set just made, in a preview; whether the user chose to print it.
  bool previewAccepted(const PressRequest& request);
  void report(const WindowRun& run, const PressRequest& request);

  Workbench workbench_{*this};
  TargetFactory targets_;
  std::unique_ptr<QPrinter> printer_;
  StatusMark mark_ = StatusMark::Idle;
  WindowStyle* style_ = nullptr;
  QFocusFrame* focusFrame_ = nullptr;
  QMetaObject::Connection followFocus_;

  // The count of the button pressed last.
  std::int32_t perSheet_ = Settings{}.perSheet;
  std::optional<std::uint64_t> seed_;
  std::optional<PressRequest> lastPress_;
  KeptSettings kept_;
  // The printer setup's choice of an earlier start, applied when the printer
  // is first made.
  std::optional<KeptPrinter> keptPrinter_;
  bool keepFailed_ = false;
  // The PDF file of the printer setup is a name the program proposed
  // (トリモア-<date>-<time>.pdf): each press gets a new one of its time, in
  // the same folder. A name the user typed or chose stays.
  bool pdfNameProposed_ = false;
  std::function<QDateTime()> now_ = &QDateTime::currentDateTime;

  SpinEdit* sheetCount_ = nullptr;
  SpinEdit* maxDenominator_ = nullptr;
  SpinEdit* maxWhole_ = nullptr;
  SpinEdit* maxInteger_ = nullptr;
  QCheckBox* withAnswers_ = nullptr;
  QCheckBox* answerKey_ = nullptr;
  QCheckBox* previewFirst_ = nullptr;
  RadioGroup* mulDivPlaces_ = nullptr;
  RadioGroup* addSubPlaces_ = nullptr;
  RadioGroup* addSubDigits_ = nullptr;
  QPushButton* printerSetup_ = nullptr;
  QPushButton* sameSetAgain_ = nullptr;
  QPushButton* copyLink_ = nullptr;
  QPushButton* resetSettings_ = nullptr;
  std::array<QPushButton*, kCountButtons.size()> countButtons_{};
};

}  // namespace torimoa
