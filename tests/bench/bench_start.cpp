// How long the window takes to appear: from the launch of a fresh process to
// the first paint of its window, for torimoa's window program and for a bare
// Qt Widgets window of the same size, each started the same way, alternately,
// several times. Prints the medians and their ratio (goal: at most 1.3).
// Needs a display, e.g. `xvfb-run -a build/tests/bench/bench_start`.

#include <QCoreApplication>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "FirstPaint.h"

namespace {

// Microseconds to the first paint, or -1 when the child did not report.
long long StartOnce(const char* program) {
  QProcess child;
  const long long launched = torimoa::bench::MonotonicNanoseconds();
  child.start(QString::fromLocal8Bit(program), {QString::number(launched)});
  if (!child.waitForFinished(60000) || child.exitCode() != 0) {
    child.kill();
    return -1;
  }
  bool ok = false;
  const long long micros = child.readAllStandardOutput().trimmed().toLongLong(&ok);
  return ok ? micros : -1;
}

double Median(std::vector<long long> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0.0 : static_cast<double>(values[values.size() / 2]);
}

}  // namespace

int main(int argc, char** argv) {
  const QCoreApplication app(argc, argv);
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
  std::vector<long long> bare;
  std::vector<long long> window;
  // One of each first, so both find the libraries in the page cache.
  StartOnce(START_BARE_EXECUTABLE);
  StartOnce(START_WINDOW_EXECUTABLE);
  for (int i = 0; i < runs; ++i) {
    for (auto [program, into] : {std::pair{START_BARE_EXECUTABLE, &bare},
                                 std::pair{START_WINDOW_EXECUTABLE, &window}}) {
      const long long micros = StartOnce(program);
      if (micros < 0) {
        std::fprintf(stderr, "bench_start: %s did not paint (is there a display?)\n", program);
        return 1;
      }
      into->push_back(micros);
    }
  }
  const double floor = Median(bare);
  const double start = Median(window);
  std::printf("start to first paint, median of %d runs\n", runs);
  std::printf("  bare Qt window 897 x 407   %8.1f ms\n", floor / 1000.0);
  std::printf("  torimoa's window           %8.1f ms\n", start / 1000.0);
  std::printf("  ratio                      %8.2f   (goal: at most 1.30)\n", start / floor);
  return 0;
}
