// torimoa print: generates a set exactly as generate does and prints it
// through the same press as the window, onto a printer or into a PDF.

#include <unistd.h>

#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStringList>

#include <iostream>
#include <memory>

#include "CommandLine.h"
#include "GlyphTable.h"
#include "OffscreenWithoutDisplay.h"
#include "PdfTarget.h"
#include "Press.h"
#include "PrintRequest.h"
#include "PrinterTarget.h"
#include "QtRemarks.h"
#include "Words.h"

namespace torimoa {
namespace {

constexpr int kRunFailure = 1;

// Maps the paper choice to Qt's page size ids; B5 means the JIS size. The final return covers a
// value outside the enum.
QPageSize::PageSizeId PageSizeId(PaperSize paper) {
  switch (paper) {
    case PaperSize::A4:
      return QPageSize::A4;
    case PaperSize::B5:
      return QPageSize::JisB5;
    case PaperSize::A3:
      return QPageSize::A3;
    case PaperSize::Letter:
      return QPageSize::Letter;
    case PaperSize::Legal:
      return QPageSize::Legal;
  }
  return QPageSize::A4;
}

// Lists the installed printer names for error messages, or says that none is installed.
std::string KnownPrinters() {
  const QStringList names = QPrinterInfo::availablePrinterNames();
  return names.isEmpty() ? std::string("no printer is installed")
                         : "installed: " + names.join(QStringLiteral(", ")).toStdString();
}

// A line per sheet on the terminal, so a long run shows that it goes on.
class TerminalProgress final : public PrintProgress {
 public:
  // The count is ignored. Returning true from sheetDone always lets the run go on, so a terminal
  // run prints every sheet.
  void sheetsBegin(std::int64_t /*count*/) override {}
  bool sheetDone(std::int64_t done, std::int64_t count) override {
    std::cerr << "torimoa print: sheet " << done << " of " << count << " done\n";
    return true;
  }
};

int Fail(const std::string& message) {
  std::cerr << "torimoa print: " << message << '\n';
  return kRunFailure;
}

// Chooses the printer: the one named, or the print system's default. An
// error message when there is none to choose.
std::optional<std::string> ChoosePrinter(const PrintRequest& request, QPrinter& printer) {
  QString name;
  if (request.printer) {
    name = QString::fromStdString(*request.printer);
    // A named printer must be known to the print system; the error lists the printers that are
    // installed.
    if (QPrinterInfo::printerInfo(name).isNull()) {
      return "no printer named '" + *request.printer + "' (" + KnownPrinters() + ")";
    }
  } else {
    const QPrinterInfo fallback = QPrinterInfo::defaultPrinter();
    if (fallback.isNull()) {
      // With no default printer, the message depends on the case: none installed points to --pdf,
      // and some installed asks for --printer.
      if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        return std::string("no printer is installed; print into a file with --pdf FILE");
      }
      return "no default printer is set; name one with --printer (" + KnownPrinters() + ")";
    }
    name = fallback.printerName();
  }
  printer.setPrinterName(name);
  // The name and the native output format are both read back, so a printer that QPrinter did not
  // take as asked is rejected before any sheet.
  if (printer.printerName() != name || printer.outputFormat() != QPrinter::NativeFormat) {
    return "printer '" + name.toStdString() + "' cannot be used";
  }
  const QPageSize page(PageSizeId(request.paper));
  // Portrait is always forced. A printer that refuses the page size or the orientation gets an
  // error naming the paper.
  if (!printer.setPageSize(page) || !printer.setPageOrientation(QPageLayout::Portrait)) {
    return "printer '" + name.toStdString() + "' does not take " + page.name().toStdString() +
           " paper";
  }
  return std::nullopt;
}

}  // namespace

int RunPrintWord(std::span<const std::string_view> args) {
  PrintRequest request;
  if (auto error = ParsePrintRequest(args, request)) {
    std::cerr << "torimoa print: " << *error << '\n';
    return kUsageError;
  }

  // The platform choice and the message handler come before QGuiApplication, which picks its
  // platform when it is constructed. The application must exist before any printer query or
  // painting.
  UseOffscreenPlatformWithoutDisplay();
  qInstallMessageHandler(KeepQtRemarksOffTheTerminal<Word::Print>);
  int argc = 1;
  char programName[] = "torimoa";
  char* argv[] = {programName, nullptr};
  const QGuiApplication app(argc, argv);
  const GlyphHolder holder;
  GlyphTable glyphs;
  // The glyph table is filled once from the holder and then lent to whichever target is made.
  Button2Click(glyphs, holder);

  std::unique_ptr<QPrinter> printer;
  std::unique_ptr<PrintTarget> target;
  if (request.pdf) {
    target = std::make_unique<PdfTarget>(QString::fromStdString(*request.pdf),
                                         QPageSize(PageSizeId(request.paper)), glyphs);
  } else {
    // The printer is made only on the printer path. It is declared before target, so it is
    // destroyed after the PrinterTarget that refers to it.
    printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (auto error = ChoosePrinter(request, *printer)) {
      return Fail(*error);
    }
    target = std::make_unique<PrinterTarget>(*printer, glyphs);
  }

  NoStatusMark mark;
  auto& random = ProgramRandom();
  // Seeding here, as GenerateSet does, makes the same set as generate for the same --seed.
  random.setFixedSeed(request.generate.seed);
  TerminalProgress progress;
  // Progress lines go out only when standard error is a terminal; a redirected run prints no
  // per-sheet lines.
  PrintRunContext ctx{
      {TheProblemStore(), random, mark}, *target, isatty(STDERR_FILENO) == 1 ? &progress : nullptr};
  const PrintOutcome outcome = Press(*request.generate.row, request.generate.settings, ctx);

  // Printed, NoSheets and Stopped count as success. An empty set, or a print that failed or was
  // declined, ends with status 1.
  switch (outcome.result) {
    case PrintResult::Printed:
    case PrintResult::NoSheets:
    case PrintResult::Stopped:
      return 0;
    case PrintResult::EmptySet:
      return Fail("no problem fits these settings; " + EmptySetAdvice(*request.generate.row) +
                  " and try again");
    case PrintResult::Declined:
    case PrintResult::PrinterFailed:
      // With no destination name, the reason stands alone. Otherwise a PDF run quotes the name
      // bare, and a printer run prefixes the word "printer".
      if (outcome.printer.empty()) {
        return Fail(outcome.reason);
      }
      return Fail(
          (request.pdf ? "'" + outcome.printer + "': " : "printer '" + outcome.printer + "': ") +
          outcome.reason);
  }
  return kRunFailure;
}

}  // namespace torimoa
