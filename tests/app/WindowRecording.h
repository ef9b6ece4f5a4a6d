#pragma once

// The window's presses onto recording targets: each press gets a target that
// reports the page of the window's printer, as the printer target would.

#include <QPrinter>

#include <functional>
#include <memory>
#include <vector>

#include "MainWindow.h"
#include "RecordingTarget.h"

namespace torimoa::test {

// Every target the window made, one per press, in order.
struct Recording {
  std::vector<std::shared_ptr<RecordingTarget>> runs;
};

// The printable area of the printer in its device pixels.
inline PageSize PageOf(const QPrinter& printer) {
  const QRect area = printer.pageLayout().paintRectPixels(printer.resolution());
  return {area.width(), area.height()};
}

// `prepare` may set the target up to fail before the press uses it.
inline TargetFactory RecordInto(Recording& recording,
                                std::function<void(RecordingTarget&)> prepare = {}) {
  return [&recording, prepare](QPrinter& printer, const GlyphTable& /*glyphs*/,
                               QWidget& /*window*/) -> RunTarget {
    auto target = std::make_shared<RecordingTarget>(PageOf(printer));
    if (prepare) {
      prepare(*target);
    }
    recording.runs.push_back(target);
    return {target, false};
  };
}

}  // namespace torimoa::test
