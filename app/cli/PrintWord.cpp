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
#include "OffscreenPlatform.h"
#include "OutputFile.h"
#include "PdfTarget.h"
#include "PrintRequest.h"
#include "PrinterTarget.h"
#include "QtRemarks.h"
#include "Words.h"
#include "Workbench.h"

namespace torimoa {
namespace {

constexpr int kRunFailure = 1;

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

std::string KnownPrinters() {
  const QStringList names = QPrinterInfo::availablePrinterNames();
  return names.isEmpty() ? std::string("no printer is installed")
                         : "installed: " + names.join(QStringLiteral(", ")).toStdString();
}

void Say(const std::string& line) {
  std::cerr << "torimoa print: " << line << '\n';
}

void Warn(const std::string& line) {
  Say("warning: " + line);
}

int Fail(const std::string& message) {
  Say(message);
  return kRunFailure;
}

// Before the first sheet: a warning when a sheet would show some problem
// twice. The cursor reshuffles the set on reaching its last row, so a sheet
// is free of repeats only when the set holds more problems than the sheet.
// On a terminal, a line per sheet, so a long run shows that it goes on.
class WordProgress final : public PrintProgress {
 public:
  WordProgress(const PrintRequest& request, const ProblemStore& store, bool terminal)
      : request_(request), store_(store), terminal_(terminal) {}

  void sheetsBegin(std::int64_t /*count*/) override {
    const std::int32_t perSheet = request_.generate.settings.perSheet;
    if (store_.problemCount <= perSheet) {
      Warn("only " + std::to_string(store_.problemCount) +
           " different problems fit these settings, so sheets of " + std::to_string(perSheet) +
           " repeat some; " + EmptySetAdvice(*request_.generate.row) + " for more");
    }
  }

  bool sheetDone(std::int64_t done, std::int64_t count) override {
    if (terminal_) {
      // The answer key's pages follow the sheets.
      const std::int64_t sheets = request_.generate.settings.sheets;
      if (done <= sheets) {
        Say("sheet " + std::to_string(done) + " of " + std::to_string(sheets) + " done");
      } else {
        Say("answer key page " + std::to_string(done - sheets) + " of " +
            std::to_string(count - sheets) + " done");
      }
    }
    return true;
  }

 private:
  const PrintRequest& request_;
  const ProblemStore& store_;
  bool terminal_;
};

// Chooses the printer: the one named, or the print system's default. An
// error message when there is none to choose.
std::optional<std::string> ChoosePrinter(const PrintRequest& request, QPrinter& printer) {
  QString name;
  if (request.printer) {
    name = QString::fromStdString(*request.printer);
    if (QPrinterInfo::printerInfo(name).isNull()) {
      return "no printer named " + Quoted(*request.printer) + " (" + KnownPrinters() + ")";
    }
  } else {
    const QPrinterInfo fallback = QPrinterInfo::defaultPrinter();
    if (fallback.isNull()) {
      if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        return std::string("no printer is installed; print into a file with --pdf FILE");
      }
      return "no default printer is set; name one with --printer (" + KnownPrinters() + ")";
    }
    name = fallback.printerName();
  }
  printer.setPrinterName(name);
  if (printer.printerName() != name || printer.outputFormat() != QPrinter::NativeFormat) {
    return "printer " + Quoted(name.toStdString()) + " cannot be used";
  }
  const QPageSize page(PageSizeId(request.paper));
  if (!printer.setPageSize(page) || !printer.setPageOrientation(QPageLayout::Portrait)) {
    return "printer " + Quoted(name.toStdString()) + " does not take " + page.name().toStdString() +
           " paper";
  }
  return std::nullopt;
}

// The file or the printer, as messages name it.
std::string TargetName(const PrintRequest& request, const std::string& name) {
  if (request.pdf) {
    return FileInMessages(name);
  }
  return "printer " + Quoted(name);
}

// What went out before a printer failed: the sheets that were handed over.
// A file keeps nothing of a failed run, so there is nothing to count.
std::string SheetsSent(const PrintRequest& request, const PrintOutcome& outcome) {
  if (request.pdf) {
    return {};
  }
  std::string sent = "; sheets sent: " + std::to_string(outcome.sheetsPrinted) + " of " +
                     std::to_string(request.generate.settings.sheets);
  if (outcome.keyPages > 0) {
    sent += ", answer key pages sent: " + std::to_string(outcome.keyPagesPrinted) + " of " +
            std::to_string(outcome.keyPages);
  }
  return sent;
}

}  // namespace

int RunPrintWord(std::span<const std::string_view> args) {
  PrintRequest request;
  if (auto error = ParsePrintRequest(args, request)) {
    Say(*error);
    return kUsageError;
  }
  for (const std::string& warning : request.warnings) {
    Warn(warning);
  }
  if (request.pdf == OutputFile::kStandardOutput && isatty(STDOUT_FILENO) == 1) {
    return Fail("standard output is a terminal; send the PDF into a file or a pipe");
  }

  qInstallMessageHandler(KeepQtRemarksOffTheTerminal<Word::Print>);
  Workbench workbench;
  workbench.setFixedSeed(request.generate.seed);
  const GlyphTable& glyphs = workbench.glyphs();

  // A PDF is written by the engine alone; only a printer needs the
  // application object (and with it the font system, which a PDF of glyph
  // strokes has no use for).
  int argc = 1;
  char programName[] = "torimoa";
  char* argv[] = {programName, nullptr};
  std::unique_ptr<QGuiApplication> app;
  std::unique_ptr<QPrinter> printer;
  std::unique_ptr<PrintTarget> target;
  if (request.pdf) {
    target =
        std::make_unique<PdfTarget>(*request.pdf, QPageSize(PageSizeId(request.paper)), glyphs);
  } else {
    UseOffscreenPlatformUnlessChosen();
    app = std::make_unique<QGuiApplication>(argc, argv);
    printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (auto error = ChoosePrinter(request, *printer)) {
      return Fail(*error);
    }
    target = std::make_unique<PrinterTarget>(*printer, glyphs);
  }

  WordProgress progress(request, workbench.store(), isatty(STDERR_FILENO) == 1);
  const PrintOutcome outcome =
      workbench.press(*request.generate.row, request.generate.settings, *target, &progress);

  switch (outcome.result) {
    case PrintResult::Printed:
    case PrintResult::NoSheets:
    case PrintResult::Stopped:
      if (outcome.notice == TargetNotice::QueueStopped) {
        const std::int64_t jobs = outcome.sheetsPrinted + outcome.keyPagesPrinted;
        Warn(TargetName(request, outcome.printer) + " is stopped: " +
             (jobs == 1 ? std::string("its job waits")
                        : "its " + std::to_string(jobs) + " jobs wait") +
             " in the queue until it is resumed");
      }
      return 0;
    case PrintResult::EmptySet:
      return Fail("no problem fits these settings; " + EmptySetAdvice(*request.generate.row) +
                  " and try again");
    case PrintResult::Declined:
    case PrintResult::PrinterFailed:
      if (outcome.printer.empty()) {
        return Fail(outcome.reason + SheetsSent(request, outcome));
      }
      return Fail(TargetName(request, outcome.printer) + ": " + outcome.reason +
                  SheetsSent(request, outcome));
  }
  return kRunFailure;
}

}  // namespace torimoa
