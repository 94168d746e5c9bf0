#include "app/workspace.h"

#include "platform/ui/guard.h"

namespace lumora::app {
namespace {

bool try_each(std::initializer_list<std::function<void()>> steps) {
    bool all_worked = true;
    for (const auto& step : steps) all_worked &= guarded(step);
    return all_worked;
}

}  // namespace

Workspace::Workspace(ProgramFolder& folder) : core(folder) {
    indicators.load_user_indicator_groups();
    schemes.load();
    alarms.load_alarm_calc_xml();
    follow_plans.load_library();
    load_playway_files();
}

/// The other folders' state is made for the game, so the core loads first.
Core& Workspace::loaded_core() {
    core.load();
    return core;
}

bool Workspace::save_playway_files() {
    return try_each({
        [this] { alarms.save_alarm_set(); },
        [this] { follow_plans.save_table(); },
        [this] { magic.save_predict_xml(); },
    });
}

void Workspace::load_playway_files() {
    indicators.load_system_indicator_groups();
    alarms.load_alarm_set();
    follow_plans.load_table();
}

bool Workspace::save_user_files() {
    const bool saved = try_each({
        [this] { schemes.save_control_ini(); },
        [this] { save_datainfo(core.program_folder, core.datainfo); },
        [this] { indicators.save_user_indicator_groups(); },
        [this] { alarms.save_alarm_calc_xml(); },
        [this] { follow_plans.save_library(); },
    });
    return save_playway_files() && saved;
}

void Workspace::reload_user_files() {
    const int next_type = core.datainfo.b_cur_cpindex;
    core.load_user_settings();
    core.datainfo.b_cur_cpindex = next_type;
    core.rebuild_working_set();
    indicators.load_user_indicator_groups();
    schemes.load();
    alarms.load_alarm_calc_xml();
    follow_plans.load_library();
    load_playway_files();
}

bool Workspace::save_all() {
    const bool draws_saved = guarded([this] { core.save_draw_store(); });
    const bool files_saved = save_user_files();
    return guarded([this] { combine.save(); }) && draws_saved && files_saved;
}

}  // namespace lumora::app
