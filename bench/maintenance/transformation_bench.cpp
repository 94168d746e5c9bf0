#include <benchmark/benchmark.h>

#include "bench_game.h"
#include "maintenance/transformation.h"

namespace lumora::maintenance {
namespace {

/// Ten times the draws should cost about ten times as much.
void transform(benchmark::State& state) {
    BenchGame game(SampleGame::happy_ten, int(state.range(0)));
    for (auto _ : state) bh_apply_transform(game.core, 7, "3");
    state.SetComplexityN(state.range(0));
}
BENCHMARK(transform)->Arg(500)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

}  // namespace
}  // namespace lumora::maintenance
