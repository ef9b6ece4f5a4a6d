#pragma once

// Where a press of the window prints: the printer chosen with プリンタ設定 (the
// system's default until then), a PDF file chosen there, or, when there is no
// printer to print on, a PDF file the user names in a save dialog. A file
// holds all the sheets of the run, a page per sheet, written by our own PDF
// writer.

#include <QPageSize>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

#include "CopiedSheets.h"
#include "GlyphTable.h"
#include "PdfTarget.h"
#include "PrintTarget.h"

class QDateTime;
class QPrinter;
class QWidget;

namespace torimoa {

struct RunTarget {
  std::shared_ptr<PrintTarget> target;
  bool toFile = false;  // the target's name() is then the file
};

// What the window prints onto for a press: decided at the press.
using TargetFactory =
    std::function<RunTarget(QPrinter& printer, const GlyphTable& glyphs, QWidget& window)>;

// The program's own: the printer, the file chosen in the printer setup, or a
// save dialog when no print queue is installed or no print server answers.
TargetFactory WindowTargets();

// A press while the print server does not answer (or cannot be reached over
// the network): when the run starts, a message says so and offers to save the
// sheets as a PDF instead; yes leads to the same save dialog as a machine
// without a printer, no prints nothing and says nothing more.
// Why the printer cannot be used, for the advice under the offer.
enum class PdfOffer {
  ServerAway,     // a print server elsewhere (a school's) cannot be reached
  NoPrinterHere,  // this computer has no print service or no printer set up
  QueueRefusing,  // the printer takes no jobs now
};
// What the offer says when this computer has no printer to use.
inline constexpr char16_t kNoPrinterHere[] =
    u"このパソコンには、使えるプリンタがまだ設定されていません。";
RunTarget PdfInsteadOfPrinter(const QString& trouble, const QPageSize& paper,
                              const GlyphTable& glyphs, QWidget& window,
                              PdfOffer offer = PdfOffer::ServerAway);

// Whether the printer setup chose a PDF file rather than a printer.
bool PrintsToFile(const QPrinter& printer);

// The printer's paper, turned as its orientation says, for a PDF page.
QPageSize PaperOf(const QPrinter& printer);

// The documents folder, made if it is missing; the home folder if that fails.
QString DocumentsFolder();

// The name a new PDF gets at that local time (the engine's pattern:
// トリモア-YYYYMMDD-HHMM.pdf).
QString DefaultPdfName(const QDateTime& when);

// A PDF file whose name is settled when the run starts, after the set is
// made: `choose` gives the file, or nothing when the user declines (the run
// then prints nothing and says nothing). Each sheet is written `copies` times.
class ChosenPdfTarget final : public PrintTarget {
 public:
  ChosenPdfTarget(std::function<std::optional<QString>()> choose, const QPageSize& paper,
                  int copies, const GlyphTable& glyphs);

  std::string name() const override;
  TargetStatus prepare() override;
  PageSize pageSize() override;
  TargetStatus beginSheet(std::int64_t sheet, std::int64_t sheetCount) override;
  SheetCanvas& canvas() override;
  TargetStatus endSheet() override;
  void abandon() override;

 private:
  PrintTarget& sheets();

  std::function<std::optional<QString>()> choose_;
  QPageSize paper_;
  int copies_;
  const GlyphTable& glyphs_;
  QString file_;
  std::unique_ptr<PdfTarget> pdf_;
  std::unique_ptr<CopiedSheets> copied_;
};

}  // namespace torimoa
