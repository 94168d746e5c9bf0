#include "indicators/ui/management_window.h"

#include <QRegularExpressionValidator>

#include "indicators/ui/choose_values.h"
#include "indicators/ui/formula_input.h"
#include "indicators/ui/user_groups_page.h"
#include "platform/error.h"
#include "platform/text.h"
#include "widgets/layout.h"

namespace lumora {

Tf_zbpx::Tf_zbpx(Indicators& indicators, QWidget* parent)
    : BigWindow("f_zbpx", "指标管理", parent), indicators_(indicators), ts_selfzb(new UserGroupsPage(indicators)) {
    e_yyzb->setReadOnly(true);
    e_selfzb->setEnabled(false);
    b_fzsr->setEnabled(false);
    for (QLineEdit* bound : {me_zbqzfrom, me_zbqzto}) {
        bound->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,3}"), bound));
        bound->setMaximumWidth(56);
    }
    add_page(pg_zbcollect, "ts_selfzb", "编辑自定义指标", ts_selfzb);
    add_page(pg_zbcollect, "ts_syszb", "系统指标", panel(tv_syszb, 8));
    add_page(pg_zbcollect, "ts_search", "指标检索", make_search_page());
    set_layout(this,
               Column{panel(Form{{rb_yyzb, e_yyzb}, {rb_selfzb, Row{grow(e_selfzb), b_fzsr}}}), grow(pg_zbcollect),
                      Row{"指标命名：", grow(e_zbmm), Space{16}, me_zbqzfrom, "<=指标取值范围<=", me_zbqzto, Space{16},
                          b_ok, b_cancel}});

    on(rb_selfzb, &QRadioButton::toggled, this, &Tf_zbpx::follow_source);
    on_click(b_fzsr, this, [this] {
        if (const auto formula = ask_formula(indicators_, this)) e_selfzb->setText(*formula);
    });
    on(pg_zbcollect, &QTabWidget::currentChanged, this, &Tf_zbpx::invalidate);
    on(ts_selfzb, &UserGroupsPage::chosen, this, &Tf_zbpx::choose_existing);
    on(tv_syszb, &IndicatorTree::chosen, this, &Tf_zbpx::show_indicator);
    on_click(b_js, this, &Tf_zbpx::search);
    on_click(b_ok, this, &Tf_zbpx::start_dissection);
    on_click(b_cancel, this, [this] { close(); });
}

QWidget* Tf_zbpx::make_search_page() {
    m_js_result->setReadOnly(true);
    return panel(Column{Form{{rb_js_zbcode, e_js_zbcode}, {rb_js_zbcaption, e_js_zbcaption}}, Row{Stretch{}, b_js},
                        "检索结果：", grow(m_js_result)},
                 8);
}

void Tf_zbpx::receive(Broadcast message) {
    if (message == WM_USER_INDICATORS_CHANGED || message == WM_COLLECTIONS_RELOADED) ts_selfzb->invalidate();
    if (message == WM_PLAYWAY_CHANGED || message == WM_COLLECTIONS_RELOADED) invalidate();
}

void Tf_zbpx::refill() {
    if (pg_zbcollect->currentWidget() != tv_syszb->parentWidget()) return;
    tv_syszb->fill(indicators_.indicator_collection.system_groups);
    tv_syszb->select_indicator();
}

void Tf_zbpx::dissect(const IndicatorEntry& indicator, const DissectedRange& range) {
    choose_existing(indicator);
    if (range) {
        me_zbqzfrom->setText(QString::number(range->first));
        me_zbqzto->setText(QString::number(range->second));
    }
    start_dissection();
}

void Tf_zbpx::follow_source() {
    const bool by_hand = rb_selfzb->isChecked();
    e_yyzb->setEnabled(!by_hand);
    e_selfzb->setEnabled(by_hand);
    b_fzsr->setEnabled(by_hand);
    if (!by_hand) return;
    e_zbmm->setText("自定义指标");
    me_zbqzfrom->clear();
    me_zbqzto->clear();
}

void Tf_zbpx::show_indicator(const IndicatorEntry& indicator) {
    rb_yyzb->setChecked(true);  // what is shown is what is dissected, whatever was typed by hand
    e_yyzb->setText(indicator.code);
    e_zbmm->setText(indicator.caption);
}

void Tf_zbpx::choose_existing(const IndicatorEntry& indicator) {
    show_indicator(indicator);
    me_zbqzfrom->clear();
    me_zbqzto->clear();
}

void Tf_zbpx::search() {
    const tzbcollect& collection = indicators_.indicator_collection;
    const auto found = rb_js_zbcode->isChecked()
                           ? collection.indicator_caption_by_code(trim_line(e_js_zbcode->text()))
                           : collection.indicator_code_by_caption(trim_line(e_js_zbcaption->text()));
    m_js_result->setPlainText(!found ? "未检索到相关指标信息！"
                                     : "指标所在分组：" + found->group_caption + "\n指标名称：" +
                                           found->indicator.caption + "\n指标代码：" + found->indicator.code);
}

void Tf_zbpx::start_dissection() {
    const QString formula = typed_formula(trim_line((rb_yyzb->isChecked() ? e_yyzb : e_selfzb)->text()));
    const auto from = try_int(me_zbqzfrom->text());
    const auto to = try_int(me_zbqzto->text());
    if (from && to && *from > *to) throw Error("取值最小值不能大于最大值");
    dissect_formula(indicators_, this,
                    {.formula = formula,
                     .name = e_zbmm->text(),
                     .range = from && to ? DissectedRange({*from, *to}) : std::nullopt,
                     .compile_failure = bad_indicator_message});
}

}  // namespace lumora
