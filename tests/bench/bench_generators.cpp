// One press of each generator (clear, attempts, problemCount; no printing)
// against two floors measured in the same run: the same number of bounded
// random draws in a tight loop, which no generator can beat, and a memset of
// the whole 6.4 MB table, which is what a clear used to cost. The ratios are
// printed after the usual table.

#include <benchmark/benchmark.h>

#include <cstring>
#include <iomanip>
#include <iostream>
#include <map>
#include <memory>
#include <string>

#include "GeneratorRows.h"
#include "ProblemTable.h"
#include "RandomSource.h"
#include "RowGenerators.h"

namespace {

using namespace torimoa;

// The draws one press of the row makes with the window's default settings.
std::uint64_t DrawsOfAPress(const GeneratorRow& row) {
  auto store = std::make_unique<ProblemStore>();
  RandomSource random;
  random.setFixedSeed(1);
  NoStatusMark mark;
  TableContext ctx{*store, random, mark};
  random.resetDrawCount();
  GeneratorOf(row.id)(Settings{}, ctx);
  return random.drawCount();
}

void BM_MemsetTableFloor(benchmark::State& state) {
  std::vector<ProblemRow> rows(kTableRows);
  for (auto _ : state) {
    std::memset(static_cast<void*>(rows.data()), 0, rows.size() * sizeof(ProblemRow));
    benchmark::DoNotOptimize(rows.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_MemsetTableFloor);

void BM_DrawsFloor(benchmark::State& state, const GeneratorRow* row) {
  const std::uint64_t draws = DrawsOfAPress(*row);
  RandomSource random;
  std::int32_t bound = 97;
  benchmark::DoNotOptimize(bound);
  for (auto _ : state) {
    std::int32_t sum = 0;
    for (std::uint64_t i = 0; i < draws; ++i) {
      sum += random.RandomBelow(bound);
    }
    benchmark::DoNotOptimize(sum);
  }
  state.counters["draws"] = static_cast<double>(draws);
}

void BM_Press(benchmark::State& state, const GeneratorRow* row) {
  auto store = std::make_unique<ProblemStore>();
  RandomSource random;
  NoStatusMark mark;
  TableContext ctx{*store, random, mark};
  const Settings settings;
  for (auto _ : state) {
    GeneratorOf(row->id)(settings, ctx);
    benchmark::DoNotOptimize(store->problemCount);
  }
  state.counters["rows"] = store->problemCount;
}

const int kRegistered = [] {
  for (const GeneratorRow& row : kGeneratorRows) {
    const std::string name(row.name);
    benchmark::RegisterBenchmark(("BM_DrawsFloor/" + name).c_str(), BM_DrawsFloor, &row);
    benchmark::RegisterBenchmark(("BM_Press/" + name).c_str(), BM_Press, &row);
  }
  return 0;
}();

// The console table, and afterwards each press as a multiple of its floors.
class RatioReporter final : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
        // The thread's own time: other work on the machine shifts it less.
        times_[run.benchmark_name()] = run.GetAdjustedCPUTime();
      }
    }
  }

  void PrintRatios() const {
    const auto memset = times_.find("BM_MemsetTableFloor");
    std::cout << "\npress / draws floor   press / old memset floor   (goal: at most 1.5 x draws)\n";
    for (const GeneratorRow& row : kGeneratorRows) {
      const std::string name(row.name);
      const auto press = times_.find("BM_Press/" + name);
      const auto draws = times_.find("BM_DrawsFloor/" + name);
      if (press == times_.end() || draws == times_.end()) {
        continue;
      }
      std::cout << std::left << std::setw(12) << name << std::right << std::fixed
                << std::setprecision(2) << std::setw(8) << press->second / draws->second;
      if (memset != times_.end()) {
        std::cout << std::setw(16) << press->second / memset->second;
      }
      std::cout << '\n';
    }
  }

 private:
  std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  benchmark::Shutdown();
  return 0;
}
