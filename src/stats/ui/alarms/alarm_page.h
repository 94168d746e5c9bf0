#pragma once

#include "indicators/indicators.h"
#include "platform/ui/boxes.h"
#include "stats/alarms/alarms.h"
#include "widgets/controls.h"
#include "widgets/dialog.h"
#include "widgets/page.h"

namespace lumora::stats {

class AlarmWatch;
class Tf_alarm_set;
class Tf_tjfh;

/// The settings window's tab on which the user manages the alarms.
class AlarmPage : public Page {
public:
    AlarmPage(Alarms& alarms, AlarmWatch& watch, Indicators& indicators);

protected:
    void refill() override;
    void hideEvent(QHideEvent* event) override;

private:
    void show_list(int focused_row);
    void append(const AlarmList& added);
    /// Ascending.
    std::vector<int> selected_rows() const;

    void add_alarms();
    void modify_alarm();
    void compound_selected();
    void rename_alarm();
    void delete_selected();
    void clear_alarms();
    FileRequest file_request(const QString& title) const;
    void save_list();
    void load_list();
    void store_options();

    AlarmList& alarm_conditions;
    Indicators& indicators_;
    Core& core_;
    Lazy<Tf_alarm_set> f_alarm_set;
    Lazy<Tf_tjfh> f_tjfh;

    QListWidget* lb_alarm_set = list_box("lb_alarm_set");
    QCheckBox* cb_alarm_active = check_box("cb_alarm_active", "是否启动警报");
    QSpinBox* e_alarm_delay = spin_box("e_alarm_delay", 0, 10000, 5);
};

}  // namespace lumora::stats
