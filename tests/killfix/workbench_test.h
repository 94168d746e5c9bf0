#pragma once

#include "killfix/ui/workbench_window.h"
#include "platform/files.h"
#include "support/window_test.h"

namespace lumora::killfix {

/// Five main and two special numbers; the sum tails are 4, 9 and 0.
inline const std::vector<Numbers> three_draws{
    {1, 2, 3, 13, 25, 1, 2}, {5, 7, 12, 20, 35, 3, 12}, {4, 9, 14, 22, 31, 2, 7}};

/// The workbench on a game of the test's choice.
class WorkbenchTest : public WindowTest {
protected:
    template <typename Draws = std::vector<Numbers>>
    void open(SampleGame game, const Draws& draws) {
        start(game, draws);
        indicators.emplace(core());
        combine.emplace(*indicators);
        store.emplace(core());
        store->load();
        store->random.seed(1);
        window.emplace(*store, *combine, nullptr);
        dock(*window);
    }

    /// Turns to a page, and makes these the formulas in use of its current scheme.
    void use(scheme_kind kind, const QStringList& formulas) {
        open_page(*window, "ts_" + key_of(kind));
        store->schemes(kind).replace(store->settings(kind).scheme, formulas);
        choose(*window, "cb_" + key_of(kind) + "_gsgs", QString::number(formulas.size()));
    }

    /// Turns to the self-defined kill, and loads a file for an indicator of 0..9.
    void load_self_kill(const QString& code) {
        write_lines(path("own.scs"), QStringList{code, "头号", "0", "9"} + QStringList(1000, "1"));
        open_page(*window, "ts_selfsh");
        user.will_choose_file(path("own.scs"));
        click(*window, "b_selfsh_load");
    }

    /// Counted with the headings as row 0.
    QStringList grid_row(scheme_kind kind, int row) { return row_of(*window, "sg_" + key_of(kind), row - 1); }
    void click_grid_row(scheme_kind kind, int row) { click_row(*window, "sg_" + key_of(kind), row - 1); }

    QStringList scheme_file(const QString& stem) {
        return read_lines(path("save/tdsh/" + stem + QString::number(core().current_type_index) + ".txt"));
    }

    std::optional<Indicators> indicators;
    std::optional<Combine> combine;
    std::optional<SchemeStore> store;
    std::optional<Tf_tdsh> window;
};

}  // namespace lumora::killfix
