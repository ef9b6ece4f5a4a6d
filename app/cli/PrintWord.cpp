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
#include "FileSink.h"
#include "ForeignText.h"
#include "Interrupts.h"
#include "OffscreenPlatform.h"
#include "OutputFile.h"
#include "PdfTarget.h"
#include "PrintRequest.h"
#include "PrintServer.h"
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
    case PaperSize::B4:
      return QPageSize::JisB4;
    case PaperSize::A5:
      return QPageSize::A5;
    case PaperSize::Letter:
      return QPageSize::Letter;
    case PaperSize::Legal:
      return QPageSize::Legal;
  }
  return QPageSize::A4;
}

// The queues as the print server names them; names are the server's text,
// so each is quoted with its control characters escaped.
std::string KnownPrinters() {
  const QStringList names = QPrinterInfo::availablePrinterNames();
  if (names.isEmpty()) {
    return "no printer is installed";
  }
  std::string list = "installed: ";
  for (qsizetype i = 0; i < names.size(); ++i) {
    list += (i > 0 ? ", " : "") + Quoted(names[i].toStdString());
  }
  return list;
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
// twice. On a terminal, a line per sheet, so a long run shows that it goes
// on.
class WordProgress final : public PrintProgress {
 public:
  WordProgress(const PrintRequest& request, const Workbench& workbench, bool terminal)
      : request_(request), workbench_(workbench), terminal_(terminal) {}

  void sheetsBegin(std::int64_t /*count*/) override {
    const std::int32_t perSheet = request_.press.settings.perSheet;
    const std::int32_t problems = workbench_.problemCount();
    if (SheetsRepeatProblems(problems, perSheet)) {
      Warn("only " + std::to_string(problems) +
           " different problems fit these settings, so sheets of " + std::to_string(perSheet) +
           " repeat some; " + WideningAdvice(request_.press.generatorRow()) + " for more");
    }
  }

  bool sheetDone(std::int64_t done, std::int64_t count) override {
    if (terminal_) {
      // The answer key's pages follow the sheets.
      const std::int64_t sheets = request_.press.settings.sheets;
      if (done <= sheets) {
        Say("sheet " + std::to_string(done) + " of " + std::to_string(sheets) + " done");
      } else {
        Say("answer key page " + std::to_string(done - sheets) + " of " +
            std::to_string(count - sheets) + " done");
      }
    }
    // A signal stops the run here, between two sheets.
    return Interrupts::caught() == 0;
  }

 private:
  const PrintRequest& request_;
  const Workbench& workbench_;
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
  if (!printer.setPageSize(page) ||
      !printer.setPageOrientation(request.landscape ? QPageLayout::Landscape
                                                    : QPageLayout::Portrait)) {
    return "printer " + Quoted(name.toStdString()) + " does not take " + page.name().toStdString() +
           " paper";
  }
  return std::nullopt;
}

// The one line of a run stopped by a signal, and its exit status.
// `withdrawn`: the jobs of the run a printer still held and gave back.
int Interrupted(const PrintRequest& request, std::int64_t sheetsDone,
                const JobWithdrawal* withdrawn = nullptr) {
  const int signal = Interrupts::caught();
  const std::string sheets = std::to_string(request.press.settings.sheets);
  if (request.pdf) {
    Say("stopped by " + Interrupts::name(signal) + " after sheet " + std::to_string(sheetsDone) +
        " of " + sheets + "; " + FileInMessages(*request.pdf) + " was not written");
  } else if (withdrawn != nullptr) {
    Say("stopped by " + Interrupts::name(signal) + "; sheets sent: " + std::to_string(sheetsDone) +
        " of " + sheets + ", of which " + std::to_string(withdrawn->withdrawn) +
        " still waiting were cancelled and " + std::to_string(withdrawn->printing) +
        " printed or are printing");
  } else {
    Say("stopped by " + Interrupts::name(signal) + "; sheets sent: " + std::to_string(sheetsDone) +
        " of " + sheets);
  }
  return Interrupts::exitStatus(signal);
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
                     std::to_string(request.press.settings.sheets);
  if (outcome.keyPages > 0) {
    sent += ", answer key pages sent: " + std::to_string(outcome.keyPagesPrinted) + " of " +
            std::to_string(outcome.keyPages);
  }
  return sent;
}

// After a printer run was stopped: the jobs the queue still held are
// withdrawn; the line says what prints all the same.
void SayWithdrawn(const JobWithdrawal& jobs, std::int64_t sheets) {
  Say("stopped: " + std::to_string(jobs.printing) + " of " + std::to_string(sheets) +
      " sheets printed or printing; " + std::to_string(jobs.withdrawn) + " waiting jobs cancelled");
}

}  // namespace

