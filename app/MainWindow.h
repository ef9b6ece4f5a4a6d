#pragma once

// The main window Form1: the settings, the count buttons, the printer setup
// button and the status mark. Every press runs inside its click event, on this
// thread, from the generator to the last sheet; between sheets a long run
// shows its progress and can be stopped.

#include <QPrinter>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

#include "CountButtons.h"
#include "PrintRun.h"
#include "RunTargets.h"
#include "Settings.h"
#include "StatusMark.h"

class QCheckBox;
class QFocusFrame;
class QLabel;
class QPushButton;

namespace torimoa {

class GlyphHolder;
class PictureTile;
class RadioGroup;
class SpinEdit;
class WindowStyle;

class TForm1 final : public QWidget, public StatusMarkSink {
  Q_OBJECT

 public:
  explicit TForm1(TargetFactory targets = WindowTargets(), QWidget* parent = nullptr);
  ~TForm1() override;
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;

  // Form2, the glyph holder, is created after this window. Every press fills
  // the glyph table from it; the picture tiles are drawn from its pictures as
  // soon as it is given.
  void setGlyphHolder(const GlyphHolder* holder);

  // The controls as a generator or printer sees them now.
  Settings readSettings() const;

  StatusMark statusMark() const { return mark_; }
  void setStatusMark(StatusMark mark) override;

  // The printer the window prints on, made when first needed (a press or the
  // printer setup): asking the print system for it takes a while, and the
  // window should appear at once.
  QPrinter& printer();

  // The printer setup dialog: whatever the user confirms applies to later
  // runs; cancelling changes nothing.
  Q_SLOT void BitBtn25Click();

 signals:
  // After the mark has been repainted on the screen.
  void statusMarkChanged(torimoa::StatusMark mark);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void FormCreate();
  void createLabels();
  void createSettings();
  void createTiles();
  void createButtons();
  void setTabOrder();
  void followFocus(QWidget* now);
  void CountButtonClick(const CountButton& button);
  // The set (made first when `generate`) onto the destination; `toFile`
  // tells whether it went into a file.
  PrintOutcome printSet(const GeneratorRow& row, const Settings& settings, bool generate,
                        bool& toFile);
  // The set just made in a preview first; printed only when the user says so.
  PrintOutcome previewThenPrint(const GeneratorRow& row, const Settings& settings, bool& toFile);
  void report(const PrintOutcome& outcome, const GeneratorRow& row, const Settings& settings,
              bool toFile);

  TargetFactory targets_;
  std::unique_ptr<QPrinter> printer_;
  const GlyphHolder* holder_ = nullptr;
  StatusMark mark_ = StatusMark::Idle;
  WindowStyle* style_ = nullptr;
  QFocusFrame* focusFrame_ = nullptr;
  QMetaObject::Connection followFocus_;

  SpinEdit* SpinEdit1 = nullptr;
  SpinEdit* SpinEdit2 = nullptr;
  SpinEdit* SpinEdit4 = nullptr;
  SpinEdit* SpinEdit5 = nullptr;
  SpinEdit* SpinEdit6 = nullptr;
  QCheckBox* CheckBox1 = nullptr;
  QCheckBox* CheckBox2 = nullptr;
  RadioGroup* RadioGroup1 = nullptr;
  RadioGroup* RadioGroup2 = nullptr;
  QPushButton* BitBtn25 = nullptr;
  std::array<QPushButton*, kCountButtons.size()> countButtons_{};
};

}  // namespace torimoa
