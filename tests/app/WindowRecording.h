#pragma once

// A print target for the window's tests: it keeps every sheet's glyph calls
// and reports the page of the printer it was made over, as the printer
// target would.

#include <QPrinter>

#include <memory>
#include <vector>

#include "MainWindow.h"
#include "PrintTarget.h"
#include "RecordingCanvas.h"

namespace torimoa::test {

struct RecordedRun {
  PageSize page;
  std::vector<std::vector<GlyphCall>> sheets;  // glyph calls per finished sheet
};

// Every run the window started, in order.
struct Recording {
  std::vector<RecordedRun> runs;
};

// The printable area of the printer in its device pixels.
inline PageSize PageOf(const QPrinter& printer) {
  const QRect area = printer.pageLayout().paintRectPixels(printer.resolution());
  return {area.width(), area.height()};
}

class WindowRecordingTarget final : public PrintTarget {
 public:
  WindowRecordingTarget(Recording& recording, const QPrinter& printer) : recording_(recording) {
    recording_.runs.push_back({PageOf(printer), {}});
  }

  std::string name() const override { return "recording"; }
  TargetStatus prepare() override { return {}; }
  PageSize pageSize() override { return run().page; }
  TargetStatus beginSheet(std::int64_t /*sheet*/, std::int64_t /*sheetCount*/) override {
    canvas_.clear();
    return {};
  }
  SheetCanvas& canvas() override { return canvas_; }
  TargetStatus endSheet() override {
    run().sheets.push_back(canvas_.glyphs);
    return {};
  }
  void abandon() override {}

 private:
  RecordedRun& run() { return recording_.runs.back(); }
  Recording& recording_;
  RecordingCanvas canvas_;
};

inline TargetFactory RecordInto(Recording& recording) {
  return [&recording](QPrinter& printer) -> std::unique_ptr<PrintTarget> {
    return std::make_unique<WindowRecordingTarget>(recording, printer);
  };
}

}  // namespace torimoa::test
