#pragma once

#include <memory>

#include "core/core.h"
#include "indicators/collection.h"
#include "indicators/component_table.h"
#include "indicators/condition_list.h"

namespace lumora {

/// The indicators that the user can pick, and the conditions that every window collects for betting.
struct Indicators {
    explicit Indicators(Core& shared) : core(shared) {}

    /// Loads both kinds of groups: at start-up and after a workspace was restored. A missing or damaged file is
    /// reported through the program folder. The caller broadcasts the change.
    void load();
    /// The system groups depend on the position counts: load them again after a play-way change.
    void load_system_indicator_groups();
    void load_user_indicator_groups();
    void save_user_indicator_groups() const;

    /// Appends an indicator to a user group and broadcasts the change. Throws when the group is missing or full.
    void add_user_indicator(int group, const IndicatorEntry& indicator);
    /// Throws when there is no such group.
    IndicatorGroup& user_group(int index);

    /// The list for conditions on the special numbers under the current play-way.
    tselfzb& special_conditions() {
        return core.game.playway_extra_count == 1 ? blue_custom_conditions : second_zone_custom_conditions;
    }

    Core& core;

    tzbcollect indicator_collection;
    tzbpxz_zj1 component_table = default_component_table();

    tselfzb custom_conditions;              ///< 自定义指标
    tselfzb common_indicator_conditions;    ///< 常用指标, built by the combining window for each run
    tselfzb search_conditions;              ///< what the condition search found
    tselfzb group_members;                  ///< the conditions being packed into one group
    tselfzb blue_custom_conditions;         ///< on the special number of games that have one
    tselfzb second_zone_custom_conditions;  ///< on the special numbers of games that have more
    tselfcond selfcond_list;                ///< number groups (出号设置)
    tselfcond_ws selfcond_ws_list;          ///< tail groups (尾号设置)

    /// The stand-alone dissection window, once it has been opened. Last, because it refers to the rest.
    std::unique_ptr<QObject> f_zbpxz;
};

}  // namespace lumora
