/*
 * Builds what a press of the window prints onto, and the questions asked on its way. The factory
 * from WindowTargets tries three things in order: the file chosen in the printer setup, then the
 * printer if the print service is ready, else an offer to save a PDF instead. ChosenPdfTarget
 * leaves the file open until prepare(), which runs the choosing function, then builds the PDF
 * writer, wrapped in CopiedSheets when there are several copies. The sheet calls pass through
 * sheets() to that writer, so prepare() must succeed before any of them.
 */
#include "RunTargets.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>

#include "CupsQueue.h"
#include "FileSink.h"
#include "PdfTarget.h"
#include "PhraseText.h"
#include "Phrases.h"
#include "PrinterTarget.h"

namespace torimoa {
namespace {

// The save dialog of a run without a printer.
std::optional<QString> AskForPdf(QWidget& window) {
  QFileDialog dialog(&window, QStringLiteral("PDFに保存"), DocumentsFolder(),
                     QStringLiteral("PDFファイル (*.pdf)"));
  dialog.setObjectName(QStringLiteral("SavePdfDialog"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(QStringLiteral("pdf"));
  // The proposed name comes from the current local time, so the list opens on a fresh file.
  dialog.selectFile(DefaultPdfName(QDateTime::currentDateTime()));
  // Cancelling, or accepting with nothing selected, gives nothing, which prepare() reports as
  // Declined.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
    return std::nullopt;
  }
  return dialog.selectedFiles().constFirst();
}

// The file chosen in the printer setup; an existing file is replaced only
// when the user says so.
std::optional<QString> ConfirmFile(const QString& file, QWidget& window) {
  // A new file needs no question.
  if (!QFileInfo::exists(file)) {
    return file;
  }
  QMessageBox box(QMessageBox::Question, QStringLiteral("トリモア"),
                  QStringLiteral("「%1」はもうあります。\n置き換えてよければ「置き換える」を、"
                                 "残しておくときは「キャンセル」を押してください。"
                                 "（別のファイルは「プリンタ設定」で選べます。）")
                      .arg(QDir::toNativeSeparators(file)),
                  QMessageBox::NoButton, &window);
  box.setObjectName(QStringLiteral("ReplaceFileBox"));
  QPushButton* replace = box.addButton(QStringLiteral("置き換える"), QMessageBox::AcceptRole);
  box.addButton(QStringLiteral("キャンセル"), QMessageBox::RejectRole);
  box.exec();
  // Any way out other than 置き換える, closing the box too, keeps the existing file and declines the
  // run.
  if (box.clickedButton() != replace) {
    return std::nullopt;
  }
  return file;
}

// Whether the user takes a PDF when the printer cannot be used; `advice`
// says what would make printing work.
bool SavePdfInstead(const QString& trouble, const QString& advice, QWidget& window) {
  QMessageBox box(QMessageBox::Warning, QStringLiteral("トリモア"),
                  trouble + QStringLiteral("\nかわりにPDFファイルに保存するときは「PDFに保存」を、"
                                           "やめるときは「キャンセル」を押してください。"),
                  QMessageBox::NoButton, &window);
  box.setObjectName(QStringLiteral("PdfInsteadBox"));
  box.setInformativeText(advice);
  QPushButton* save = box.addButton(QStringLiteral("PDFに保存"), QMessageBox::AcceptRole);
  box.addButton(QStringLiteral("キャンセル"), QMessageBox::RejectRole);
  // The save button is the default, so Enter takes the PDF.
  box.setDefaultButton(save);
  box.exec();
  return box.clickedButton() == save;
}

}  // namespace

RunTarget PdfInsteadOfPrinter(const QString& trouble, const QPageSize& paper,
                              const GlyphTable& glyphs, QWidget& window, PdfOffer offer) {
  QString advice;
  switch (offer) {
    case PdfOffer::ServerAway:
      advice = QStringLiteral(
          "ほかの場所（学校など）のプリンタを使う設定のパソコンでは、よくあることです。"
          "そのプリンタのある場所では、いつものように印刷できます。");
      break;
    case PdfOffer::NoPrinterHere:
      advice = QStringLiteral(
          "プリンタをつないで、パソコンのプリンタの設定で追加すると、印刷できるようになります。");
      break;
    case PdfOffer::QueueRefusing:
      advice = QStringLiteral(
          "パソコンのプリンタの設定で、そのプリンタの印刷の受け付けを再開すると、"
          "また印刷できるようになります。");
      break;
  }
  // The questions are only asked in prepare(), so the captured window must outlive the target. The
  // PDF is written with one copy of each sheet, and true marks a file target.
  return {std::make_shared<ChosenPdfTarget>(
              [trouble, advice, &window]() -> std::optional<QString> {
                if (!SavePdfInstead(trouble, advice, window)) {
                  return std::nullopt;
                }
                return AskForPdf(window);
              },
              paper, 1, glyphs),
          true};
}

QString DocumentsFolder() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // mkpath also succeeds on a folder that already exists; only an empty location or a failure
  // falls back to home.
  if (folder.isEmpty() || !QDir().mkpath(folder)) {
    folder = QDir::homePath();
  }
  return folder;
}

bool PrintsToFile(const QPrinter& printer) {
  // PDF output with no file name does not count as a file choice.
  return printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
}

QPageSize PaperOf(const QPrinter& printer) {
  const QPageLayout layout = printer.pageLayout();
  const QPageSize paper =
      layout.pageSize().isValid() ? layout.pageSize() : QPageSize(QPageSize::A4);
  if (layout.orientation() != QPageLayout::Landscape) {
    return paper;
  }
  // For landscape, width and height are swapped in points and the name is kept: A4 at 595×842
  // becomes 842×595.
  return QPageSize(paper.size(QPageSize::Point).transposed(), QPageSize::Point, paper.name());
}

QString DefaultPdfName(const QDateTime& when) {
  const QDate day = when.date();
  const QTime time = when.time();
  return Phrase(PdfFileName(day.year(), day.month(), day.day(), time.hour(), time.minute()));
}

TargetFactory WindowTargets() {
  return [](QPrinter& printer, const GlyphTable& glyphs, QWidget& window) -> RunTarget {
    // The file choice is checked first, so the print service is only probed when a printer is
    // meant.
    if (PrintsToFile(printer)) {
      const QString file = printer.outputFileName();
      return {
          std::make_shared<ChosenPdfTarget>([file, &window] { return ConfirmFile(file, window); },
                                            PaperOf(printer), printer.copyCount(), glyphs),
          true};
    }
    // Any answer other than Ready leads to the PDF offer, with the advice for a computer without a
    // printer.
    if (ProbePrintService() != PrintService::Ready) {
      return PdfInsteadOfPrinter(QString::fromUtf16(kNoPrinterHere), PaperOf(printer), glyphs,
                                 window, PdfOffer::NoPrinterHere);
    }
    return {std::make_shared<PrinterTarget>(printer, glyphs), false};
  };
}

ChosenPdfTarget::ChosenPdfTarget(std::function<std::optional<QString>()> choose,
                                 const QPageSize& paper, int copies, const GlyphTable& glyphs)
    : choose_(std::move(choose)), paper_(paper), copies_(copies), glyphs_(glyphs) {}

std::string ChosenPdfTarget::name() const {
  return QDir::toNativeSeparators(file_).toStdString();
}

PrintTarget& ChosenPdfTarget::sheets() {
  // The cast gives both branches of the conditional one type.
  return copied_ ? static_cast<PrintTarget&>(*copied_) : *pdf_;
}

TargetStatus ChosenPdfTarget::prepare() {
  const std::optional<QString> file = choose_();
  if (!file) {
    return {{}, TargetTrouble::Declined};
  }
  file_ = *file;
  pdf_ = std::make_unique<PdfTarget>(
      std::make_unique<FileSink>(QFile::encodeName(file_).toStdString()), PointsOf(paper_),
      glyphs_);
  // With one copy or fewer, sheets go to the PDF writer directly.
  if (copies_ > 1) {
    copied_ = std::make_unique<CopiedSheets>(*pdf_, copies_);
  }
  // The result is the prepare() of whichever target sheets() now gives.
  return sheets().prepare();
}

PageSize ChosenPdfTarget::pageSize() {
  return sheets().pageSize();
}

TargetStatus ChosenPdfTarget::beginSheet(std::int64_t sheet, std::int64_t sheetCount) {
  return sheets().beginSheet(sheet, sheetCount);
}

SheetCanvas& ChosenPdfTarget::canvas() {
  return sheets().canvas();
}

TargetStatus ChosenPdfTarget::endSheet() {
  return sheets().endSheet();
}

void ChosenPdfTarget::abandon() {
  // Before prepare(), or after a declined choice, no writer exists and there is nothing to
  // abandon.
  if (pdf_) {
    sheets().abandon();
  }
}

}  // namespace torimoa
