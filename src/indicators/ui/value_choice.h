#pragma once

#include "indicators/ui/choose_values.h"
#include "indicators/ui/criteria_panel.h"
#include "widgets/check_list.h"
#include "widgets/dialog.h"

namespace lumora {

/// Ticks the values that a condition allows, one by one or by their attributes.
class Tf_getchoiceextend_plus : public Dialog {
public:
    Tf_getchoiceextend_plus(Indicators& indicators, QWidget* parent);

    /// Shows the dialog modally; see `choose_values`.
    std::optional<tselfzbnode> choose(const ValueRequest& request);

protected:
    bool confirm() override;

private:
    /// Lists these ascending values, all unticked.
    void fill_choices(std::vector<std::int32_t> values);
    /// 0..2000, and whatever is on offer beyond them.
    std::vector<std::int32_t> widened_offer() const;
    void reset();
    void tick_by_criteria();
    std::int32_t current_value() const;

    Indicators& indicators_;
    QString choice_formula;
    std::vector<std::int32_t> offered_;

    CriteriaPanel* const criteria_ = new CriteriaPanel(CriteriaPanel::Kind::values);
    CheckList* const clb_values = new CheckList("clb_values");
    QLineEdit* const e_zbmm = line_edit("e_zbmm");
    QCheckBox* const cb_selfzbrc = check_box("cb_selfzbrc", "是否容错");
    QPushButton* const b_reset = button("b_reset", "重置");
    QPushButton* const b_filterzs = button("b_filterzs", "过滤助手");
    QPushButton* const b_extend_field = button("b_extend_field", "扩展可选范围");
};

}  // namespace lumora
