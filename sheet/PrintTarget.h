#pragma once

// Where sheets go: a printer (one job per sheet), a PDF file (one page per
// sheet), or a recording for tests.

#include <cstdint>
#include <string>

#include "SheetCanvas.h"

namespace torimoa {

// The printable area in device pixels.
struct PageSize {
  std::int32_t width = 0;
  std::int32_t height = 0;
  friend bool operator==(const PageSize&, const PageSize&) = default;
};

// Empty reason means success.
struct TargetStatus {
  std::string reason;
  bool ok() const { return reason.empty(); }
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
};

}  // namespace torimoa
