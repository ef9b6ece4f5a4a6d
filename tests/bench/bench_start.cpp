// How long the window takes to appear: from the launch of a fresh process to
// the first paint of its window, in wall time and in the CPU time the process
// used, for torimoa's window program and for two floors of the same size
// started the same way: a bare Qt Widgets window, and the same window showing
// one Japanese label (which pays the font system's start, as any window that
// shows Japanese does). The three start in turn, one triple after another
// (each triple beginning with the next of them), and every triple gives the
// ratios of the window to each floor; the program prints their minimum,
// median and maximum (goal: at most 1.2 against the labelled window, by both
// measures). Needs a display, e.g.
// `xvfb-run -a build/tests/bench/bench_start [pairs]` (at least 15 pairs).

#include <QCoreApplication>
#include <QProcess>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <vector>

#include "FirstPaint.h"

namespace {

constexpr int kLeastPairs = 15;
constexpr double kGoal = 1.2;

struct Start {
  double wallMs = 0;
  double cpuMs = 0;
};

// From launch to the first paint, or nothing when the child did not report.
std::optional<Start> StartOnce(const char* program) {
  QProcess child;
  const long long launched = torimoa::bench::MonotonicNanoseconds();
  child.start(QString::fromLocal8Bit(program), {QString::number(launched)});
  if (!child.waitForFinished(60000) || child.exitCode() != 0) {
    child.kill();
    return std::nullopt;
  }
  const QStringList fields =
      QString::fromLatin1(child.readAllStandardOutput()).split(' ', Qt::SkipEmptyParts);
  bool wallOk = false;
  bool cpuOk = false;
  // Microseconds to milliseconds; far below 2^53, so exact in a double.
  const Start start{static_cast<double>(fields.value(0).toLongLong(&wallOk)) / 1000.0,
                    static_cast<double>(fields.value(1).toLongLong(&cpuOk)) / 1000.0};
  if (!wallOk || !cpuOk) {
    return std::nullopt;
  }
  return start;
}

struct Spread {
  double min = 0;
  double median = 0;
  double max = 0;
};

Spread SpreadOf(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  if (values.empty()) {
    return {};
  }
  const std::size_t n = values.size();
  const double median = n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
  return {values.front(), median, values.back()};
}

void PrintRow(const char* what, const Spread& spread, const char* unit) {
  std::printf("  %-34s %8.2f %8.2f %8.2f %s\n", what, spread.min, spread.median, spread.max, unit);
}

}  // namespace

int main(int argc, char** argv) {
  const QCoreApplication app(argc, argv);
  const int pairs = argc > 1 ? std::max(kLeastPairs, std::atoi(argv[1])) : kLeastPairs;
  const std::array<const char*, 3> programs{START_BARE_EXECUTABLE, START_LABEL_EXECUTABLE,
                                            START_WINDOW_EXECUTABLE};
  // One of each first, so all find the libraries in the page cache.
  for (const char* program : programs) {
    StartOnce(program);
  }
  std::array<std::vector<double>, 3> wall;
  std::array<std::vector<double>, 3> cpu;
  std::vector<double> wallToLabel;
  std::vector<double> cpuToLabel;
  std::vector<double> wallToBare;
  std::vector<double> cpuToBare;
  for (int i = 0; i < pairs; ++i) {
    std::array<Start, 3> starts{};
    // Each triple starts with a different program, so that none is always the
    // one that runs right after another (and finds its files warmer).
    for (std::size_t k = 0; k < programs.size(); ++k) {
      const std::size_t p = (static_cast<std::size_t>(i) + k) % programs.size();
      const std::optional<Start> start = StartOnce(programs[p]);
      if (!start) {
        std::fprintf(stderr, "bench_start: %s did not paint (is there a display?)\n", programs[p]);
        return 1;
      }
      starts[p] = *start;
      wall[p].push_back(start->wallMs);
      cpu[p].push_back(start->cpuMs);
    }
    wallToBare.push_back(starts[2].wallMs / starts[0].wallMs);
    cpuToBare.push_back(starts[2].cpuMs / starts[0].cpuMs);
    wallToLabel.push_back(starts[2].wallMs / starts[1].wallMs);
    cpuToLabel.push_back(starts[2].cpuMs / starts[1].cpuMs);
  }
  std::printf("launch to first paint, %d interleaved triples    min   median      max\n", pairs);
  PrintRow("bare window 897 x 407, wall", SpreadOf(wall[0]), "ms");
  PrintRow("bare window 897 x 407, CPU", SpreadOf(cpu[0]), "ms");
  PrintRow("bare window + Japanese label, wall", SpreadOf(wall[1]), "ms");
  PrintRow("bare window + Japanese label, CPU", SpreadOf(cpu[1]), "ms");
  PrintRow("torimoa's window, wall", SpreadOf(wall[2]), "ms");
  PrintRow("torimoa's window, CPU", SpreadOf(cpu[2]), "ms");
  std::printf("ratios per triple (torimoa's window / floor)\n");
  const Spread labelWall = SpreadOf(wallToLabel);
  const Spread labelCpu = SpreadOf(cpuToLabel);
  PrintRow("/ labelled window, wall", labelWall, "");
  PrintRow("/ labelled window, CPU", labelCpu, "");
  PrintRow("/ bare window, wall", SpreadOf(wallToBare), "");
  PrintRow("/ bare window, CPU", SpreadOf(cpuToBare), "");
  std::printf(
      "goal: at most %.2f against the labelled window by both measures: median %s, "
      "every triple %s\n",
      kGoal, labelWall.median <= kGoal && labelCpu.median <= kGoal ? "met" : "not met",
      labelWall.max <= kGoal && labelCpu.max <= kGoal ? "met" : "not met");
  return 0;
}
