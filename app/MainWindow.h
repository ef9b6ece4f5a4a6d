#pragma once

// The main window Form1: the settings, the count buttons, the printer setup
// button and the status mark. Every press runs inside its click event, on this
// thread, from the generator to the last sheet.

#include <QPrinter>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

#include "CountButtons.h"
#include "PrintTarget.h"
#include "Settings.h"
#include "StatusMark.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace torimoa {

class GlyphHolder;
class PictureTile;
class RadioGroup;
class SpinEdit;

struct GlyphTable;

// Makes the target that a press prints onto, over the window's printer,
// drawing from the glyph table. The program prints on the printer itself;
// tests hand in a recording.
using TargetFactory =
    std::function<std::shared_ptr<PrintTarget>(QPrinter& printer, const GlyphTable& glyphs)>;

// The printer the window prints on until the printer setup dialog changes it.
TargetFactory PrinterTargets();

class TForm1 final : public QWidget, public StatusMarkSink {
  Q_OBJECT

 public:
  explicit TForm1(TargetFactory targets = PrinterTargets(), QWidget* parent = nullptr);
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

  QPrinter& printer() { return printer_; }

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
  void CountButtonClick(const CountButton& button);

  TargetFactory targets_;
  QPrinter printer_;
  const GlyphHolder* holder_ = nullptr;
  StatusMark mark_ = StatusMark::Idle;

  SpinEdit* SpinEdit1 = nullptr;
  SpinEdit* SpinEdit2 = nullptr;
  SpinEdit* SpinEdit4 = nullptr;
  SpinEdit* SpinEdit5 = nullptr;
  SpinEdit* SpinEdit6 = nullptr;
  QCheckBox* CheckBox1 = nullptr;
  RadioGroup* RadioGroup1 = nullptr;
  RadioGroup* RadioGroup2 = nullptr;
  QPushButton* BitBtn25 = nullptr;
};

}  // namespace torimoa
