#pragma once

// What the window tells the user after a press, in Japanese: why nothing was
// printed, what failed and how many sheets went out before, a queue that holds
// the jobs, a run stopped half-way, a PDF saved, and what a plain successful
// print sent to the printer, counted as the preview and the progress count.

#include <QString>

#include <optional>
#include <string>
#include <vector>

#include "PressRequest.h"
#include "PrintOutcome.h"
#include "PrintTarget.h"

namespace torimoa {

struct PressMessageText {
  bool warning = false;  // a warning, or news the user should have
  QString text;
  // The print system's own words (English), for the message's details; empty
  // when it said nothing.
  QString details;
  // News that asks nothing (what a run sent to the printer): shown for a
  // while beside the window rather than waited on.
  bool closesByItself = false;
};

// What the print server said besides the run's outcome.
struct PrinterNews {
  // The queue's printer-state-reasons keywords after the run.
  std::vector<std::string> stateReasons;
  // A stopped run's jobs, after the held ones were withdrawn.
  std::optional<JobWithdrawal> withdrawal;
};

// toFile: the run wrote a PDF file (its name is outcome.printer).
std::optional<PressMessageText> PressMessage(const PrintOutcome& outcome,
                                             const PressRequest& request, bool toFile,
                                             const PrinterNews& news = {});

}  // namespace torimoa
