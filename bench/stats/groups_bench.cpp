#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "bench_game.h"
#include "stats/groups/group_rows.h"

namespace lumora::stats {
namespace {

/// Queries and sorts the groups of the first positions. One position has 49 groups and five have 228,826,080, yet
/// the cost should follow the draws alone.
void query_and_sort(benchmark::State& state) {
    const BenchGame game(SampleGame::mark_six, int(state.range(1)));
    std::vector<int> positions(state.range(0));
    std::iota(positions.begin(), positions.end(), 1);
    for (auto _ : state) {
        GroupRows rows(GroupQuery(game.core.game, game.core.working_set.records(), positions, true));
        rows.sort(2, true);
        benchmark::DoNotOptimize(rows.text(rows.count() / 2, GroupQuery::group_column));
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["process_peak_MB"] = double(usage.ru_maxrss) / 1024;
}
BENCHMARK(query_and_sort)
    ->Name("groups/query_and_sort")
    ->ArgNames({"positions", "draws"})
    ->ArgsProduct({{1, 3, 5}, {10'000, 100'000}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumora::stats
