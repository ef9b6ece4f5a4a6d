/*
 * Plays a print target for tests: beginSheet adds a fresh recording canvas, and the one failure
 * set by failAt comes back at its step and sheet. endSheet checks against the sheet beginSheet
 * last stored.
 */
#include "RecordingTarget.h"

namespace torimoa {

std::optional<TargetStatus> RecordingTarget::failsAt(Step step, std::int64_t sheet) const {
  if (!failure_ || failure_->step != step || failure_->sheet != sheet) {
    return std::nullopt;
  }
  if (!failure_->reason.empty()) {
    return TargetStatus{failure_->reason, failure_->trouble};
  }
  // With no reason given, a made-up one names the step by its enum number: Step::EndSheet of sheet
  // 2 gives "step 2 of sheet 2 failed".
  return TargetStatus{"step " + std::to_string(static_cast<int>(step)) + " of sheet " +
                          std::to_string(sheet) + " failed",
                      failure_->trouble};
}

TargetStatus RecordingTarget::prepare() {
  return failsAt(Step::Prepare, 1).value_or(TargetStatus{});
}

PageSize RecordingTarget::pageSize() {
  ++pageSizeReads;
  return page_;
}

TargetStatus RecordingTarget::beginSheet(std::int64_t sheet, std::int64_t /*sheetCount*/) {
  current_ = sheet;
  if (auto failure = failsAt(Step::BeginSheet, sheet)) {
    return *failure;
  }
  sheets.emplace_back();
  sheetOpen = true;
  return {};
}

TargetStatus RecordingTarget::endSheet() {
  if (auto failure = failsAt(Step::EndSheet, current_)) {
    return *failure;
  }
  sheetOpen = false;
  if (onSheetDone) {
    onSheetDone(current_);
  }
  return {};
}

void RecordingTarget::abandon() {
  // Only the open sheet is dropped; finished ones stay for the test to compare.
  if (sheetOpen) {
    sheets.pop_back();
    sheetOpen = false;
  }
  abandoned = true;
}

}  // namespace torimoa
