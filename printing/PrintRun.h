#pragma once

// The print runs: Button1Click for integer and fraction sets, Button8Click for
// decimal sets. One frame, two cell drawings.

#include <cstdint>
#include <functional>
#include <string>

#include "PrintTarget.h"
#include "ProblemTable.h"
#include "RandomSource.h"
#include "Settings.h"
#include "StatusMark.h"

namespace torimoa {

struct PrintRunContext {
  ProblemStore& store;
  RandomSource& random;  // the reshuffle draws from it
  StatusMarkSink& mark;
  PrintTarget& target;
  // Fills the glyph table (Button2Click); called once at the start of a run.
  std::function<void()> fillGlyphTable;
  // Told after each sheet is handed over: (sheets done, sheets asked for).
  std::function<void(std::int64_t, std::int64_t)> sheetDone;
};

enum class PrintResult {
  Printed,        // every sheet asked for went out
  NoSheets,       // a sheet count of 0 or less: nothing to do, not an error
  EmptySet,       // the set holds no problem: nothing printed
  PrinterFailed,  // the target failed; the run stopped at once
};

struct PrintOutcome {
  PrintResult result = PrintResult::Printed;
  std::int64_t sheetsPrinted = 0;
  std::string printer;  // the target's name
  std::string reason;   // why the target failed
};

PrintOutcome Button1Click(const Settings& settings, PrintRunContext& ctx);
PrintOutcome Button8Click(const Settings& settings, PrintRunContext& ctx);

}  // namespace torimoa
