#pragma once

// For the start-up benchmark's child programs: reports, on standard output,
// the microseconds from the moment the parent launched this process (given
// as the first argument, CLOCK_MONOTONIC in nanoseconds) to the first paint
// of a top-level window, and the CPU time the process had used by then (all
// its threads, in microseconds), then ends the program.

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace torimoa::bench {

inline long long ClockNanoseconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

inline long long MonotonicNanoseconds() {
  return ClockNanoseconds(CLOCK_MONOTONIC);
}

class FirstPaint final : public QObject {
 public:
  explicit FirstPaint(long long launched) : launched_(launched) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!done_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow()) {
      done_ = true;
      const long long wall = (MonotonicNanoseconds() - launched_) / 1000;
      const long long cpu = ClockNanoseconds(CLOCK_PROCESS_CPUTIME_ID) / 1000;
      std::printf("%lld %lld\n", wall, cpu);
      std::fflush(stdout);
      QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    }
    return false;
  }

 private:
  long long launched_;
  bool done_ = false;
};

inline long long LaunchTime(int argc, char** argv) {
  return argc > 1 ? std::atoll(argv[1]) : MonotonicNanoseconds();
}

}  // namespace torimoa::bench
