#include <benchmark/benchmark.h>

#include "bench_game.h"
#include "formula/formula.h"
#include "killfix/formula_search.h"
#include "killfix/ui/result_grid.h"

namespace lumora::killfix {
namespace {

constexpr int draws = 5000;
const Subject main_kill{scheme_kind::hmsh, {1, 20}};

QStringList hundred_formulas() {
    Random random(1);
    return random_formulas(100, main_kill.range, random);
}

/// The yardstick: scheme/analysis is to take at most twice as long.
void bare_evaluation(benchmark::State& state) {
    const BenchGame game(SampleGame::happy_ten, draws);
    std::vector<Formula> formulas;
    for (const QString& text : hundred_formulas()) formulas.push_back(Formula::require(text));
    for (auto _ : state) {
        for (const Formula& formula : formulas) benchmark::DoNotOptimize(formula.series(game.core));
    }
}
BENCHMARK(bare_evaluation)->Name("scheme/bare_evaluation")->Unit(benchmark::kMillisecond);

/// Compiling, judging, and filling and painting the grid.
void analysis(benchmark::State& state) {
    const BenchGame game(SampleGame::happy_ten, draws);
    const QStringList formulas = hundred_formulas();
    ResultGrid grid("sg_hmsh");
    grid.resize(1000, 450);
    for (auto _ : state) {
        grid.show_table(
            std::make_shared<ResultTable>(Analysis(game.core, main_kill, formulas, 1), ListDisplay::regular));
        benchmark::DoNotOptimize(grid.grab());
    }
}
BENCHMARK(analysis)->Name("scheme/analysis")->Unit(benchmark::kMillisecond);

/// One candidate of a search over 50 draws.
void search_candidate(benchmark::State& state) {
    const BenchGame game(SampleGame::happy_ten, draws);
    FormulaSearch search(game.core, {main_kill, main_kill.range, {90, 100}, "z_hw", 6, draws - 49, draws});
    Random random(1);
    for (auto _ : state) benchmark::DoNotOptimize(search.try_candidate(random, true, std::nullopt));
}
BENCHMARK(search_candidate)->Name("scheme/search_candidate");

}  // namespace
}  // namespace lumora::killfix
