#pragma once

// A print target that keeps each sheet's drawing, reports a chosen page size
// and can be told to fail, for tests of the print runs and the window.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "PrintTarget.h"
#include "RecordingCanvas.h"

namespace torimoa {

class RecordingTarget final : public PrintTarget {
 public:
  enum class Step { Prepare, BeginSheet, EndSheet };

  explicit RecordingTarget(PageSize page = {4800, 6800}, std::string name = "recording")
      : page_(page), name_(std::move(name)) {}

  // The run fails at this step (of this sheet, for the sheet steps), with
  // this reason (or a made-up one) and trouble.
  void failAt(Step step, std::int64_t sheet = 1, std::string reason = {},
              TargetTrouble trouble = TargetTrouble::Other) {
    failure_ = Failure{step, sheet, std::move(reason), trouble};
  }
  // After a run that handed its sheets over.
  void setNotice(TargetNotice notice) { notice_ = notice; }
  // Called as each sheet is handed over, for a test to take its time.
  std::function<void(std::int64_t sheet)> onSheetDone;

  PageSize page() const { return page_; }

  std::string name() const override { return name_; }
  TargetStatus prepare() override;
  PageSize pageSize() override;
  TargetStatus beginSheet(std::int64_t sheet, std::int64_t sheetCount) override;
  SheetCanvas& canvas() override { return sheets.back(); }
  TargetStatus endSheet() override;
  void abandon() override;
  TargetNotice notice() const override { return notice_; }

  std::vector<RecordingCanvas> sheets;  // finished sheets and an open one
  bool sheetOpen = false;
  bool abandoned = false;
  int pageSizeReads = 0;

 private:
  struct Failure {
    Step step;
    std::int64_t sheet;
    std::string reason;
    TargetTrouble trouble;
  };
  std::optional<TargetStatus> failsAt(Step step, std::int64_t sheet) const;

  PageSize page_;
  std::string name_;
  std::optional<Failure> failure_;
  TargetNotice notice_ = TargetNotice::None;
  std::int64_t current_ = 0;
};

}  // namespace torimoa
