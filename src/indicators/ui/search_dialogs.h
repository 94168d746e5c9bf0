#pragma once

#include "core/draw_table.h"
#include "indicators/value_criteria.h"
#include "widgets/controls.h"
#include "widgets/dialog.h"

namespace lumora {

/// Asks how uneven the values of a condition may be, for tidying (yhzl) the conditions found.
class Tf_yhzl : public Dialog {
public:
    explicit Tf_yhzl(QWidget* parent);

    /// In percentage points; nothing after 取消.
    std::optional<int> ask_limit();

private:
    QSpinBox* const e_uplimit = spin_box("e_uplimit", 0, 100, 30);
};

/// Asks up to which draws the condition search is to be tried.
class Tf_history_param : public Dialog {
public:
    explicit Tf_history_param(QWidget* parent);

    /// Record numbers, each with a real draw after it; nothing after 取消. Throws when there are no such draws.
    std::optional<Between<int>> ask_records(const t_s_dm& working_set);

    QCheckBox* const cb_yhzl = check_box("cb_yhzl", "是否优化整理");

protected:
    bool confirm() override;

private:
    int chosen_count() const { return cb_to->currentIndex() - cb_startfrom->currentIndex() + 1; }

    QComboBox* const cb_startfrom = combo_box("cb_startfrom");
    QComboBox* const cb_to = combo_box("cb_to");
    QLabel* const l_count = label("l_count");
};

}  // namespace lumora
