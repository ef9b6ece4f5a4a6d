// One press of each generator (clear, attempts, ProblemCount; no printing)
// against the floor of simply zeroing the table's 6.4 MB.

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

#include "GeneratorRows.h"

namespace {

using namespace torimoa;

void BM_ZeroTableFloor(benchmark::State& state) {
  auto store = std::make_unique<ProblemStore>();
  for (auto _ : state) {
    std::memset(static_cast<void*>(&store->table), 0, sizeof(store->table));
    benchmark::DoNotOptimize(store.get());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(sizeof(store->table)));
}
BENCHMARK(BM_ZeroTableFloor);

void BM_Press(benchmark::State& state, const GeneratorRow* row) {
  auto store = std::make_unique<ProblemStore>();
  RandomSource random;
  NoStatusMark mark;
  GenerationContext ctx{*store, random, mark};
  const Settings settings;
  const PrintHandoff noPrinting = [](PrinterKind) {};
  for (auto _ : state) {
    row->generate(settings, ctx, noPrinting);
    benchmark::DoNotOptimize(store->ProblemCount);
  }
  state.counters["rows"] = store->ProblemCount;
}

const int kRegistered = [] {
  for (const GeneratorRow& row : kGeneratorRows) {
    benchmark::RegisterBenchmark(("BM_Press/" + std::string(row.name)).c_str(), BM_Press, &row);
  }
  return 0;
}();

}  // namespace

BENCHMARK_MAIN();
