#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "bench_game.h"
#include "plans/follow/formula_search.h"
#include "plans/ui/follow/plans_window.h"

namespace lumora::plans {
namespace {

/// A plan that runs over every draw of the game.
tzhgl_ssjh_item_data whole_history_plan(const Core& core, const char* type, int number_count) {
    tzhgl_ssjh_item_data item{.str_ssjh_mm = "计划",
                              .str_ssjh_item_type = type,
                              .b_ssjh_fix_qsq = 0,
                              .i_ssjh_qs = core.working_set.recordcount(),
                              .i_ssjh_hmgs = number_count,
                              .i_ssjh_zq = 3};
    std::mt19937 random(1);
    item.set_formula(PlanFormulaSearch(item, {}, core).random_formula(random));
    return item;
}

/// Ten times the draws should cost about ten times the time.
void plan_history_lengths(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);
}

void run_plan(benchmark::State& state, const char* type) {
    const BenchGame game(SampleGame::happy_ten, int(state.range(0)));
    const auto item = whole_history_plan(game.core, type, 3);
    for (auto _ : state) benchmark::DoNotOptimize(ssjh_run(item, {}, game.core));
}
BENCHMARK_CAPTURE(run_plan, numbers, "不定位胆码")->Name("plan/run")->Apply(plan_history_lengths);
BENCHMARK_CAPTURE(run_plan, indicator, "和值 z_hz")->Name("plan/run_indicator")->Apply(plan_history_lengths);

/// What one digit typed into 计划周期 costs, up to the painted text.
void type_period(benchmark::State& state) {
    BenchGame game(SampleGame::happy_ten, int(state.range(0)));
    Indicators indicators(game.core);
    Combine combine(indicators);
    FollowPlans plans(combine);
    plans.plan_table.items[0] = whole_history_plan(game.core, "不定位胆码", 3);
    Tf_zhgl window(plans, nullptr);
    window.receive(WM_PLAYWAY_CHANGED);
    window.show();
    QSpinBox* period = window.findChild<QSpinBox*>("e_ssjh_zq");
    for (auto _ : state) {
        period->setValue(period->value() % 2 + 3);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(type_period)->Name("plan/keystroke")->Apply(plan_history_lengths);

/// One formula of a search, which is also the longest that 停止生成 has to wait.
void try_random_formula(benchmark::State& state) {
    const BenchGame game(SampleGame::happy_ten, int(state.range(0)));
    const PlanFormulaSearch search(whole_history_plan(game.core, "任选二", 3), {}, game.core);
    std::mt19937 random(1);
    for (auto _ : state) benchmark::DoNotOptimize(search.try_formula(search.random_formula(random)));
}
BENCHMARK(try_random_formula)->Name("plan/search_step")->Apply(plan_history_lengths);

}  // namespace
}  // namespace lumora::plans
