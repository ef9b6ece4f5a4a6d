/*
 * Records each sheet on its own RecordingCanvas for tests and fails where failAt said, each step
 * with a fixed message. endSheet judges by the sheet beginSheet last stored.
 */
#include "RecordingTarget.h"

namespace torimoa {

TargetStatus RecordingTarget::prepare() {
  return failsAt(Step::Prepare, 1) ? TargetStatus{"refused before the first sheet"}
                                   : TargetStatus{};
}

PageSize RecordingTarget::pageSize() {
  ++pageSizeReads;
  return page_;
}

TargetStatus RecordingTarget::beginSheet(std::int64_t sheet, std::int64_t /*sheetCount*/) {
  current_ = sheet;
  if (failsAt(Step::BeginSheet, sheet)) {
    return {"could not start sheet " + std::to_string(sheet)};
  }
  sheets.emplace_back();
  sheetOpen = true;
  return {};
}

TargetStatus RecordingTarget::endSheet() {
  if (failsAt(Step::EndSheet, current_)) {
    return {"sheet " + std::to_string(current_) + " failed"};
  }
  sheetOpen = false;
  return {};
}

void RecordingTarget::abandon() {
  // A sheet that failed at its end is still open here and is dropped, so only finished sheets
  // remain.
  if (sheetOpen) {
    sheets.pop_back();
    sheetOpen = false;
  }
  abandoned = true;
}

}  // namespace torimoa
