#include "indicators/ui/user_indicator_dialogs.h"

#include <QClipboard>
#include <QGuiApplication>

#include "formula/formula_texts.h"
#include "indicators/ui/formula_input.h"
#include "platform/error.h"
#include "platform/ui/boxes.h"

namespace lumora {

Tf_zbcode::Tf_zbcode(Indicators& indicators, QWidget* parent)
    : Dialog("f_zbcode", "指标操作", parent), indicators_(indicators) {
    b_ok = button("b_ok", "复制代码");
    b_cancel = button("b_cancel", "取消");
    e_zb_code->setMinimumWidth(320);
    set_layout(this,
               Column{Form{{"指标名称", e_zb_name}, {"指标代码", e_zb_code}, {"保存指标所选择的分组", cb_fz}},
                      Stretch{}, Space{4}, Row{Stretch{}, b_save, b_ok, b_cancel}},
               12);
    on_click(b_save, this, &Tf_zbcode::accept);
    on_click(b_ok, this, &Tf_zbcode::copy_code);
    on_click(b_cancel, this, &Tf_zbcode::reject);
}

bool Tf_zbcode::offer(const IndicatorEntry& indicator) {
    e_zb_name->setText(indicator.caption);
    e_zb_code->setText(indicator.code);
    cb_fz->clear();
    cb_fz->addItems(group_captions(indicators_.indicator_collection.user_groups));
    return ask();
}

bool Tf_zbcode::confirm() {
    const IndicatorEntry indicator = entered_indicator(e_zb_code->text(), e_zb_name->text());
    if (indicator.code.isEmpty()) throw Error("自定义公式不能为空");
    indicators_.add_user_indicator(cb_fz->currentIndex(), indicator);
    return true;
}

void Tf_zbcode::copy_code() {
    QGuiApplication::clipboard()->setText(trim_line(e_zb_code->text()));
    show_message(this, "已复制到剪贴板。");
    reject();
}

Tf_addselfzb::Tf_addselfzb(Indicators& indicators, QWidget* parent) : Dialog("f_addselfzb", "添加自定义指标", parent) {
    e_formula->setMinimumWidth(320);
    set_content(Form{{"自定义指标公式：", Row{grow(e_formula), b_fzsr}}, {"自定义指标命名：", e_name}});
    on_click(b_fzsr, this, [this, &indicators] {
        if (const auto formula = ask_formula(indicators, this)) e_formula->setText(trim_line(*formula));
    });
}

std::optional<IndicatorEntry> Tf_addselfzb::edit(const QString& caption, const IndicatorEntry& indicator) {
    setWindowTitle(caption);
    e_formula->setText(indicator.code);
    e_name->setText(indicator.caption);
    e_formula->setFocus();
    return ask() ? std::optional(entered_indicator(e_formula->text(), e_name->text())) : std::nullopt;
}

bool Tf_addselfzb::confirm() {
    e_formula->setText(trim_line(e_formula->text().remove(' ')));
    check_custom_formula_text(e_formula->text());
    return true;
}

}  // namespace lumora
