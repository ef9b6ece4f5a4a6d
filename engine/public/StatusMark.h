#pragma once

namespace torimoa {

// The dot in the main window's top-left corner that shows which stage a press
// has reached.
enum class StatusMark {
  Idle,        // erased: navy background
  Generating,  // yellow
  Printing,    // aqua
};

// Whoever shows the mark (the window; nothing on the command line). The store
// and the print runs reach the window only through this.
class StatusMarkSink {
 public:
  virtual ~StatusMarkSink() = default;
  virtual void setStatusMark(StatusMark mark) = 0;
};

class NoStatusMark final : public StatusMarkSink {
 public:
  void setStatusMark(StatusMark /*mark*/) override {}
};

}  // namespace torimoa
