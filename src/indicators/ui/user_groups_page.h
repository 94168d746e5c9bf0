#pragma once

#include "indicators/indicators.h"
#include "widgets/controls.h"
#include "widgets/page.h"

namespace lumora {

/// Edits the user's indicator groups, and broadcasts every change.
class UserGroupsPage : public Page {
    Q_OBJECT

public:
    explicit UserGroupsPage(Indicators& indicators);

signals:
    /// The user clicked an indicator.
    void chosen(const lumora::IndicatorEntry& indicator);

protected:
    void refill() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    IndicatorGroup& current_group();
    /// Throws `none_selected` when no line is.
    int required_line(const QString& none_selected) const;
    void show_group();
    void choose_selected();
    void announce_change();

    void add();
    void modify();
    void remove();
    void edit_as_text();
    void edit_groups();
    void export_group();
    void import_group();
    void replace_indicators(const std::vector<IndicatorEntry>& indicators);

    Indicators& indicators_;
    QComboBox* const cb_fz = combo_box("cb_fz", {"自定义指标集一"});
    QListWidget* const lb_save = list_box("lb_save");
};

}  // namespace lumora
