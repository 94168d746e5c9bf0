#pragma once

#include "app/main_frame.h"
#include "app/skin_chooser.h"
#include "app/workspace.h"
#include "indicators/ui/search_window.h"
#include "maintenance/data_check.h"
#include "maintenance/playway.h"
#include "maintenance/ui/draw_data_window.h"
#include "maintenance/ui/interval_window.h"
#include "maintenance/ui/latest_draw_popup.h"
#include "maintenance/ui/transform_window.h"
#include "plans/ui/recommend/recommendation_window.h"
#include "stats/ui/alarms/alarm_watch.h"
#include "widgets/dialog.h"

namespace lumora::app {

/// The main window: owns the big windows, hands the broadcasts round, and carries out the menu items.
class Tf_main : public MainFrame {
    Q_OBJECT

public:
    Tf_main(Workspace& workspace, SkinChooser& skins);

    /// Shows the window and brings it up to date. False when an update was installed and the program must end.
    bool start();

signals:
    /// The user confirmed the close, and the files are written.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // main_window.cpp
    void create_big_windows();
    void connect_menus();
    void connect_skin_menus();
    void dock(QAction* item);
    void search_conditions();
    void show_frequency_counter();
    void deliver(Broadcast message, const std::vector<BigWindow*>& windows);
    void broadcast_message(std::initializer_list<Broadcast> messages);
    void receive(Broadcast message);
    void on_draws_changed();
    void update_status_line();
    void play(const char* sound) const;
    void open_help();

    // main_window_data.cpp: whatever changes the draws under analysis
    void edit_draws();
    void quick_update();
    void announce_draws(const Game& before);
    void save_configuration();
    void choose_listed_playway();
    void choose_play_mode();
    bool apply_playway(const maintenance::Playway& playway, bool sorted);
    void take_up_playway();
    void choose_number_order();
    void choose_interval();
    void choose_transformation();
    void save_workspace();
    void load_workspace();

    // main_window_online.cpp
    void connect_online();
    bool offer_update();
    std::optional<maintenance::Notice> fetch_notice(int timeout_ms);
    void restart_data_check();
    void check_for_draws();
    void on_newer_draw(const QString& description);

    Workspace& workspace_;
    Core& core_;
    SkinChooser& skins_;

    std::vector<BigWindow*> receivers_;        ///< in the order in which they get a broadcast
    std::vector<BigWindow*> chart_receivers_;  ///< those of `broadcast_to_charts`

    Lazy<maintenance::Tf_gxsjq> f_gxsjq;
    Lazy<maintenance::Tf_jgcl> f_jgcl;
    Lazy<maintenance::Tf_bh> f_bh;
    Lazy<plans::Tf_zntj> f_zntj;
    Lazy<Tf_searchcond> f_searchcond;
    Lazy<maintenance::tf_inform> f_inform;
    std::unique_ptr<QWidget> f_hmtj;  ///< a window of its own, made on first use

    stats::AlarmWatch alarm_watch_{workspace_.alarms, workspace_.combine, this};
    maintenance::DataCheck data_check_{core_};
    QTimer* timer_vidoz = named("timer_vidoz", new QTimer(this));
};

}  // namespace lumora::app
