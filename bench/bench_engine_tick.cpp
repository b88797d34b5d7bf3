#include "engine/churn_tree.h"
#include "support/allocation_counter.h"

#include <benchmark/benchmark.h>

using namespace enginetest;

// One tick over a tree with churn: queued changes, every update, the re-sort.
static void BM_TickWithChurn(benchmark::State& state)
{
    const int components = static_cast<int>(state.range(0));
    ChurnTree tree(components);
    for (int i = 0; i < 400; ++i) {
        tree.tick();
    }
    const std::size_t before = allocation_counter::count();
    for (auto _ : state) {
        tree.tick();
    }
    // Read before the counters below, whose map allocates.
    const std::size_t allocations = allocation_counter::count() - before;
    const double ticks = static_cast<double>(state.iterations());
    state.counters["per_component"] =
        benchmark::Counter(ticks * components, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_tick"] = static_cast<double>(allocations) / ticks;
}
BENCHMARK(BM_TickWithChurn)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
