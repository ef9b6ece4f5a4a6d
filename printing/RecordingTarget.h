#pragma once

// A print target that keeps each sheet's drawing, reports a chosen page size
// and can be told to fail, for tests of the print runs.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "PrintTarget.h"
#include "RecordingCanvas.h"

namespace torimoa {

class RecordingTarget final : public PrintTarget {
 public:
  enum class Step { Prepare, BeginSheet, EndSheet };

  explicit RecordingTarget(PageSize page = {4800, 6800}) : page_(page) {}

  // The run fails at this step (of this sheet, for the sheet steps).
  void failAt(Step step, std::int64_t sheet = 1) { failure_ = Failure{step, sheet}; }

  std::string name() const override { return "recording"; }
  TargetStatus prepare() override;
  PageSize pageSize() override;
  TargetStatus beginSheet(std::int64_t sheet, std::int64_t sheetCount) override;
  SheetCanvas& canvas() override { return sheets.back(); }
  TargetStatus endSheet() override;
  void abandon() override;

  std::vector<RecordingCanvas> sheets;  // finished sheets and an open one
  bool sheetOpen = false;
  bool abandoned = false;
  int pageSizeReads = 0;

 private:
  struct Failure {
    Step step;
    std::int64_t sheet;
  };
  bool failsAt(Step step, std::int64_t sheet) const {
    return failure_ && failure_->step == step && failure_->sheet == sheet;
  }

  PageSize page_;
  std::optional<Failure> failure_;
  std::int64_t current_ = 0;
};

}  // namespace torimoa
