#pragma once

#include <random>
#include <vector>

#include "indicators/derivation.h"
#include "indicators/ui/indicator_lines_edit.h"
#include "widgets/controls.h"
#include "widgets/dialog.h"

namespace lumora {

/// Derives (ps) new indicators (zb) from given ones. Keep it in a `Lazy`, and it keeps its lists.
class Tf_zbps : public Dialog {
public:
    Tf_zbps(Indicators& indicators, QWidget* parent);

    QStringList derived_lines() const { return lines_of(m_fitcond); }

private:
    QWidget* make_usual_page();
    QWidget* make_combination_page();
    QWidget* make_number_group_page();

    void generate();
    QStringList usual_lines(const std::vector<IndicatorEntry>& sources) const;
    CombinationRecipe recipe() const;

    Indicators& indicators_;
    std::mt19937 random_{std::random_device()()};

    IndicatorLinesEdit* const m_searchcond;
    QListWidget* const m_fitcond = list_box("m_fitcond");
    QTabWidget* const pc_methods = tabs("pc_methods");

    QWidget* ts_cgf = nullptr;                  ///< the usual method
    std::vector<QCheckBox*> derivation_boxes_;  ///< in the order of `usual_derivations`
    QCheckBox* const cb_codepc = check_box("cb_codepc", "代码拼凑");
    QLineEdit* const e_codefront = line_edit("e_codefront");
    QLineEdit* const e_codeafter = line_edit("e_codeafter");
    QSpinBox* const e_yllimitqs = spin_box("e_yllimitqs", 1, 99999, 30);

    QWidget* ts_zhf = nullptr;  ///< the combining method
    QSpinBox* const e_zhf_zbcount = spin_box("e_zhf_zbcount", 1, 50, 3);
    QSpinBox* const e_zhf_sczs = spin_box("e_zhf_sczs", 1, 5000, 20);
    QCheckBox* const cb_zhf_ws = check_box("cb_zhf_ws", "指标取尾数");
    QRadioButton* const rb_zhf_zdtz = radio("rb_zhf_zdtz", "指定特征", true);
    QComboBox* const combo_zhf_zdtz = combo_box("combo_zhf_zdtz", combine_feature_captions());
    QRadioButton* const rb_zhf_randtz = radio("rb_zhf_randtz", "特征随机");

    QSpinBox* const e_zs = spin_box("e_zs", 1, 10000, 100);
    QSpinBox* const e_hm_from = spin_box("e_hm_from", 1, max_group_numbers, 2);
    QSpinBox* const e_hm_to = spin_box("e_hm_to", 1, max_group_numbers, 5);
};

}  // namespace lumora
