#include "app/main_window.h"

#include <QCloseEvent>
#include <QScreen>

#include "app/status_texts.h"
#include "charts/ui/analysis_window.h"
#include "combine/ui/combine_window.h"
#include "indicators/ui/management_window.h"
#include "killfix/ui/workbench_window.h"
#include "maintenance/ui/settings_window.h"
#include "plans/ui/follow/plans_window.h"
#include "plans/ui/magic/predictions_window.h"
#include "platform/ui/boxes.h"
#include "platform/ui/opener.h"
#include "platform/ui/sound.h"
#include "stats/ui/alarms/alarm_page.h"
#include "stats/ui/area/statistics_window.h"
#include "stats/ui/draw_video_window.h"
#include "stats/ui/frequency_window.h"
#include "stats/ui/more_charts/more_charts_window.h"
#include "widgets/wait_window.h"

namespace lumora::app {

Tf_main::Tf_main(Workspace& workspace, SkinChooser& skins)
    : workspace_(workspace), core_(workspace.core), skins_(skins) {
    create_big_windows();
    connect_menus();
    connect_skin_menus();
    connect_online();
    on(&core_.broadcasts, &Broadcasts::broadcast_message, this, &Tf_main::receive);
    on(&core_.broadcasts, &Broadcasts::broadcast_to_charts, this,
       [this](Broadcast message) { deliver(message, chart_receivers_); });
}

void Tf_main::create_big_windows() {
    auto* f_set = new maintenance::Tf_set(core_, this);
    auto* f_zbpx = new Tf_zbpx(workspace_.indicators, this);
    auto* f_fxd = new charts::Tf_fxd(workspace_.indicators, this);
    auto* f_zh = new Tf_zh(workspace_.combine, this);
    auto* f_tdsh = new killfix::Tf_tdsh(workspace_.schemes, workspace_.combine, this);
    auto* f_zhgl = new plans::Tf_zhgl(workspace_.follow_plans, this);
    auto* f_predict = new plans::Tf_predict(workspace_.magic, workspace_.combine, this);
    auto* f_tjq = new stats::Tf_tjq(core_, this);
    auto* f_moredb = new stats::Tf_moredb(workspace_.combine, this);
    auto* f_vedio = new stats::Tf_vedio(core_, this);
    f_set->add_alarm_page(new stats::AlarmPage(workspace_.alarms, alarm_watch_, workspace_.indicators));

    // In the order of the tab strip.
    const std::pair<BigWindow*, QAction*> docked[] = {
        {f_zhgl, n_zhgl}, {f_predict, n_predict}, {f_tdsh, n_tdsh}, {f_fxd, n_fxd},   {f_zh, n_zh},
        {f_tjq, n_tjq},   {f_moredb, n_moredb},   {f_set, n_set},   {f_zbpx, n_zbpx}, {f_vedio, n_vedio},
    };
    for (const auto& [window, item] : docked) {
        add_big_window(window, item);
        on_click(item, this, [this, item = item] { dock(item); });
    }
    receivers_ = {f_fxd, f_zh, f_tjq, f_tdsh, f_moredb, f_predict, f_zhgl, f_zbpx, f_set, f_vedio};
    chart_receivers_ = {f_fxd, f_tjq, f_moredb};

    on(f_zh, &Tf_zh::analysis_page_wanted, this, [this, f_fxd](const QString& page) {
        f_fxd->select_page(page);
        dock(n_fxd);
    });
    on(f_zhgl, &plans::Tf_zhgl::delivery_settings_wanted, f_set,
       [f_set] { f_set->edit_system_parameters(maintenance::Tf_sysparamset::Tab::ts_fs); });
    on(f_set, &maintenance::Tf_set::system_parameters_changed, this, &Tf_main::restart_data_check);
}

void Tf_main::dock(QAction* item) {
    // These windows stand on the next draw themselves.
    if (item == n_tdsh || item == n_predict || item == n_zhgl) workspace_.combine.clear_prediction_row();
    dock_window(item);
    play("mousedown");
}

void Tf_main::search_conditions() {
    f_searchcond.get(workspace_.indicators, this).exec();
    play("mousedown");
}

void Tf_main::show_frequency_counter() {
    if (!f_hmtj) f_hmtj = std::make_unique<stats::Tf_hmtj>(core_.game);
    f_hmtj->showNormal();
    f_hmtj->raise();
    f_hmtj->activateWindow();
}

void Tf_main::connect_menus() {
    const auto with_sound = [this](QAction* item, auto work) {
        on_click(item, this, [this] { play("mousedown"); });
        on_click(item, this, work);
    };
    with_sound(n_cpstyle, &Tf_main::save_configuration);
    with_sound(n_playway, &Tf_main::choose_listed_playway);
    with_sound(n_playsel, &Tf_main::choose_play_mode);
    with_sound(n_gxsjq, &Tf_main::edit_draws);
    with_sound(n_gqcl, &Tf_main::choose_interval);
    with_sound(n_sjbh, &Tf_main::choose_transformation);
    on_click(n_jzcondsearch, this, &Tf_main::search_conditions);
    on_click(n_zntj, this, [this] { f_zntj.get(workspace_.combine, this).run(); });
    on_click(n_perm_style, this, &Tf_main::choose_number_order);
    on_click(n_saveset, this, &Tf_main::save_workspace);
    on_click(n_loadset, this, &Tf_main::load_workspace);
    with_sound(n_jsq, [this] {
        if (!open_calculator()) show_message(this, "系统中没有找到计算器程序");
    });
    with_sound(n_jsb, [this] {
        if (!open_text_editor()) show_message(this, "系统中没有找到文本编辑器");
    });
    with_sound(n_pltjq, &Tf_main::show_frequency_counter);
    with_sound(n_help, &Tf_main::open_help);
    on(l_status2_info1, &LinkLabel::pressed, this, &Tf_main::quick_update);
}

void Tf_main::connect_skin_menus() {
    on_click(n_changeskin, this, [this] { skins_.next_skin(); });
    on_click(n_loadskin, this, [this] { skins_.load_skin_file(this); });
    on_click(n_forbiddenskin, this, [this] { skins_.plain_look(); });
}

bool Tf_main::start() {
    update_status_line();
    core_.working_set.moveby(-12);
    broadcast_message({WM_PLAYWAY_CHANGED, WM_DRAWS_CHANGED, WM_COLLECTIONS_RELOADED});
    resize(screen()->availableSize() * 0.9);
    showMaximized();
    dock_window(n_zhgl);

    if (offer_update()) return false;
    if (screen()->geometry().width() < 1024) show_message(this, "请将分辨率调至1024*768以上，否则某些页面不能完全显示");
    restart_data_check();
    return true;
}

void Tf_main::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (!ask_yes_no(this, "是否退出本软件？", "关闭软件确认", Answer::no)) return;
    const auto save = [this] {
        const showwait busy(this, "正在保存配置，稍后即将退出软件。");
        return workspace_.save_all_failures();
    };
    // After a failure the user may want to make room on the disk and try again.
    if (const QStringList failures = save();
        !failures.isEmpty() &&
        !ask_yes_no(this, workspace_.failures_text(failures) + "\n\n仍要退出吗？", "关闭软件确认", Answer::no)) {
        return;
    }
    event->accept();
    emit closed();
}

