#pragma once

// Sheets on the system printer: every sheet is a print job of its own.

#include <QPainter>
#include <QString>
#include <QStringList>

#include <optional>
#include <span>
#include <vector>

#include "GlyphTable.h"
#include "JobCancel.h"
#include "PainterCanvas.h"
#include "PrintTarget.h"

class QPrinter;

namespace torimoa {

class PrinterTarget final : public PrintTarget, private PrinterJobs {
 public:
  // Prints on `printer` with the queue and page chosen for it last (the
  // printer setup dialog, or the print word's options). The printer belongs to
  // the caller and must outlive the target; the target sets it to the sheets'
  // resolution. A printer set to write a file is refused: files are written
  // by PdfTarget, all sheets in one.
  PrinterTarget(QPrinter& printer, const GlyphTable& table);
  ~PrinterTarget() override;
  PrinterTarget(const PrinterTarget&) = delete;
  PrinterTarget& operator=(const PrinterTarget&) = delete;

  std::string name() const override;
  TargetStatus prepare() override;
  PageSize pageSize() override;
  TargetStatus beginSheet(std::int64_t sheet, std::int64_t sheetCount) override;
  SheetCanvas& canvas() override;
  TargetStatus endSheet() override;
  void abandon() override;
  TargetNotice notice() const override {
    return queueStopped_ ? TargetNotice::QueueStopped : TargetNotice::None;
  }
  // Every job title of the run starts with the run's title ("トリモア" until
  // a run names itself); the pages after its sheets are the answer key's.
  void nameRun(const RunTitles& titles) override { titles_ = titles; }
  PrinterJobs* printerJobs() override { return this; }

  // The print server's id of every job this target handed over and found
  // again in the queue, in the order of the sheets.
  std::span<const int> submittedJobs() const { return jobs_; }

  // PrinterJobs: the queue, the run's held jobs withdrawn after a stop, and
  // the queue's state reasons.
  std::string queueName() const override { return name(); }
  JobWithdrawal withdrawHeldJobs() override;
  std::vector<std::string> stateReasons() const override;

 private:
  QPrinter& printer_;
  const GlyphTable& table_;
  QPainter painter_;
  std::optional<PainterCanvas> canvas_;
  void rememberJob(const std::string& queue);

  RunTitles titles_{"トリモア", 0};
  // The job title of the open sheet.
  std::string jobTitle_;
  std::vector<int> jobs_;
  // The queue takes jobs but holds them until it is resumed.
  bool queueStopped_ = false;
};

}  // namespace torimoa
