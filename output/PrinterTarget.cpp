#include "PrinterTarget.h"

#include <QDir>
#include <QFileInfo>
#include <QPrintEngine>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>

#include "CupsQueue.h"

namespace torimoa {
namespace {

constexpr int kResolution = 600;  // dots per inch

// The Qt CUPS print engine's property with the job's CUPS options, as
// (name, value) pairs in one list. Qt keeps the key in a private header; it
// has been this value since Qt 5.
constexpr auto kCupsOptions = static_cast<QPrintEngine::PrintEnginePropertyKey>(0xfe00);

// Why a file cannot be written there, or empty when it can. Writes nothing
// that stays behind: a probe file in the same folder, removed at once.
QString FileRefusal(const QString& fileName) {
  const QFileInfo info(fileName);
  if (info.isDir()) {
    return QStringLiteral("it is a folder");
  }
  if (info.exists() && !info.isWritable()) {
    return QStringLiteral("the file is not writable");
  }
  QTemporaryFile probe(info.absolutePath() + QStringLiteral("/.torimoa-XXXXXX"));
  if (!probe.open()) {
    return probe.errorString();
  }
  return {};
}

}  // namespace

PrinterTarget::PrinterTarget(QPrinter& printer, const GlyphTable& table)
    : printer_(printer), table_(table), fileName_(printer.outputFileName()) {}

PrinterTarget::~PrinterTarget() {
  abandon();
}

std::string PrinterTarget::name() const {
  return (toFile() ? fileName_ : printer_.printerName()).toStdString();
}

QString PrinterTarget::SheetFileName(const QString& fileName, std::int64_t sheet) {
  QString base = fileName;
  if (base.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
    base.chop(4);
  }
  return base + QLatin1Char('-') + QString::number(sheet) + QStringLiteral(".pdf");
}

TargetStatus PrinterTarget::prepare() {
  fileName_ = printer_.outputFileName();
  printer_.setResolution(kResolution);
  if (toFile()) {
    const QString refusal = FileRefusal(fileName_);
    if (!refusal.isEmpty()) {
      return {"cannot be written (" + refusal.toStdString() + ")", TargetTrouble::Other};
    }
    return {};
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
  jobTitle_ = QStringLiteral("torimoa sheet %1 of %2").arg(sheet).arg(sheetCount);
  printer_.setDocName(jobTitle_);
  sheetFile_.clear();
  if (toFile()) {
    sheetFile_ = sheetCount > 1 ? SheetFileName(fileName_, sheet) : fileName_;
    printer_.setOutputFileName(sheetFile_);
  }
  if (!painter_.begin(&printer_)) {
    std::string reason = "the print job could not be started";
    if (toFile()) {
      reason = sheetFile_.toStdString() + " cannot be written";
      const QString refusal = FileRefusal(sheetFile_);
      if (!refusal.isEmpty()) {
        reason += " (" + refusal.toStdString() + ")";
      }
    }
    restoreFileName();
    return {std::move(reason)};
  }
  canvas_.emplace(painter_, table_);
  return {};
}

SheetCanvas& PrinterTarget::canvas() {
  return *canvas_;
}

TargetStatus PrinterTarget::endSheet() {
  canvas_.reset();
  const bool ended = painter_.end();
  restoreFileName();
  if (!ended) {
    return {"the print job could not be finished"};
  }
  if (toFile()) {
    // Qt reports no write error of its own: an empty or missing file is one.
    if (QFileInfo(sheetFile_).size() <= 0) {
      return {sheetFile_.toStdString() + " could not be written"};
    }
  } else {
    if (TargetStatus error = LastSubmissionError(printer_.printerName().toStdString());
        !error.ok()) {
      return error;
    }
  }
  return {};
}

void PrinterTarget::abandon() {
  canvas_.reset();
  if (!painter_.isActive()) {
    restoreFileName();
    return;
  }
  // A QPrinter job cannot be aborted once painting has begun: ending it is the
  // only way to close it, and ending hands it over. So a job for a queue goes
  // over held (it never prints) and is cancelled at once; a file is removed.
  if (toFile()) {
    painter_.end();
    QFile::remove(sheetFile_);
  } else {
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
    CancelHeldJob(printer_.printerName().toStdString(), jobTitle_.toStdString());
  }
  restoreFileName();
}

void PrinterTarget::restoreFileName() {
  if (toFile() && printer_.outputFileName() != fileName_) {
    printer_.setOutputFileName(fileName_);
  }
}

}  // namespace torimoa
