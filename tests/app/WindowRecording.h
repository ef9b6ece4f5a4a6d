#pragma once

// A print target for the window's tests: it keeps every sheet's glyph calls
// and reports the page of the printer it was made over, as the printer
// target would.

#include <QPrinter>

#include <memory>
#include <vector>

#include "MainWindow.h"
#include "PrintTarget.h"
#include "SheetCanvas.h"

namespace torimoa::test {

struct GlyphCall {
  int k;
  int left;
  int top;
  int right;
  int bottom;
};

struct RecordedRun {
  PageSize page;
  std::vector<std::vector<GlyphCall>> sheets;  // glyph calls per sheet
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

class RecordingTarget final : public PrintTarget, public SheetCanvas {
 public:
  RecordingTarget(Recording& recording, const QPrinter& printer) : recording_(recording) {
    recording_.runs.push_back({PageOf(printer), {}});
  }

  std::string name() const override { return "recording"; }
  TargetStatus prepare() override { return {}; }
  PageSize pageSize() override { return run().page; }
  TargetStatus beginSheet(std::int64_t /*sheet*/, std::int64_t /*sheetCount*/) override {
    run().sheets.emplace_back();
    return {};
  }
  SheetCanvas& canvas() override { return *this; }
  TargetStatus endSheet() override { return {}; }
  void abandon() override {}

  void drawGlyph(int k, int left, int top, int right, int bottom) override {
    run().sheets.back().push_back({k, left, top, right, bottom});
  }
  void setPenWidth(int /*width*/) override {}
  void moveTo(int /*x*/, int /*y*/) override {}
  void lineTo(int /*x*/, int /*y*/) override {}

 private:
  RecordedRun& run() { return recording_.runs.back(); }
  Recording& recording_;
};

inline TargetFactory RecordInto(Recording& recording) {
  return [&recording](QPrinter& printer) -> std::unique_ptr<PrintTarget> {
    return std::make_unique<RecordingTarget>(recording, printer);
  };
}

}  // namespace torimoa::test
