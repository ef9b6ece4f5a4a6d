#pragma once

// プリンタ設定: the printer (every queue by its description, the default
// first, then 「PDFファイルに保存」), the paper its queue offers, 縦 or 横, and
// 印刷部数, all in Japanese. It opens on what the next run will do and
// changes nothing until OK.

#include <QDialog>
#include <QPageLayout>
#include <QPageSize>
#include <QString>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QWidget;

namespace torimoa {

// What the printer setup chooses for the runs that follow.
struct PrinterChoice {
  QString printer;  // the queue; empty when the sheets go into a PDF file
  QString file;     // the PDF file, when `printer` is empty
  QPageSize paper{QPageSize::A4};
  QPageLayout::Orientation orientation = QPageLayout::Portrait;
  int copies = 1;
  bool toFile() const { return printer.isEmpty(); }
};

// The choice a printer holds now, and the printer set to a choice.
PrinterChoice ChoiceOf(const QPrinter& printer);
void ApplyChoice(const PrinterChoice& choice, QPrinter& printer);

// The paper of a PDF file: the sizes a school prints on.
QList<QPageSize> PdfPaperSizes();

// A paper's name as a teacher knows it, with its size: "B5（182×257mm）".
QString PaperLabel(const QPageSize& paper);

class PrinterSetupDialog final : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kMostCopies = 99;

  PrinterSetupDialog(const PrinterChoice& current, QWidget* parent);

  // What the dialog shows now (after OK: what the user chose).
  PrinterChoice choice() const;
  // The PDF file the dialog proposed (in the documents folder, named for
  // the time it opened): a choice of it is the program's, not the user's.
  const QString& proposedFile() const { return proposed_; }

 private:
  void showPrinter(int index);
  // The queue's papers into the list: the common ones, or all of them.
  void fillPapers();
  void showFile(const QString& file);
  void chooseFile();

  QComboBox* printers_ = nullptr;
  QComboBox* papers_ = nullptr;
  QRadioButton* portrait_ = nullptr;
  QRadioButton* landscape_ = nullptr;
  QSpinBox* copies_ = nullptr;
  QWidget* fileRow_ = nullptr;
  QLineEdit* file_ = nullptr;
  QLabel* fileNote_ = nullptr;
  // The paper chosen last, kept across printers that offer it.
  QPageSize wantedPaper_;
  QString proposed_;
  bool allPapers_ = false;
};

}  // namespace torimoa
