#pragma once

// Every sheet of a run handed on `copies` times, one after the other: the
// copies a user asks for where the destination cannot make them itself (a
// PDF file). The sheet is drawn once, kept as a recording and replayed onto
// each copy.

#include <cstdint>

#include "PrintTarget.h"
#include "RecordingCanvas.h"

namespace torimoa {

class CopiedSheets final : public PrintTarget {
 public:
  // `inner` must outlive this target; copies below 1 count as 1.
  CopiedSheets(PrintTarget& inner, int copies);

  std::string name() const override { return inner_.name(); }
  TargetStatus prepare() override { return inner_.prepare(); }
  PageSize pageSize() override { return inner_.pageSize(); }
  TargetStatus beginSheet(std::int64_t sheet, std::int64_t sheetCount) override;
  SheetCanvas& canvas() override { return recording_; }
  TargetStatus endSheet() override;
  void abandon() override { inner_.abandon(); }
  TargetNotice notice() const override { return inner_.notice(); }
  void nameRun(const RunTitles& titles) override { inner_.nameRun(titles); }
  PrinterJobs* printerJobs() override { return inner_.printerJobs(); }

 private:
  PrintTarget& inner_;
  std::int64_t copies_;
  std::int64_t sheet_ = 0;
  std::int64_t sheetCount_ = 0;
  RecordingCanvas recording_;
};

}  // namespace torimoa
