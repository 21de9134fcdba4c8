/*
 * Registers every operation as a benchmark and reports, beside its time, the mean number of
 * allocations in one iteration.
 */
#include <benchmark/benchmark.h>

#include "AllocationCount.h"
#include "BenchCore.h"
#include "Operations.h"

namespace muse::bench {
namespace {

void Measure(benchmark::State& state, const Operation& operation) {
  BenchCore core(kBenchSeed);
  operation.prepare(core);
  // One untimed run lets every kept buffer reach its size first.
  operation.run(core);
  // Read after the preparation and the untimed run, so neither counts: 3000 further allocations
  // over 1000 iterations are reported as 3.
  const std::size_t before = AllocationCount();
  for (auto _ : state) operation.run(core);
  state.counters["allocations"] = benchmark::Counter(
      static_cast<double>(AllocationCount() - before), benchmark::Counter::kAvgIterations);
}

}  // namespace
}  // namespace muse::bench

int main(int argc, char** argv) {
  for (const auto& operation : muse::bench::Operations()) {
    benchmark::RegisterBenchmark(operation.name, muse::bench::Measure, operation);
  }
  // Takes the library's own flags out of argv, so what remains is unrecognised.
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
