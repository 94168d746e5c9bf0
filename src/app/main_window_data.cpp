// The main window's commands that change the draws under analysis.

#include "app/main_window.h"
#include "maintenance/archive.h"
#include "maintenance/ui/playway_dialogs.h"
#include "platform/error.h"
#include "platform/ui/boxes.h"
#include "widgets/wait_window.h"

namespace lumora::app {
namespace {

using namespace maintenance;

constexpr const char* saving_text = "正保存配置...";
constexpr const char* archive_filter = "用户配置文件(*.sst)|*.sst";

/// The user's configuration is the save folder, with the folders of the program's own in it wherever they lie, which
/// are packed or replaced where they lie: not where a link leads to nothing, which the replacement would make, nor up
/// to the program folder, which it would replace.
void require_usable_save_folder(const ProgramFolder& folder) {
    QStringList names{"save"};
    for (const QString& own : folder.own_folders_in("save")) names << "save/" + own;
    for (const QString& name : names) {
        if (const QString why = folder.why_unusable(name); !why.isEmpty()) throw Error(why);
    }
}

}  // namespace

void Tf_main::edit_draws() {
    if (!f_gxsjq.existing()) on(&f_gxsjq.get(core_, this), &Tf_gxsjq::notice_wanted, this, &Tf_main::fetch_notice);
    const Game before = core_.game;
    f_gxsjq.existing()->exec();
    announce_draws(before);
}

void Tf_main::quick_update() {
    if (Tf_gxsjq* window = f_gxsjq.existing()) window->fill_grid();
    const Game before = core_.game;
    core_.rebuild_working_set();
    announce_draws(before);
}

/// The first draws of an empty store, and emptying it, can change the position counts as a new play-way does.
void Tf_main::announce_draws(const Game& before) {
    const showwait busy(this, configuring_text);
    if (core_.game == before) return broadcast_message({WM_DRAWS_CHANGED});
    workspace_.save_playway_files();
    take_up_playway();
}

void Tf_main::save_configuration() {
    const showwait busy(this, saving_text);
    core_.playway_changed_flag = false;
    workspace_.save_playway_files();
    core_.save_draw_store();
    update_status_line();
}

void Tf_main::choose_listed_playway() {
    Tf_playway f_playway(core_, this);
    if (f_playway.ask()) apply_playway(f_playway.playway(), core_.type_settings().b_permstyle == 1);
}

void Tf_main::choose_play_mode() {
    Tf_playsel f_playsel(core_, this);
    if (!f_playsel.ask()) return;
    const PlayMode mode = play_modes(core_.type())[f_playsel.choice()];
    if (!apply_playway(mode.playway, mode.sorted)) return;
    core_.type_settings().b_playsel = f_playsel.choice();
}

/// The files of the old play-way are dropped from memory, so nothing changes unless they could be saved.
bool Tf_main::apply_playway(const Playway& playway, bool sorted) {
    const showwait busy(this, saving_text);
    if (!workspace_.save_playway_files()) return false;
    busy.set_text(configuring_text);
    core_.playway_changed_flag = true;
    tcpdatainfotype& settings = core_.type_settings();
    settings.str_playway_name = playway.name;
    settings.str_playway_site = playway.site;
    settings.b_permstyle = sorted;
    core_.rebuild_working_set();
    take_up_playway();
    return true;
}

void Tf_main::take_up_playway() {
    workspace_.load_playway_files();
    broadcast_message({WM_PLAYWAY_CHANGED, WM_DRAWS_CHANGED, WM_COLLECTIONS_RELOADED});
}

void Tf_main::choose_number_order() {
    Tf_perm_style f_perm_style(core_.type_settings().b_permstyle == 1, this);
    if (!f_perm_style.ask()) return;
    const showwait busy(this, configuring_text);
    core_.type_settings().b_permstyle = f_perm_style.sorted();
    core_.rebuild_working_set();
    broadcast_message({WM_PLAYWAY_CHANGED, WM_DRAWS_CHANGED});
}

void Tf_main::choose_interval() {
    if (core_.transform_mode != 0) {
        return show_message(this,
                            "由于现在是变换过的开奖数据，不能使用间隔处理。"
                            "请在数据变换荐杀窗口中将开奖数据恢复到原始数据，再使用此功能。");
    }
    f_jgcl.get(core_, docking_area()).exec();
    announce_draws(core_.game);
}

void Tf_main::choose_transformation() {
    tcpdatainfotype& settings = core_.type_settings();
    settings.b_jgcl_style = no_interval;
    settings.i_jgcl_qs = settings.i_jgcl_offset = 0;
    f_bh.get(workspace_.indicators, docking_area()).exec();
    announce_draws(core_.game);
}

void Tf_main::save_workspace() {
    require_usable_save_folder(core_.program_folder);
    if (!workspace_.save_user_files()) return;
    const auto archive = choose_file_to_save(this, {"保存用户配置", archive_filter, core_.path(), ".sst"});
    if (!archive) return;
    const showwait busy(this, "正在保存中，请稍候...");
    sst_pack(core_.path("save"), *archive, core_.program_folder.own_folders_in("save"));
}

void Tf_main::load_workspace() {
    require_usable_save_folder(core_.program_folder);
    const auto archive = choose_file_to_open(this, {"载入用户配置", archive_filter, core_.path()});
    if (!archive) return;
    // A refused archive leaves every file as it was, so it is checked before anything is saved.
    const QStringList own = core_.program_folder.own_folders_in("save");
    const FileSet files = sst_read(core_.path("save"), *archive, own);
    // Saved first, so that work in files which the archive lacks survives the reload.
    if (!workspace_.save_user_files()) return;
    const showwait busy(this, "正在载入中，请稍候...");
    replace_folder(core_.path("save"), files, own);
    workspace_.reload_user_files();
    emit core_.broadcasts.apply_chart_settings();
    skins_.follow_settings();
    restart_data_check();
    broadcast_message({WM_PLAYWAY_CHANGED, WM_DRAWS_CHANGED, WM_COLLECTIONS_RELOADED, WM_USER_INDICATORS_CHANGED});
}

}  // namespace lumora::app
