/*
 * Draws each sheet once into a recording, and at endSheet replays it onto copies_ consecutive
 * pages of the inner target, renumbering the pages and the total to match.
 */
#include "CopiedSheets.h"

#include <algorithm>

namespace torimoa {

CopiedSheets::CopiedSheets(PrintTarget& inner, int copies)
    : inner_(inner), copies_(std::max(copies, 1)) {}

TargetStatus CopiedSheets::beginSheet(std::int64_t sheet, std::int64_t sheetCount) {
  sheet_ = sheet;
  sheetCount_ = sheetCount;
  recording_.clear();
  return {};
}

TargetStatus CopiedSheets::endSheet() {
  for (std::int64_t copy = 1; copy <= copies_; ++copy) {
    // Example: with 3 copies, sheet 2 becomes pages 4, 5 and 6 out of sheetCount × 3.
    const std::int64_t page = (sheet_ - 1) * copies_ + copy;
    if (TargetStatus status = inner_.beginSheet(page, sheetCount_ * copies_); !status.ok()) {
      return status;
    }
    recording_.replay(inner_.canvas());
    if (TargetStatus status = inner_.endSheet(); !status.ok()) {
      return status;
    }
  }
  return {};
}

}  // namespace torimoa
