#include "app/workspace.h"

#include "platform/ui/boxes.h"

namespace lumora::app {
namespace {

/// Tries every step, though some fail, and returns what the failed ones threw.
QStringList failures_of(std::initializer_list<std::function<void()>> steps) {
    QStringList failures;
    for (const auto& step : steps) {
        try {
            step();
        } catch (const std::bad_alloc&) {
            failures << "内存不足，未能保存。";
        } catch (const std::exception& error) {
            failures << QString::fromUtf8(error.what());
        }
    }
    return failures;
}

}  // namespace

/// One box for all the failures, however many files they concern.
bool Workspace::reported(const QStringList& failures) const {
    if (!failures.isEmpty()) show_error(nullptr, failures_text(failures));
    return failures.isEmpty();
}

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
    return reported(playway_file_failures());
}

QStringList Workspace::playway_file_failures() {
    return failures_of({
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
    return reported(user_file_failures());
}

QStringList Workspace::user_file_failures() {
    const QStringList failures = failures_of({
        [this] { schemes.save_control_ini(); },
        [this] { save_datainfo(core.program_folder, core.datainfo); },
        [this] { indicators.save_user_indicator_groups(); },
        [this] { alarms.save_alarm_calc_xml(); },
        [this] { follow_plans.save_library(); },
    });
    return failures + playway_file_failures();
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
    return reported(save_all_failures());
}

QStringList Workspace::save_all_failures() {
    const QStringList draws = failures_of({[this] { core.save_draw_store(); }});
    const QStringList files = user_file_failures();
    return draws + files + failures_of({[this] { combine.save(); }});
}

/// A folder that cannot be used is named as at the start, once, in place of its files.
QString Workspace::failures_text(const QStringList& failures) const {
    return "以下文件未能保存：\n" + core.program_folder.with_unusable_folders_named(failures).join('\n');
}

}  // namespace lumora::app
