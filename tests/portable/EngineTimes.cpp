// How long the engine takes for what a press does, timed the same way in the
// native and the WebAssembly build so that scripts/engine-times.sh can put
// the two side by side (Google Benchmark builds only natively). Prints one
// line per measurement: its name and the median of its runs in milliseconds.
//
//   engine_times [RUNS]    RUNS of each measurement (default 15)

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "PdfTarget.h"
#include "Workbench.h"

namespace torimoa {
namespace {

double MedianMilliseconds(int runs, const std::function<void()>& work) {
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    const auto start = std::chrono::steady_clock::now();
    work();
    const auto end = std::chrono::steady_clock::now();
    times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

// The seed of every timed press: the same work in both builds.
constexpr std::uint64_t kSeed = 2013;
constexpr std::int32_t kSheets = 100;

}  // namespace
}  // namespace torimoa

int main(int argc, char** argv) {
  using namespace torimoa;
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
  Workbench bench;
  std::size_t sink = 0;  // keeps the work from being optimised away
  for (const GeneratorRow& row : kGeneratorRows) {
    const double ms = MedianMilliseconds(runs, [&] {
      bench.generate({row.id, Settings{}, kSeed});
      sink += static_cast<std::size_t>(bench.problemCount());
    });
    std::printf("press/%.*s %.3f\n", static_cast<int>(row.name.size()), row.name.data(), ms);
  }
  // print --pdf of 100 sheets of the row's largest count with answers, into
  // memory, compressed as each build compresses.
  for (const GeneratorRow& row : kGeneratorRows) {
    const PressRequest request{
        row.id, {.sheets = kSheets, .perSheet = row.counts.back(), .answers = true}, kSeed};
    const double ms = MedianMilliseconds(std::max(1, runs / 3), [&] {
      auto memory = std::make_unique<MemorySink>();
      const MemorySink& bytes = *memory;
      PdfTarget target(std::move(memory), kA4Points, bench.glyphs());
      bench.press(request, target);
      sink += bytes.bytes().size();
    });
    std::printf("pdf100/%.*s %.3f\n", static_cast<int>(row.name.size()), row.name.data(), ms);
  }
  return sink == 0 ? 1 : 0;
}
