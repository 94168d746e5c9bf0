#pragma once

#include <vector>

#include "indicators/condition_search.h"
#include "widgets/controls.h"
#include "widgets/layout.h"

namespace lumora {

/// What the condition search examines, by which theories (ll), and over which draws.
class SearchOptionsPanel : public QWidget {
public:
    explicit SearchOptionsPanel(const t_s_dm& working_set);

    /// Lists the draws of the working set, and selects the range among them.
    void refill();

    /// Throws when the options could find nothing.
    SearchOptions options(const std::vector<IndicatorEntry>& indicators) const;
    /// The record numbers to search. Throws when there are none.
    Between<int> records() const;
    /// How many of the latest draws to search, when the range is given so.
    std::optional<int> near_count() const;

private:
    LayoutItem make_features();
    LayoutItem make_theories();
    LayoutItem make_range();
    void tick_first_features(std::size_t count);
    void select_range();
    void keep_custom_range();

    const t_s_dm& working_set_;
    QString custom_from_;  ///< the draw numbers of 自定义区域
    QString custom_to_;

    std::vector<QCheckBox*> feature_boxes_;  ///< in the order of `search_features`
    QComboBox* const combo_tx_ys = number_combo("combo_tx_ys", 2, 100, 7);

    QCheckBox* const cb_ll_yclimit = check_box("cb_ll_yclimit", "遗传极限", true);
    QCheckBox* const cb_ll_xl = check_box("cb_ll_xl", "序列");
    QComboBox* const combo_ll_xl_from = number_combo("combo_ll_xl_from", 1, 100, 5);
    QComboBox* const combo_ll_xl_to = number_combo("combo_ll_xl_to", 1, 100, 15);
    QCheckBox* const cb_rc = check_box("cb_rc", "条件是否都容错");

    QRadioButton* const rb_allqs = radio("rb_allqs", "所有期", true);
    QRadioButton* const rb_nearqs = radio("rb_nearqs", "近");
    QSpinBox* const e_nearqs = spin_box("e_nearqs", 1, 999999, 50);
    QRadioButton* const rb_selfqs = radio("rb_selfqs", "自定义区域");
    QComboBox* const cb_startfrom = combo_box("cb_startfrom");
    QComboBox* const cb_to = combo_box("cb_to");
};

}  // namespace lumora
