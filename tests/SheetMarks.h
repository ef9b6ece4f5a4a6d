#pragma once

// Sheets that tell which sheet they are: sheet n carries n short bars, one
// above the other, near the top left corner of the page (device pixels at
// 600 dpi: bars 40 thick from x 1000 to 2000, the first at y 1000, then every
// 300). Rendered at 150 dpi a device pixel is a quarter of a rendered one.

#include <cstdint>

#include "PrintTarget.h"

namespace torimoa::test {

inline void DrawSheetMarks(SheetCanvas& canvas, std::int64_t sheet) {
  canvas.setPenWidth(40);
  for (std::int64_t i = 0; i < sheet; ++i) {
    const int y = 1000 + static_cast<int>(i) * 300;
    canvas.moveTo(1000, y);
    canvas.lineTo(2000, y);
  }
}

// prepare, then every sheet with its marks; the first failure.
inline TargetStatus PrintSheets(PrintTarget& target, std::int64_t count) {
  if (auto status = target.prepare(); !status.ok()) {
    return status;
  }
  for (std::int64_t sheet = 1; sheet <= count; ++sheet) {
    if (auto status = target.beginSheet(sheet, count); !status.ok()) {
      return status;
    }
    DrawSheetMarks(target.canvas(), sheet);
    if (auto status = target.endSheet(); !status.ok()) {
      return status;
    }
  }
  return {};
}

}  // namespace torimoa::test
