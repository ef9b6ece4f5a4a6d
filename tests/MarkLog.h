#pragma once

// Records what a run asks of the window's status mark, in order.

#include <vector>

#include "StatusMark.h"

class MarkLog final : public torimoa::StatusMarkSink {
 public:
  void setStatusMark(torimoa::StatusMark mark) override { marks.push_back(mark); }
  std::vector<torimoa::StatusMark> marks;
};
