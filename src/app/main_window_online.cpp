// The main window's contacts with the outside: the notice, program updates and the data check.

#include <QApplication>

#include "app/main_window.h"
#include "maintenance/ui/update_dialog.h"
#include "widgets/wait_window.h"

namespace lumora::app {

using namespace maintenance;

void Tf_main::connect_online() {
    on(timer_vidoz, &QTimer::timeout, this, &Tf_main::check_for_draws);
    on(&data_check_, &DataCheck::newer_draw, this, &Tf_main::on_newer_draw);
    on(&data_check_, &DataCheck::nothing_newer, this, [this] {
        if (tf_inform* popup = f_inform.existing()) popup->hide();
    });
}

std::optional<Notice> Tf_main::fetch_notice(int timeout_ms) {
    auto notice = fetch_online_info(core_.procinfo.notice_host, timeout_ms);
    if (notice) {
        l_status_info1->set_notices(notice->info1_notices);
        l_status_info2->set_notices(notice->info2_notices);
    }
    return notice;
}

/// True when an update was installed.
bool Tf_main::offer_update() {
    if (core_.procinfo.notice_host.isEmpty()) return false;
    const auto notice = [this] {
        const showwait busy(this, configuring_text);
        return fetch_notice(15000);
    }();
    return notice && update_available(notice->update_list, core_.procinfo.program_version) &&
           Tf_updatefile(core_, *notice, this).ask();
}

void Tf_main::restart_data_check() {
    timer_vidoz->stop();
    if (core_.datainfo.b_allow == 1 && core_.datainfo.i_interval > 0) timer_vidoz->start(core_.datainfo.i_interval);
}

void Tf_main::check_for_draws() {
    const QWidget* active = QApplication::activeWindow();
    if (active && (active == this || active == alarm_watch_.popup())) data_check_.start(winId(), screen());
}

void Tf_main::on_newer_draw(const QString& description) {
    if (core_.datainfo.b_auto_gxsjq == 1) {
        // Whatever began while the plug-in was asked works on the present draws; the next check comes soon.
        const bool in_use =
            QApplication::activeModalWidget() || QApplication::activePopupWidget() || showwait::is_busy();
        if (!in_use) broadcast_message({WM_ONLINE_UPDATE});
        return;
    }
    if (!f_inform.existing()) {
        on(&f_inform.get(core_.path("pic/inform_form.bmp"), this), &tf_inform::quick_update_wanted, this,
           &Tf_main::quick_update);
    }
    play("dingdong");
    f_inform.existing()->announce(description);
}

}  // namespace lumora::app
