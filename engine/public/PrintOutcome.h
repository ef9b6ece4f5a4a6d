#pragma once

// How a print run went, and the observer that follows it sheet by sheet.

#include <cstdint>
#include <string>

#include "PrintTarget.h"

namespace torimoa {

// Follows a run sheet by sheet: the print word's progress lines, the
// window's progress dialog, the page's progress.
class PrintProgress {
 public:
  virtual ~PrintProgress() = default;
  // The target is ready (a file named, a queue that takes jobs) and `count`
  // pages are about to be drawn: the sheets, then the answer key's pages when
  // the run has one.
  virtual void sheetsBegin(std::int64_t count) = 0;
  // Page `done` of `count` has been handed over. Answering false stops the
  // run there, before the next page is begun.
  virtual bool sheetDone(std::int64_t done, std::int64_t count) = 0;
};

enum class PrintResult {
  Printed,        // every sheet asked for went out
  NoSheets,       // a sheet count of 0 or less: nothing to do, not an error
  EmptySet,       // the set holds no problem: nothing printed
  PrinterFailed,  // the target failed; the run stopped at once
  Stopped,        // the progress observer stopped the run between sheets
  Declined,       // the user declined before the first sheet: nothing printed
};

struct PrintOutcome {
  PrintResult result = PrintResult::Printed;
  std::int64_t sheetsPrinted = 0;
  std::string printer;  // the target's name
  std::string reason;   // why the target failed
  TargetTrouble trouble = TargetTrouble::None;
  TargetNotice notice = TargetNotice::None;  // of a run that handed sheets over
  // With the answer key: its pages in the run, and those handed over
  // (sheetsPrinted counts the pupils' sheets alone).
  std::int64_t keyPages = 0;
  std::int64_t keyPagesPrinted = 0;
};

}  // namespace torimoa
