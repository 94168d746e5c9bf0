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
    core.load();
    load_playway_files();
}

bool Workspace::save_playway_files() { return try_each({}); }

void Workspace::load_playway_files() {}

bool Workspace::save_user_files() {
    const bool saved = try_each({[this] { save_datainfo(core.program_folder, core.datainfo); }});
    return save_playway_files() && saved;
}

void Workspace::reload_user_files() {
    const int next_type = core.datainfo.b_cur_cpindex;
    core.load_user_settings();
    core.datainfo.b_cur_cpindex = next_type;
    core.rebuild_working_set();
    load_playway_files();
}

bool Workspace::save_all() {
    const bool draws_saved = guarded([this] { core.save_draw_store(); });
    return save_user_files() && draws_saved;
}

}  // namespace lumora::app