void Tf_main::broadcast_message(std::initializer_list<Broadcast> messages) {
    for (const Broadcast message : messages) emit core_.broadcasts.broadcast_message(message);
}

void Tf_main::receive(Broadcast message) {
    if (message == WM_ONLINE_UPDATE) {
        quick_update();
        return play("dingdong");
    }
    if (message == WM_DRAWS_CHANGED) guarded([this] { on_draws_changed(); });
    deliver(message, receivers_);
}

// One window's failure must not leave the later ones with stale data.
void Tf_main::deliver(Broadcast message, const std::vector<BigWindow*>& windows) {
    for (BigWindow* window : windows) guarded([&] { window->receive(message); });
}

void Tf_main::on_draws_changed() {
    l_status2_info1->setText(latest_draw_text(core_));
    update_status_line();
    alarm_watch_.compute_alarms();
}

void Tf_main::update_status_line() {
    l_status2_info2->setText(data_settings_text(core_));
}

void Tf_main::play(const char* sound) const {
    play_sound(core_.path(QString("sound/%1.wav").arg(sound)));
}

void Tf_main::open_help() {
    const QString page = core_.path("help.htm");
    if (!QFile::exists(page)) return show_message(this, "帮助文件丢失");
    const QString open_it_yourself = "无法启动浏览器，请自行打开 " + page;
    if (!open_file(page, {open_it_yourself})) show_message(this, open_it_yourself);
}

}  // namespace lumora::app
