#pragma once

#include "core/core.h"
#include "plans/follow/plan_table.h"
#include "widgets/controls.h"

namespace lumora::plans {

/// The settings of the selected plan, and the options of all.
class PlanSettingsPanel : public QWidget {
    Q_OBJECT

public:
    explicit PlanSettingsPanel(const Core& core);

    /// Announces no change.
    void show_item(const tzhgl_ssjh_item_data& item, const PlanOptions& options);
    void store(tzhgl_ssjh_item_data& item, PlanOptions& options) const;

signals:
    void changed();
    /// Another formula slot was picked; `changed` does not follow.
    void slot_chosen(int slot);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connect_controls();
    void enable_start_controls();
    void start_at_draws_shown();
    void choose_start_draw();

    const Core& core_;

    QComboBox* combo_ssjh_style = combo_box("combo_ssjh_style", {"定码", "杀码"});
    QComboBox* combo_ssjh_fa = combo_box("combo_ssjh_fa");
    QRadioButton* rb_ssjh_onlytoday = radio("rb_ssjh_onlytoday", "从001期开始显示");
    QRadioButton* rb_ssjh_qs = radio("rb_ssjh_qs", "初始时显示", true);
    QSpinBox* e_ssjh_qs = spin_box("e_ssjh_qs", 2, 10000, 20);
    QCheckBox* cb_ssjh_fix_qsq = check_box("cb_ssjh_fix_qsq", "固定起始期");
    QLineEdit* e_ssjh_fix_qsq = line_edit("e_ssjh_fix_qsq");
    QSpinBox* e_ssjh_hmgs = spin_box("e_ssjh_hmgs", 1, 10000, 3);
    QSpinBox* e_ssjh_zq = spin_box("e_ssjh_zq", 1, 10000, 3);
    QCheckBox* cb_ssjh_sort = check_box("cb_ssjh_sort", "将计算结果排序", true);
    QCheckBox* cb_ssjh_nolong = check_box("cb_ssjh_nolong", "省略显示超长结果", true);
    QCheckBox* cb_ssjh_getzh = hidden(check_box("cb_ssjh_getzh", "显示组号结果", true));
};

}  // namespace lumora::plans
