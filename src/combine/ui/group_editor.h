#pragma once

#include "combine/condition_group.h"
#include "indicators/indicators.h"
#include "indicators/ui/condition_list_box.h"
#include "widgets/controls.h"
#include "widgets/dialog.h"

namespace lumora {

/// The editor of a condition (tj) group (fz). The members that it edits are `Indicators::group_members`.
class Tf_tjfz : public Dialog {
public:
    Tf_tjfz(Indicators& indicators, const GroupSettings& settings, QWidget* parent);

    GroupSettings settings() const;
    /// Without a member, 确定 cancels.
    void accept() override;

private:
    void lay_out();
    void connect_controls();
    void show_settings(const GroupSettings& settings);
    int only_selected_row(const QString& complaint) const;

    void add_member();
    void delete_member();
    void modify_member();
    void save();
    void load();
    void show_member_history();
    void show_failure_history(bool all);
    void show_group_history();

    Indicators& indicators_;
    tselfzb& members_;
    ConditionListBox* const lb_tjfz = new ConditionListBox("lb_tjfz", members_, QAbstractItemView::ExtendedSelection);
    QLabel* const l_count = label("l_count");
    QLineEdit* const e_fzcaption = line_edit("e_fzcaption");
    QSpinBox* const e_rcfrom = spin_box("e_rcfrom", 0, max_group_tolerance, 0);
    QSpinBox* const e_rcto = spin_box("e_rcto", 0, max_group_tolerance, 0);
    QRadioButton* const rb_retain = radio("rb_retain", "保留");
    QRadioButton* const rb_exclude = radio("rb_exclude", "滤除");
    QCheckBox* const cb_rc = check_box("cb_rc", "是否参与总容错");
    QPushButton* const b_add = button("b_add", "添加条件");
    QPushButton* const b_delete = button("b_delete", "删除条件");
    QPushButton* const b_modify = button("b_modify", "修改条件");
    QPushButton* const b_clear = button("b_clear", "全部清除");
    QPushButton* const b_advance = button("b_advance", "高级");
    QPushButton* const b_historyrorw = button("b_historyrorw", "历史对错  ");
    QPushButton* const b_save = button("b_save", "保存");
    QPushButton* const b_load = button("b_load", "载入");
    QPushButton* const b_hint = button("b_hint", "提示");
};

}  // namespace lumora
