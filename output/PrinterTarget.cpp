#include "PrinterTarget.h"

#include <QPrintEngine>
#include <QPrinter>
#include <QPrinterInfo>

#include "CupsQueue.h"
#include "Phrases.h"

namespace torimoa {
namespace {

// The Qt CUPS print engine's property with the job's CUPS options, as
// (name, value) pairs in one list. Qt keeps the key in a private header; it
// has been this value since Qt 5.
constexpr auto kCupsOptions = static_cast<QPrintEngine::PrintEnginePropertyKey>(0xfe00);

}  // namespace

PrinterTarget::PrinterTarget(QPrinter& printer, const GlyphTable& table)
    : printer_(printer), table_(table) {}

PrinterTarget::~PrinterTarget() {
  abandon();
}

std::string PrinterTarget::name() const {
  return printer_.printerName().toStdString();
}

TargetStatus PrinterTarget::prepare() {
  printer_.setResolution(kSheetDotsPerInch);
  if (!printer_.outputFileName().isEmpty()) {
    return {"the printer is set to write a file, not to print", TargetTrouble::Other};
  }
  const QString queue = printer_.printerName();
  if (printer_.outputFormat() != QPrinter::NativeFormat || queue.isEmpty()) {
    if (ProbePrintService() == PrintService::Unreachable) {
      return {"the print server cannot be reached", TargetTrouble::NoPrintService};
    }
    return {"no printer is installed", TargetTrouble::NoPrinter};
  }
  QueueStatus asked = AskQueue(queue.toStdString());
  queueStopped_ = asked.stopped;
  return std::move(asked.status);
}

PageSize PrinterTarget::pageSize() {
  return {printer_.width(), printer_.height()};
}

TargetStatus PrinterTarget::beginSheet(std::int64_t sheet, std::int64_t sheetCount) {
  if (painter_.isActive()) {
    abandon();
  }
  // The queue's state after every sheet: a queue stopped or closed during
  // the run is noticed before the next sheet goes out.
  if (sheet > 1) {
    QueueStatus asked = AskQueueBetweenSheets(printer_.printerName().toStdString());
    if (!asked.status.ok()) {
      return std::move(asked.status);
    }
    queueStopped_ = queueStopped_ || asked.stopped;
  }
  jobTitle_ = JobTitle(titles_.run, sheet, sheetCount, titles_.sheets);
  printer_.setDocName(QString::fromStdString(jobTitle_));
  if (!painter_.begin(&printer_)) {
    return {"the print job could not be started"};
  }
  canvas_.emplace(painter_, table_);
  return {};
}

SheetCanvas& PrinterTarget::canvas() {
  return *canvas_;
}

TargetStatus PrinterTarget::endSheet() {
  canvas_.reset();
  if (!painter_.end()) {
    return {"the print job could not be finished"};
  }
  const std::string queue = printer_.printerName().toStdString();
  TargetStatus submitted = LastSubmissionError(queue);
  if (submitted.ok()) {
    rememberJob(queue);
  }
  return submitted;
}

void PrinterTarget::rememberJob(const std::string& queue) {
  const int previous = jobs_.empty() ? 0 : jobs_.back();
  if (const std::optional<int> id = FindSubmittedJob(queue, jobTitle_, previous)) {
    jobs_.push_back(*id);
  }
}

JobWithdrawal PrinterTarget::withdrawHeldJobs() {
  return WithdrawHeldJobs(name(), jobs_);
}

std::vector<std::string> PrinterTarget::stateReasons() const {
  return QueueStateReasons(name());
}

void PrinterTarget::abandon() {
  canvas_.reset();
  if (!painter_.isActive()) {
    return;
  }
  // A QPrinter job cannot be aborted once painting has begun: ending it is the
  // only way to close it, and ending hands it over. So the job goes over held
  // (it never prints) and is cancelled at once.
  QPrintEngine* engine = printer_.printEngine();
  const QStringList options = engine->property(kCupsOptions).toStringList();
  QStringList held;
  for (qsizetype i = 0; i + 1 < options.size(); i += 2) {
    if (options[i] != QStringLiteral("job-hold-until")) {
      held << options[i] << options[i + 1];
    }
  }
  held << QStringLiteral("job-hold-until") << QStringLiteral("indefinite");
  engine->setProperty(kCupsOptions, held);
  painter_.end();
  engine->setProperty(kCupsOptions, options);
  CancelHeldJob(printer_.printerName().toStdString(), jobTitle_);
}

}  // namespace torimoa
