#pragma once

// The print run: one frame for every set, with the cells of integer and
// fraction sheets or those of decimal sheets.

#include <cstdint>
#include <string>

#include "PrintTarget.h"
#include "ProblemTable.h"
#include "Settings.h"

namespace torimoa {

// Follows a run sheet by sheet: the print word's progress lines, the
// window's progress dialog.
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

// What a press works on from its generator to its last sheet.
// An aggregate of references, always made whole.
// NOLINTNEXTLINE(cppcoreguidelines-pro-type-member-init)
struct PrintRunContext {
  TableContext table;  // the reshuffles draw from its random source
  PrintTarget& target;
  PrintProgress* progress = nullptr;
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

// The print run for sets of that kind.
PrintOutcome PrintSet(NumberKind kind, const Settings& settings, PrintRunContext& ctx);

}  // namespace torimoa
