#include "plans/follow/follow_plans.h"

#include <algorithm>

#include "plans/follow/plan_simulation.h"

namespace lumora::plans {

void FollowPlans::load_table() {
    const PlanTableKey key{core.current_type_index, core.game.playway_main_count};
    file_elsewhere_ = load_zhgl_xml(core.program_folder, key, plan_table);
    loaded_key_ = key;
    // Another lottery type's higher draw numbers are no news.
    latest_draw_.reset();
    plan_delivery_pending = false;
}

void FollowPlans::save_table() {
    if (loaded_key_) file_elsewhere_ = save_zhgl_xml(core.program_folder, *loaded_key_, plan_table);
}

void FollowPlans::change_plans(const std::function<void(tzhgl_ssjh_item&)>& change) {
    tzhgl_ssjh_item changed = plan_table;
    change(changed);
    const PlanTableKey key = loaded_key_.value_or(PlanTableKey{core.current_type_index, core.game.playway_main_count});
    require_plan_file_room(file_elsewhere_, key, changed);
    plan_table = std::move(changed);
}

void FollowPlans::load_library() {
    plan_formula_library = load_plan_formula_library(core.program_folder);
}

void FollowPlans::save_library() const {
    save_plan_formula_library(core.program_folder, plan_formula_library);
}

tzhgl_ssjh_gs_library FollowPlans::blank_library_entry(const tzhgl_ssjh_item_data& item) const {
    const int draws = int(core.working_set.real_draws().size());
    const int start = core.working_set.find(item.i_ssjh_fix_qsq).value_or(1);
    const QString span = QString("从%1期到%2期（共%3期）的统计结果：")
                             .arg(item.i_ssjh_fix_qsq)
                             .arg(first_of_latest_draws(core, 1))
                             .arg(draws - start + 1);
    return {.plan_name = item.str_ssjh_mm,
            .plan_mode = item.mode_text(),
            .lottery_name = core.type().name,
            .history = span,
            .number_count = item.i_ssjh_hmgs,
            .period = item.i_ssjh_zq};
}

void FollowPlans::keep_formula(tzhgl_ssjh_gs_library entry, const QString& formula, const QString& record) {
    entry.formula = formula;
    entry.history += record;
    plan_formula_library.add(entry);
}

void FollowPlans::notice_new_draw() {
    const std::int32_t latest = core.draw_store.isempty() ? 0 : core.draw_store.records().back().id();
    if (latest_draw_ && latest > *latest_draw_) plan_delivery_pending = true;
    latest_draw_ = latest;
}

std::int32_t first_of_latest_draws(const Core& core, int count) {
    const auto draws = core.working_set.real_draws();
    return draws.empty() ? 0 : draws.last(std::clamp<std::size_t>(count, 1, draws.size())).front().id();
}

}  // namespace lumora::plans
