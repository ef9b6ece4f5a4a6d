#pragma once

// Where sheets go: a printer (one job per sheet), a PDF file (one page per
// sheet), or a recording for tests.

#include <cstdint>
#include <string>
#include <vector>

#include "SheetCanvas.h"

namespace torimoa {

// Every target lays sheets out at this resolution, in dots per inch: print
// jobs, PDF pages and the preview show the same sheet to the pixel.
inline constexpr int kSheetDotsPerInch = 600;

// The printable area in device pixels.
struct PageSize {
  std::int32_t width = 0;
  std::int32_t height = 0;
  friend bool operator==(const PageSize&, const PageSize&) = default;
};

// Why a target cannot go on, where it can tell; the window explains each in
// the user's words, the command line prints the reason.
enum class TargetTrouble {
  None,
  Declined,        // the user chose not to go on (a save dialog cancelled)
  NoPrinter,       // no print queue is installed
  NoPrintService,  // the print server cannot be reached
  QueueRefusing,   // the queue does not accept jobs
  TooManyJobs,     // the print server holds as many jobs as it takes
  Other,
};

// Success, or why not: `reason` in plain English for messages, with the
// print system's own words where it gave some.
struct TargetStatus {
  std::string reason;
  TargetTrouble trouble = TargetTrouble::None;
  bool ok() const { return reason.empty() && trouble == TargetTrouble::None; }
};

// What the user should know although every sheet went out.
enum class TargetNotice {
  None,
  QueueStopped,  // the queue takes the jobs but holds them until it is resumed
};

// What a run is, told to its target before anything else: a printer names
// its jobs by it.
struct RunTitles {
  std::string run;          // "トリモア 整数のたし算とひき算 20問"
  std::int64_t sheets = 0;  // the pupils' sheets; the answer key's pages follow them
};

// What became of a stopped run's jobs on a printer.
struct JobWithdrawal {
  std::int64_t withdrawn = 0;  // still held by the queue, and cancelled now
  std::int64_t printing = 0;   // printing or printed: past recalling
};

// The jobs a target hands to a print queue, one a sheet, and what can still
// be done about them after a run.
class PrinterJobs {
 public:
  virtual ~PrinterJobs() = default;
  // The queue's name, for the question before a large run.
  virtual std::string queueName() const = 0;
  // After a stopped run: cancels the run's jobs the queue still holds, so
  // that no more of its paper comes out.
  virtual JobWithdrawal withdrawHeldJobs() = 0;
  // The queue's printer-state-reasons keywords now ("media-empty-error"),
  // for a message after a failure or a stopped queue.
  virtual std::vector<std::string> stateReasons() const = 0;
};

class PrintTarget {
 public:
  virtual ~PrintTarget() = default;

  // The printer's or the file's name, for messages.
  virtual std::string name() const = 0;

  // Before anything is drawn: is the printer there and taking jobs, can the
  // file be written? Called once per run, before pageSize().
  virtual TargetStatus prepare() = 0;

  // Read once per run, after a successful prepare().
  virtual PageSize pageSize() = 0;

  // Opens the job (or page) of sheet number `sheet` of `sheetCount` (from 1).
  // On success canvas() draws on it until endSheet().
  virtual TargetStatus beginSheet(std::int64_t sheet, std::int64_t sheetCount) = 0;
  virtual SheetCanvas& canvas() = 0;

  // Hands the sheet to the printer (or finishes the page).
  virtual TargetStatus endSheet() = 0;

  // After a failure: closes whatever is open so nothing half-printed is left.
  virtual void abandon() = 0;

  // Read after a run that handed its sheets over.
  virtual TargetNotice notice() const { return TargetNotice::None; }

  // Before prepare(): what the run is (a printer titles its jobs by it).
  virtual void nameRun(const RunTitles& /*titles*/) {}

  // The print queue's jobs, for a target that makes them; nothing for a
  // file, a preview or a recording.
  virtual PrinterJobs* printerJobs() { return nullptr; }
};

}  // namespace torimoa