int RunPrintWord(std::span<const std::string_view> args) {
  // From the start: a signal that comes before the first sheet still ends
  // the run by the same road.
  const Interrupts interrupts;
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
    // Landscape is the portrait page turned: its sides in points swapped.
    PageSize points = PointsOf(QPageSize(PageSizeId(request.paper)));
    if (request.landscape) {
      points = {points.height, points.width};
    }
    target = std::make_unique<PdfTarget>(std::make_unique<FileSink>(*request.pdf), points, glyphs);
  } else {
    // Qt's printer support would wait minutes for a print server that takes
    // the connection and never answers; ask first, within a bound.
    const ServerProbe server = ProbePrintServer(&Interrupts::flag());
    if (Interrupts::caught() != 0) {
      return Interrupted(request, 0);
    }
    if (server.answer != ServerAnswer::Answered) {
      return Fail(EscapedForTerminal(ServerTrouble(server)) +
                  "; print into a file with --pdf FILE");
    }
    UseOffscreenPlatformUnlessChosen();
    app = std::make_unique<QGuiApplication>(argc, argv);
    printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (auto error = ChoosePrinter(request, *printer)) {
      return Fail(*error);
    }
    target = std::make_unique<PrinterTarget>(*printer, glyphs);
  }
  // The print queue's jobs, when the sheets go to a printer.
  PrinterJobs* jobs = target->printerJobs();

  if (Interrupts::caught() != 0) {
    return Interrupted(request, 0);
  }
  WordProgress progress(request, workbench, isatty(STDERR_FILENO) == 1);
  const PrintOutcome outcome = workbench.press(request.press, *target, &progress);
  if (outcome.result == PrintResult::Stopped && Interrupts::caught() != 0) {
    if (jobs != nullptr) {
      // The sheets still waiting in the queue go back: stopping means no more paper.
      const JobWithdrawal withdrawn = jobs->withdrawHeldJobs();
      return Interrupted(request, outcome.sheetsPrinted, &withdrawn);
    }
    return Interrupted(request, outcome.sheetsPrinted);
  }

  if (outcome.result == PrintResult::Stopped && jobs != nullptr) {
    SayWithdrawn(jobs->withdrawHeldJobs(), request.press.settings.sheets);
  }
  switch (outcome.result) {
    case PrintResult::Printed:
    case PrintResult::NoSheets:
    case PrintResult::Stopped:
      if (outcome.notice == TargetNotice::QueueStopped) {
        const std::int64_t waiting = outcome.sheetsPrinted + outcome.keyPagesPrinted;
        Warn(TargetName(request, outcome.printer) + " is stopped: " +
             (waiting == 1 ? std::string("its job waits")
                           : "its " + std::to_string(waiting) + " jobs wait") +
             " in the queue until it is resumed");
      }
      return 0;
    case PrintResult::EmptySet:
      return Fail("no problem fits these settings; " +
                  WideningAdvice(request.press.generatorRow()) + " and try again");
    case PrintResult::Declined:
    case PrintResult::PrinterFailed:
      // The reason may hold the print server's own words.
      if (outcome.printer.empty()) {
        return Fail(EscapedForTerminal(outcome.reason) + SheetsSent(request, outcome));
      }
      return Fail(TargetName(request, outcome.printer) + ": " + EscapedForTerminal(outcome.reason) +
                  SheetsSent(request, outcome));
  }
  return kRunFailure;
}

}  // namespace torimoa
