#pragma once

#include <optional>
#include <vector>

#include "indicators/indicators.h"
#include "widgets/check_list.h"
#include "widgets/controls.h"
#include "widgets/dialog.h"

namespace lumora {

/// Ticks the values (qz) of a shape (xt) in a plain list.
class Tf_xtqz : public Dialog {
public:
    Tf_xtqz(Indicators& indicators, QWidget* parent);

    /// Shows the dialog modally; see `tick_values`.
    std::optional<tselfzbnode> choose(const IndicatorEntry& indicator, const std::vector<std::int32_t>& candidates);

private:
    QString formula;
    CheckList* const cb_xtqz = new CheckList("cb_xtqz");
    QLineEdit* const e_zbmm = line_edit("e_zbmm");
    QCheckBox* const cb_xtqz_rc = check_box("cb_xtqz_rc", "容错");
    QPushButton* const b_glzs = button("b_glzs", "过滤助手");
};

/// Takes values (qz) quickly: typed, or as a range.
class Tf_quickqz : public Dialog {
public:
    Tf_quickqz(Indicators& indicators, QWidget* parent);

    /// Shows the dialog modally; see `quick_values`.
    std::optional<std::vector<std::int32_t>> choose(const IndicatorEntry& indicator,
                                                    const std::vector<std::int32_t>& present);

    void setVisible(bool visible) override;

protected:
    bool confirm() override;

private:
    void follow_mode();
    void set_range(int from, int to);

    Indicators& indicators_;
    IndicatorEntry indicator_;
    int regular_min = 0;  ///< the extremes of the formula over all draws
    int regular_max = 0;
    std::vector<std::int32_t> values;

    QRadioButton* const rb_qz = radio("rb_qz", "取值", true);
    QLineEdit* const e_qz = line_edit("e_qz");
    QRadioButton* const rb_setfw = radio("rb_setfw", "设定范围");
    QComboBox* const gb_from = typed_number_combo("gb_from", 0, 2000, 0);
    QComboBox* const gb_to = typed_number_combo("gb_to", 0, 2000, 2000);
    QPushButton* const b_cgfw = button("b_cgfw", "常规范围");
    QPushButton* const b_hint = button("b_hint", "提示");
    QPushButton* const b_filterzs = button("b_filterzs", "过滤助手");
};

}  // namespace lumora
