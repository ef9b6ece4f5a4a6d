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

class PrinterTarget final : public PrintTarget {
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

  // What every job title of the run starts with (JobTitle.h's RunTitle),
  // "トリモア" until it is set, and how many of the run's pages are the
  // pupils' sheets (the rest are the answer key's; 0: all are sheets).
  void setRun(const QString& title, std::int64_t sheets) {
    runTitle_ = title;
    sheets_ = sheets;
  }

  // The print server's id of every job this target handed over and found
  // again in the queue, in the order of the sheets.
  std::span<const int> submittedJobs() const { return jobs_; }

  // After a stopped run: cancels the jobs of this run that the queue still
  // holds, so that no more of its paper comes out.
  JobWithdrawal withdrawHeldJobs() const;

 private:
  QPrinter& printer_;
  const GlyphTable& table_;
  QPainter painter_;
  std::optional<PainterCanvas> canvas_;
  void rememberJob(const std::string& queue);

  QString runTitle_ = QStringLiteral("トリモア");
  std::int64_t sheets_ = 0;
  // The job title of the open sheet.
  QString jobTitle_;
  std::vector<int> jobs_;
  // The queue takes jobs but holds them until it is resumed.
  bool queueStopped_ = false;
};

}  // namespace torimoa
