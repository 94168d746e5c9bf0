#pragma once

#include <functional>
#include <optional>
#include <random>

#include "combine/combine.h"
#include "plans/follow/formula_library.h"
#include "plans/follow/plan_table.h"

namespace lumora::plans {

/// The state behind the plans window.
struct FollowPlans {
    explicit FollowPlans(Combine& shared) : combine(shared), core(shared.core) {}

    /// Loads the plans of the current type and position count. The caller broadcasts the play-way change.
    void load_table();
    /// Saves them where they came from, whatever the play-way is by now.
    void save_table();
    /// Makes a change to the plans, which says so and changes nothing when the plan file could not hold them then.
    void change_plans(const std::function<void(tzhgl_ssjh_item&)>& change);
    void load_library();
    void save_library() const;

    /// What the library says of a formula found for `item` now: all but the formula and its record.
    tzhgl_ssjh_gs_library blank_library_entry(const tzhgl_ssjh_item_data& item) const;
    /// Completes such an entry and adds it.
    void keep_formula(tzhgl_ssjh_gs_library entry, const QString& formula, const QString& record);

    /// Raises `plan_delivery_pending` when the store ends with a newer draw than at the last call for this table.
    void notice_new_draw();

    Combine& combine;
    Core& core;

    tzhgl_ssjh_item plan_table;
    PlanFormulaLibrary plan_formula_library;
    bool plan_delivery_pending = false;  ///< a draw has come in since the last run
    std::mt19937 random{std::random_device()()};

private:
    std::optional<PlanTableKey> loaded_key_;
    XmlSize file_elsewhere_;  ///< what the plan file takes besides the loaded table
    std::optional<std::int32_t> latest_draw_;
};

/// The draw number of the first of the latest `count` draws; 0 without draws.
std::int32_t first_of_latest_draws(const Core& core, int count);

}  // namespace lumora::plans
