#include <benchmark/benchmark.h>

#include "bench_game.h"
#include "core/combinations.h"
#include "formula/formula.h"

namespace lumora {
namespace {

/// A formula over a whole history: ten times the draws should cost about ten times the time.
void series(benchmark::State& state, const char* text) {
    const BenchGame game(SampleGame::double_colour, int(state.range(0)));
    const Formula formula = Formula::require(text);
    for (auto _ : state) benchmark::DoNotOptimize(formula.series(game.core));
}

void history_lengths(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(5'000)->Arg(50'000)->Unit(benchmark::kMicrosecond);
}

BENCHMARK_CAPTURE(series, sum_of_numbers, "z_hz")->Apply(history_lengths);
BENCHMARK_CAPTURE(series, omission, "ylz(z_hw)")->Apply(history_lengths);
BENCHMARK_CAPTURE(series, moving_average, "ma(z_hz,30)")->Apply(history_lengths);
BENCHMARK_CAPTURE(series, whole_history, "sum(ylz(z_hz),0)")->Apply(history_lengths);
BENCHMARK_CAPTURE(series, kill_formula, "(ref(z_num1,1)+ref(z_num4,2)*3+ref(z_kd,5))!33")->Apply(history_lengths);

/// One formula on one candidate after another, as a filter run evaluates it.
void candidate(benchmark::State& state, const char* text) {
    const BenchGame game(SampleGame::double_colour, 3'000);
    const History history(game.core);
    const Formula formula = Formula::require(text).prepared_for_candidates(history);
    Candidate bet(history);
    const std::array<std::int32_t, 6> first{1, 2, 3, 4, 5, 6};
    auto numbers = first;
    for (auto _ : state) {
        if (!next_combination(numbers, game.core.game.number_max)) numbers = first;
        bet.set_main_numbers(numbers);
        benchmark::DoNotOptimize(formula.value(bet.ref()));
    }
}

BENCHMARK_CAPTURE(candidate, sum_of_numbers, "z_hz");
BENCHMARK_CAPTURE(candidate, distinct_differences, "z_ac");
BENCHMARK_CAPTURE(candidate, arithmetic, "(z_num1+z_num6)%10");
BENCHMARK_CAPTURE(candidate, number_group, "e_hmzh(0,1,5,8,12,16,19,23,27,30,33)");
BENCHMARK_CAPTURE(candidate, list_feature, "combine(z_num1,z_num2,z_num3,z_num4,z_num5,z_num6,3)");
BENCHMARK_CAPTURE(candidate, group, "combine_cond(in(e_fq(0,3,1),1,2,3),in(z_zsgs,1,2,3),range(z_kd,20,31),0,1)");
BENCHMARK_CAPTURE(candidate, omission, "ylz(z_hw)");
BENCHMARK_CAPTURE(candidate, shared_numbers, "e_same(100,4)");

}  // namespace
}  // namespace lumora
