#pragma once

// What the window tells the user after a press, in Japanese: why nothing was
// printed, what failed and how many sheets went out before, a queue that holds
// the jobs, a run stopped half-way, a PDF saved. A plain successful print
// passes in silence.

#include <QString>

#include <optional>

#include "GeneratorRows.h"
#include "PrintRun.h"

namespace torimoa {

struct PressMessageText {
  bool warning = false;  // a warning, or news the user should have
  QString text;
};

// toFile: the run wrote a PDF file (its name is outcome.printer).
std::optional<PressMessageText> PressMessage(const PrintOutcome& outcome, const GeneratorRow& row,
                                             const Settings& settings, bool toFile);

}  // namespace torimoa
