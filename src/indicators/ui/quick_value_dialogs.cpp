#include "indicators/ui/quick_value_dialogs.h"

#include "indicators/ui/choose_values.h"
#include "indicators/ui/dissection/dissect.h"
#include "indicators/ui/small_dialogs.h"
#include "indicators/value_criteria.h"
#include "indicators/value_offer.h"

namespace lumora {
namespace {

constexpr const char* helper_suffix = "（过滤助手）";
constexpr const char* format_hint =
    "文本框中输入的取值格式要求：不同的数值之间，以空格或逗号或其他非数值型字符分隔开即可。"
    "例子：如果要输入2、4、10,可以写成：2 4 10,或2,4,10,或2    4--10,以上形式都可以";

}  // namespace

Tf_xtqz::Tf_xtqz(Indicators& indicators, QWidget* parent) : Dialog("f_xtqz", "取值", parent) {
    cb_xtqz->set_columns(3);
    set_content(Column{Row{"指标名称", grow(e_zbmm), cb_xtqz_rc}, grow(cb_xtqz),
                       Row{cb_xtqz->all_button("b_all"), cb_xtqz->none_button("b_allnot", "全不选"),
                           cb_xtqz->invert_button("b_reverse"), Stretch{}}},
                b_glzs);
    b_cancel->setText("返回");
    prefer_size(440, 420);
    on_click(b_glzs, this, [this, &indicators] {
        dissect_formula(indicators, this, {formula, e_zbmm->text(), formula + helper_suffix});
    });
}

std::optional<tselfzbnode> Tf_xtqz::choose(const IndicatorEntry& indicator,
                                           const std::vector<std::int32_t>& candidates) {
    formula = indicator.code;
    e_zbmm->setText(indicator.caption);
    cb_xtqz->set_values(candidates);
    cb_xtqz_rc->setChecked(false);
    if (!ask()) return std::nullopt;
    return tselfzbnode{e_zbmm->text(), formula, cb_xtqz_rc->isChecked(), cb_xtqz->checked_values()};
}

Tf_quickqz::Tf_quickqz(Indicators& indicators, QWidget* parent)
    : Dialog("f_quickqz", "快速取值", parent), indicators_(indicators) {
    set_content(Form{{rb_qz, e_qz}, {rb_setfw, Row{grow(gb_from), "<=指标值<=", grow(gb_to), b_cgfw}}},
                Row{b_hint, b_filterzs});
    setMinimumWidth(520);
    on_click(rb_qz, this, &Tf_quickqz::follow_mode);
    on_click(rb_setfw, this, &Tf_quickqz::follow_mode);
    on_click(b_cgfw, this, [this] { set_range(regular_min, regular_max); });
    on_click(b_hint, this, [this] { show_hint(this, {format_hint}); });
    on_click(b_filterzs, this, [this] {
        dissect_formula(indicators_, this, {indicator_.code, indicator_.caption, indicator_.caption + helper_suffix});
    });
}

std::optional<std::vector<std::int32_t>> Tf_quickqz::choose(const IndicatorEntry& indicator,
                                                            const std::vector<std::int32_t>& present) {
    std::tie(regular_min, regular_max) =
        extremes_of(indicator_series(indicators_.core, indicator.code, bad_indicator_message));
    indicator_ = indicator;
    setWindowTitle(indicator.caption.isEmpty() ? "快速取值" : indicator.caption);
    const auto [from, to] = present.empty() ? std::pair(regular_min, regular_max) : extremes_of(present);
    set_range(from, to);
    e_qz->setText(values_text(present));
    return ask() ? std::optional(values) : std::nullopt;
}

void Tf_quickqz::setVisible(bool visible) {
    Dialog::setVisible(visible);
    // Only now: a dialog that appears selects the text it starts in, and the first key would wipe the values.
    if (visible) follow_mode();
}

bool Tf_quickqz::confirm() {
    values = rb_qz->isChecked() ? parse_typed_values(e_qz->text())
                                : condition_values_between(int_of(gb_from), int_of(gb_to));
    return true;
}

void Tf_quickqz::follow_mode() {
    const bool typed = rb_qz->isChecked();
    e_qz->setEnabled(typed);
    gb_from->setEnabled(!typed);
    gb_to->setEnabled(!typed);
    b_cgfw->setEnabled(!typed);
    if (typed) {
        e_qz->setFocus();
        e_qz->end(false);
    } else {
        gb_from->setFocus();
    }
}

void Tf_quickqz::set_range(int from, int to) {
    gb_from->setEditText(QString::number(from));
    gb_to->setEditText(QString::number(to));
}

}  // namespace lumora
