#include "stats/ui/alarms/alarm_watch.h"

#include "platform/ui/sound.h"
#include "stats/ui/alarms/alarm_popup.h"

namespace lumora::stats {

AlarmWatch::AlarmWatch(Alarms& alarms, Combine& combine, QWidget* main_window)
    : alarms_(alarms), combine_(combine), main_window_(main_window) {
    Timer_alarm.setSingleShot(true);
    on(&Timer_alarm, &QTimer::timeout, this, &AlarmWatch::show_pending);
}

void AlarmWatch::compute_alarms() {
    if (tf_alarm* shown = f_alarm.existing()) shown->dismiss();
    const AlarmOutcome outcome = alarms_.compute_alarms();
    pending = outcome.any_fired;
    Timer_alarm.start(std::max(alarms_.core.datainfo.i_alarm_delay, 0));
    name_failures(outcome.faulty);
}

void AlarmWatch::refresh() {
    named_formulas_.clear();
    compute_alarms();
}

void AlarmWatch::name_failures(const AlarmList& faulty) {
    QStringList captions;
    for (const talarminfodata& alarm : faulty) {
        if (!named_formulas_.contains(alarm.str_zb)) captions << alarm.str_caption;
    }
    for (const talarminfodata& alarm : faulty) named_formulas_ << alarm.str_zb;
    if (captions.isEmpty()) return;
    emit alarms_.core.program_folder.problem("以下警报条件的公式有误，已跳过：\n" + captions.join('\n'));
}

void AlarmWatch::show_pending() {
    if (!pending || alarms_.core.datainfo.b_alarm_active != 1) return;
    made_popup().initData();
    play_sound(alarms_.core.path("sound/reminder.wav"));
}

void AlarmWatch::show_history() {
    tf_alarm& window = made_popup();
    window.isVisible() ? window.show_slot(alarms_.alarm_history.b_cur) : window.initData();
}

const QWidget* AlarmWatch::popup() const {
    return f_alarm.existing();
}

tf_alarm& AlarmWatch::made_popup() {
    return f_alarm.get(alarms_.alarm_history, combine_, main_window_);
}

}  // namespace lumora::stats
