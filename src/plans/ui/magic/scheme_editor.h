#pragma once

#include <QButtonGroup>
#include <optional>

#include "indicators/indicators.h"
#include "plans/magic/magic.h"
#include "widgets/controls.h"
#include "widgets/dialog.h"

namespace lumora::plans {

/// Composes one scheme of the magic kill combinations (mlszh).
class Tf_mlszh_set : public Dialog {
public:
    Tf_mlszh_set(Magic& magic, Indicators& indicators, QWidget* parent);

    /// Shows the dialog modally; nothing after 取消.
    std::optional<tmlszh_fa> edit(tmlszh_fa original);

private:
    void lay_out();
    void mlszh_describe_items();
    void show_selected_item();
    /// Throws unless exactly one line is selected.
    int selected_index() const;

    void add_item();
    void modify_item();
    void delete_items();
    void move_item(int step);
    void copy_item();
    void input_formula();

    /// Each of these fills in its share of an item from the controls or by asking; false after 取消.
    bool take_settings(tmlszh_fa_data& item, bool is_new);
    bool ask_indicator(tmlszh_fa_data& item);
    bool ask_value_range(tmlszh_fa_data& item, bool may_cancel);
    /// Throws for a faulty formula, and tells the user when its values span another range than the item.
    void check_formula(const tmlszh_fa_data& item, const QString& failure);
    void finish_change();

    Magic& magic_;
    Indicators& indicators_;
    tmlszh_fa scheme;
    QLineEdit* const e_fa_name = line_edit("e_fa_name");
    QButtonGroup categories_;
    QRadioButton* const rb_mls = radio("rb_mls", "魔力算法", true);
    QRadioButton* const rb_gss = radio("rb_gss", "公式算法");
    QComboBox* const cb_mlszh_index =
        combo_box("cb_mlszh_index", {magic_selector_names.begin(), magic_selector_names.end()});
    QWidget* gb_gss = nullptr;
    QLineEdit* const e_gs_caption = line_edit("e_gs_caption");
    QLineEdit* const e_gs_code = line_edit("e_gs_code");
    QCheckBox* const cb_show_ws = check_box("cb_show_ws", "指定显示位数");
    QComboBox* const combo_show_ws = number_combo("combo_show_ws", 1, 9, 1);
    QComboBox* const combo_justify = hidden(combo_box("combo_justify", {"相等", "包含"}));
    QListWidget* const lb_mlszh = list_box("lb_mlszh");
};

}  // namespace lumora::plans
