#include <benchmark/benchmark.h>

#include "bench_game.h"
#include "plans/magic/optimiser.h"
#include "plans/recommend/seed_search.h"

namespace lumora::plans {
namespace {

tmlszh_fa full_scheme() {
    tmlszh_fa scheme;
    for (int index = 0; index < max_magic_items; ++index) {
        scheme.items.push_back({.str_zb = QString("z_hz%%1").arg(index + 2),
                                .i_value_from = 1,
                                .i_value_to = 20,
                                .i_selector = index / 4 % magic_selector_count,
                                .b_category = MagicCategory(index % 4)});
    }
    return scheme;
}

/// A full scheme from the first draw on: ten times the draws should cost about ten times the time.
void analyse_full_scheme(benchmark::State& state) {
    const BenchGame game(SampleGame::happy_ten, int(state.range(0)));
    const tmlszh_fa scheme = full_scheme();
    const MagicSelectors selectors{"z_hz", "z_kd", "z_hz*z_kd", "ylz(z_hw)"};
    for (auto _ : state) benchmark::DoNotOptimize(analyse_magic_scheme(game.core, scheme, selectors, 1));
}
BENCHMARK(analyse_full_scheme)
    ->Name("magic/100_items")
    ->Arg(500)
    ->Arg(5'000)
    ->Arg(50'000)
    ->Unit(benchmark::kMillisecond);

/// One round that judges every item on the last 100 draws: the history before them should not matter.
void selector_search_round(benchmark::State& state) {
    const int draws = int(state.range(0));
    const BenchGame game(SampleGame::happy_ten, draws);
    QRandomGenerator random(1);
    const MagicGoal never{.stretch = {draws - 99, draws}, .max_wrong_per_draw = 1};
    scfa_optimize_mls search(game.core, full_scheme().items, never, random);
    search.step();
    for (auto _ : state) benchmark::DoNotOptimize(search.step());
}
BENCHMARK(selector_search_round)->Name("magic/selector_round")->Arg(500)->Arg(30'000)->Unit(benchmark::kMillisecond);

/// The longest that the stop button can wait: one draw's thousand bets.
void seed_search_step(benchmark::State& state, SampleGame sample) {
    const BenchGame game(sample, 2'000);
    const auto draws = game.core.working_set.records();
    const recommendation_condition never{
        .first_draw = draws[1'000].id(), .last_draw = draws.back().id(), .at_most = true};
    SeedSearch search(Recommender(game.core), {}, {.count = max_recommended_bets}, {never});
    for (auto _ : state) benchmark::DoNotOptimize(search.step());
}
BENCHMARK_CAPTURE(seed_search_step, stored_rows, SampleGame::happy_ten)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(seed_search_step, computed_rows, SampleGame::mark_six)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lumora::plans
