#include "killfix/ui/small_dialogs.h"

#include "indicators/ui/indicator_chooser.h"
#include "killfix/ui/transfers.h"
#include "platform/error.h"
#include "widgets/command_button.h"
#include "widgets/list_editing.h"

namespace lumora::killfix {
namespace {

QPlainTextEdit* read_only_memo(const QString& name, const QString& text) {
    QPlainTextEdit* const control = memo(name);
    control->setReadOnly(true);
    control->setPlainText(text);
    return control;
}

}  // namespace

Tf_collectgs::Tf_collectgs(const Core& core, QWidget* parent) : Dialog("f_collectgs", {}, parent), core_(core) {
    const auto remove = [this] {
        delete l_gs->takeItem(selected_line(l_gs));
        show_count();
    };
    const auto clear = [this] {
        l_gs->clear();
        show_count();
    };
    const auto save = [this] { save_formula_set(core_, this, lines_of(l_gs)); };
    const Row buttons{command_button("b_add", "添加", this, &Tf_collectgs::add),
                      command_button("b_modify", "修改", this, &Tf_collectgs::modify),
                      command_button("b_delete", "删除", this, remove),
                      command_button("b_clear", "清空", this, clear),
                      Stretch{},
                      command_button("b_save", "保存", this, save),
                      command_button("b_load", "载入", this, &Tf_collectgs::load)};
    set_layout(this, Column{grow(l_gs), e_add, buttons});
    on(l_gs, &QListWidget::itemClicked, this, [this](const QListWidgetItem* item) { e_add->setText(item->text()); });
    show_count();
    prefer_size(640, 400);
}

void Tf_collectgs::collect(const QString& formula) {
    e_add->setText(formula);
    add();
    show();
}

void Tf_collectgs::add() {
    l_gs->addItem(e_add->text().trimmed());
    l_gs->scrollToBottom();
    e_add->clear();
    show_count();
}

void Tf_collectgs::modify() {
    if (selected_line(l_gs) < 0) throw Error("请先选中上面列表要修改的公式项");
    l_gs->currentItem()->setText(e_add->text().trimmed());
}

void Tf_collectgs::load() {
    const auto formulas = load_formula_set(core_, this);
    if (!formulas) return;
    l_gs->clear();
    l_gs->addItems(*formulas);
    show_count();
}

void Tf_collectgs::show_count() {
    setWindowTitle(QString("已收集公式%1条").arg(l_gs->count()));
}

Tf_zbcollect::Tf_zbcollect(SchemeStore& store, Indicators& indicators, QWidget* parent)
    : Dialog("f_zbcollect", "指标收集", parent), store_(store), indicators_(indicators) {
    lb_zb->addItems(store.xtjs_indicator_list());
    const auto clear = [this] {
        while (lb_zb->count() > 0) drop(0);
    };
    set_content(
        Row{grow(lb_zb), Column{command_button("b_add", "添加", this, &Tf_zbcollect::add),
                                command_button("b_delete", "删除", this, [this] { drop(selected_line(lb_zb)); }),
                                command_button("b_up", "上移", this, [this] { move_selected_line(lb_zb, -1); }),
                                command_button("b_down", "下移", this, [this] { move_selected_line(lb_zb, 1); }),
                                command_button("b_clear", "清除", this, clear), Stretch{}}});
    prefer_size(460, 400);
}

void Tf_zbcollect::add() {
    const auto chosen = choose_indicator(indicators_, this, IndicatorArea::all, last_chosen_);
    if (!chosen) return;
    last_chosen_ = *chosen;
    lb_zb->addItem(entered_indicator(chosen->code, chosen->caption).line());
}

void Tf_zbcollect::drop(int row) {
    if (row < 0) return;
    const QString line = lb_zb->item(row)->text();
    delete lb_zb->takeItem(row);
    const auto shares_file = [&](const QString& other) { return store_.xtjs_file(other) == store_.xtjs_file(line); };
    if (std::ranges::none_of(lines_of(lb_zb), shares_file)) dropped_ << line;
}

bool Tf_zbcollect::confirm() {
    store_.replace_indicator_list(lines_of(lb_zb), dropped_);
    return true;
}

Tf_resultjq::Tf_resultjq(const Analysis& analysis, int row, QWidget* parent)
    : Dialog("f_resultjq", "第" + analysis.row_caption(row) + "期　　　　多公式运算结果频率统计", parent) {
    const RowFrequencies frequencies(analysis, row);
    set_layout(this, Column{"按号码序（括号内的数字是运算中出现的次数）：",
                            grow(read_only_memo("m_resultjq_1", frequencies.by_value)), "按次数序：",
                            grow(read_only_memo("m_resultjq_2", frequencies.by_count)),
                            Row{Stretch{}, command_button("b_return", "返回", this, &QDialog::accept)}});
    prefer_size(640, 420);
}

}  // namespace lumora::killfix
