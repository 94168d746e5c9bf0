#include <benchmark/benchmark.h>

#include <QScrollBar>
#include <chrono>

#include "bench_game.h"
#include "indicators/ui/dissection/dissection_window.h"

// Each reports `ratio`: the cost on 50,000 draws over that on 5,000. It should be at most 12 for opening a view, and
// about 1 for a scroll step.
namespace lumora {
namespace {

constexpr int view_count = 11;

/// A dissection window on one of its pages, with the grids set to all draws.
class OpenView {
public:
    OpenView(int draws, int page) : game_(SampleGame::happy_ten, draws) {
        window_.resize(1010, 620);
        pages()->setCurrentIndex(page);
        window_.show();
        open();
    }

    void open() {
        window_.reset_dissection_view(Dissection::of_formula(game_.core, "和值", "z_hz", "公式有误"));
        for (QComboBox* combo : pages()->currentWidget()->findChildren<QComboBox*>()) {
            if (!combo->objectName().endsWith("_startfrom")) continue;
            combo->setCurrentIndex(0);
            emit combo->activated(0);
        }
        window_.grab();
    }

    /// Moves whatever scrolls the picture of the page by one, back and forth.
    void scroll() {
        step_ = -step_;
        for (QScrollBar* bar : pages()->currentWidget()->findChildren<QScrollBar*>()) {
            if (bar->isVisible()) bar->setValue(bar->value() + step_);
        }
        window_.grab();
    }

private:
    QTabWidget* pages() const { return window_.findChild<QTabWidget*>("pc_zbpxz"); }

    BenchGame game_;
    Indicators indicators_{game_.core};
    Tf_zbpxz window_{indicators_};
    int step_ = 1;
};

void compare_histories(benchmark::State& state, void (OpenView::*work)()) {
    OpenView brief(5'000, int(state.range()));
    OpenView lengthy(50'000, int(state.range()));
    const auto seconds = [work](OpenView& view) {
        const auto start = std::chrono::steady_clock::now();
        (view.*work)();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    double brief_seconds = 0;
    double lengthy_seconds = 0;
    for (auto _ : state) {
        brief_seconds += seconds(brief);
        lengthy_seconds += seconds(lengthy);
    }
    state.counters["ratio"] = lengthy_seconds / brief_seconds;
}

BENCHMARK_CAPTURE(compare_histories, open, &OpenView::open)
    ->Name("dissect/open")
    ->DenseRange(0, view_count - 1)
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(compare_histories, scroll, &OpenView::scroll)
    ->Name("dissect/scroll")
    ->DenseRange(0, view_count - 1)
    ->Iterations(30)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumora
