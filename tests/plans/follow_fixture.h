#pragma once

#include "plans/follow/follow_plans.h"
#include "plans/ui/follow/plans_window.h"
#include "support/window_test.h"

namespace lumora::plans {

/// Over the digits 0..9 this formula always gives the order 3 5 7 0 4 1 6 2 8 9.
inline constexpr const char* three_five_seven = "3570";

inline tzhgl_ssjh_item_data plan_item(const QString& type, int count, const QString& formula = three_five_seven,
                                      bool kills = false) {
    tzhgl_ssjh_item_data item{.str_ssjh_mm = type.section(' ', 0, 0),
                              .str_ssjh_item_type = type,
                              .b_ssjh_style = kills,
                              .b_ssjh_fix_qsq = 0,
                              .i_ssjh_hmgs = count,
                              .i_ssjh_zq = 3};
    item.set_formula(formula);
    item.repair();
    return item;
}

class FollowPlansTest : public WindowTest {
protected:
    /// Six draws of one day and the first of the next, in which a plan on the digit 3 hits, misses and hits.
    void start_two_days() {
        start(SampleGame::three_digits, 0);
        const std::vector<Numbers> draws{{3, 1, 1}, {0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {4, 4, 4}, {9, 3, 9}};
        for (int id = 240301001; const Numbers& numbers : draws) core().draw_store.put(draw_record::of(id++, numbers));
        add_draw(240302001, {5, 5, 5});
    }

    void add_draw(std::int32_t id, const Numbers& numbers) {
        core().draw_store.put(draw_record::of(id, numbers));
        core().rebuild_working_set();
        emit core().broadcasts.broadcast_message(WM_DRAWS_CHANGED);
    }

    /// Makes the state for the game that was started last.
    void load_plans(const std::vector<tzhgl_ssjh_item_data>& items = {}) {
        plans.emplace(combine.emplace(indicators.emplace(core())));
        std::ranges::copy(items, plans->plan_table.items.begin());
    }

    Tf_zhgl& open_plans(const std::vector<tzhgl_ssjh_item_data>& items) {
        load_plans(items);
        dock(window.emplace(*plans, nullptr));
        return *window;
    }

    std::optional<Indicators> indicators;
    std::optional<Combine> combine;
    std::optional<FollowPlans> plans;
    std::optional<Tf_zhgl> window;
};

}  // namespace lumora::plans
