#include "plans/ui/magic/scheme_editor.h"

#include <QGroupBox>

#include "formula/formula_texts.h"
#include "indicators/ui/formula_input.h"
#include "indicators/ui/indicator_chooser.h"
#include "indicators/ui/small_dialogs.h"
#include "plans/magic/item_evaluator.h"
#include "plans/magic/random_formulas.h"
#include "platform/error.h"
#include "platform/ui/boxes.h"
#include "widgets/command_button.h"

namespace lumora::plans {
namespace {

FormulaRange range_over_draws(const Formula& formula, const Core& core) {
    return formula_max_min_over_draws(formula, History(core, core.working_set.real_draws()));
}

}  // namespace

Tf_mlszh_set::Tf_mlszh_set(Magic& magic, Indicators& indicators, QWidget* parent)
    : Dialog("f_mlszh_set", "魔力定杀方案设置", parent), magic_(magic), indicators_(indicators) {
    lay_out();
    lb_mlszh->setSelectionMode(QAbstractItemView::ExtendedSelection);
    combo_show_ws->setEnabled(false);
    connect(cb_show_ws, &QCheckBox::toggled, combo_show_ws, &QWidget::setEnabled);
    connect(rb_gss, &QRadioButton::toggled, gb_gss, &QWidget::setVisible);
    on(lb_mlszh, &QListWidget::itemSelectionChanged, this, &Tf_mlszh_set::show_selected_item);
    on(lb_mlszh, &QListWidget::clicked, this, [this] { show_selected_item(); });
    prefer_size(820, 580);
}

void Tf_mlszh_set::lay_out() {
    constexpr std::pair<const char*, const char*> categories[] = {{"rb_bdws", "杀全码（即不定位杀）"},
                                                                  {"rb_zbsz", "指标杀值"},
                                                                  {"rb_dd", "定全码（即定胆）"},
                                                                  {"rb_zbdz", "指标定值"}};
    Row category_row;
    for (int id = 0; const auto& [name, caption] : categories) {
        QRadioButton* choice = radio(name, caption, id == 0);
        categories_.addButton(choice, id++);
        category_row.add(choice);
    }
    QPushButton* b_fzsr = command_button("b_fzsr", "辅助输入", this, &Tf_mlszh_set::input_formula);
    gb_gss =
        hidden(named("gb_gss", panel(Row{"公式名称", grow(e_gs_caption), "公式代码", grow(e_gs_code, 3), b_fzsr})));
    const Column commands{command_button("b_add", "添加", this, &Tf_mlszh_set::add_item),
                          command_button("b_modify", "修改", this, &Tf_mlszh_set::modify_item),
                          command_button("b_delete", "删除", this, &Tf_mlszh_set::delete_items),
                          command_button("b_clear", "清空", this,
                                         [this] {
                                             scheme.items.clear();
                                             mlszh_describe_items();
                                         }),
                          command_button("b_up", "上移", this, [this] { move_item(-1); }),
                          command_button("b_down", "下移", this, [this] { move_item(1); }),
                          command_button("b_copy", "复制", this, &Tf_mlszh_set::copy_item),
                          Stretch{}};
    set_content(Column{Row{"方案名称", grow(e_fa_name)}, group("类别", category_row.add(Stretch{})),
                       group("方式", Column{Row{rb_mls, cb_mlszh_index, Space{24}, rb_gss, Stretch{}}, gb_gss}),
                       Row{cb_show_ws, combo_show_ws, "位", combo_justify, Stretch{}},
                       grow(Row{grow(lb_mlszh), commands})});
}

std::optional<tmlszh_fa> Tf_mlszh_set::edit(tmlszh_fa original) {
    scheme = std::move(original);
    e_fa_name->setText(scheme.str_fa_name);
    e_fa_name->setFocus();
    finish_change();
    lb_mlszh->scrollToTop();
    if (!ask()) return {};
    scheme.str_fa_name = e_fa_name->text();
    return scheme;
}

void Tf_mlszh_set::mlszh_describe_items() {
    const QSignalBlocker no_choice(lb_mlszh);
    // The lines are rewritten in place, so that a long list stays scrolled where the user works.
    lb_mlszh->selectionModel()->clear();
    while (lb_mlszh->count() > scheme.i_count()) delete lb_mlszh->takeItem(lb_mlszh->count() - 1);
    while (lb_mlszh->count() < scheme.i_count()) lb_mlszh->addItem(QString());
    for (int row = 0; const tmlszh_fa_data& item : scheme.items) lb_mlszh->item(row++)->setText(item.description());
}

void Tf_mlszh_set::show_selected_item() {
    const auto selected = lb_mlszh->selectedItems();
    if (selected.isEmpty()) return;
    const tmlszh_fa_data& item = scheme.items[lb_mlszh->row(selected.last())];
    categories_.button(int(item.b_category))->setChecked(true);
    if (item.b_method == MagicMethod::formula) {
        rb_gss->setChecked(true);
        e_gs_caption->setText(item.str_gs_caption);
        e_gs_code->setText(item.str_gs);
    } else {
        rb_mls->setChecked(true);
        cb_mlszh_index->setCurrentIndex(item.i_selector);
    }
    cb_show_ws->setChecked(item.bln_fixed_width);
    if (item.bln_fixed_width) combo_show_ws->setCurrentText(QString::number(item.b_width));
}

int Tf_mlszh_set::selected_index() const {
    const auto selected = lb_mlszh->selectedItems();
    if (selected.size() != 1) throw Error("请先在上面列表中选中一个要修改的项目！");
    return lb_mlszh->row(selected.first());
}

void Tf_mlszh_set::add_item() {
    scheme.require_room();
    tmlszh_fa_data item;
    if (!take_settings(item, true)) return;
    if (item.b_method == MagicMethod::formula) {
        show_message(this, "系统将随机产生公式算法中的公式代码，用户如需自己写公式可在产生之后进行修改。");
        item.str_gs = random_item_formula(item, RandomForm::item, magic_.random);
        check_formula(item, "公式算法中所用公式有误，或无权限使用该公式！");
    }
    scheme.items.push_back(item);
    finish_change();
    lb_mlszh->scrollToBottom();
}

void Tf_mlszh_set::modify_item() {
    const int index = selected_index();
    tmlszh_fa_data item = scheme.items[index];
    if (!take_settings(item, false)) return;
    if (item.b_method == MagicMethod::formula) {
        if (e_gs_code->text().trimmed().isEmpty()) {
            show_message(this, "你尚未输入公式算法中的公式代码，现在由系统随机产生！");
            e_gs_code->setText(random_item_formula(item, RandomForm::item, magic_.random));
        }
        item.str_gs = e_gs_code->text().trimmed();
        item.str_gs_caption = e_gs_caption->text().trimmed();
        check_formula(item, "公式杀中所用公式有误，或无权限使用该公式！");
    }
    scheme.items[index] = item;
    finish_change();
}

bool Tf_mlszh_set::take_settings(tmlszh_fa_data& item, bool is_new) {
    item.b_category = MagicCategory(categories_.checkedId());
    item.b_method = rb_mls->isChecked() ? MagicMethod::magic : MagicMethod::formula;
    if (is_new || item.b_method == MagicMethod::magic) item.i_selector = cb_mlszh_index->currentIndex();
    item.b_judge = combo_justify->currentIndex();
    item.bln_fixed_width = cb_show_ws->isChecked();
    if (item.bln_fixed_width) item.b_width = int_of(combo_show_ws);
    if (item.on_indicator()) return (!item.str_zb.isEmpty() || ask_indicator(item)) && ask_value_range(item, is_new);
    item.i_value_from = magic_.core.game.number_min;
    item.i_value_to = magic_.core.game.number_max;
    return true;
}

bool Tf_mlszh_set::ask_indicator(tmlszh_fa_data& item) {
    const Core& core = magic_.core;
    const QString caption =
        core.game.playway_extra_count > 0 ? "指标选择(请选择只与" + core.type().main_label + "相关的指标)" : "指标选择";
    const auto indicator = choose_indicator(indicators_, this, IndicatorArea::main, {}, caption);
    if (!indicator) return false;
    item.str_zb = remove_blanks(indicator->code);
    item.str_caption = indicator->caption.trimmed();
    return true;
}

bool Tf_mlszh_set::ask_value_range(tmlszh_fa_data& item, bool may_cancel) {
    const Formula indicator = Formula::require(item.str_zb, "指标有误！或无权使用该指标！");
    FormulaRange measured = range_over_draws(indicator, magic_.core);
    if (measured.min > measured.max) measured = {item.i_value_from, item.i_value_to};
    Tf_selfsh_set f_selfsh_set(this);
    f_selfsh_set.setWindowTitle("取值范围");
    f_selfsh_set.b_cancel->setEnabled(may_cancel);
    const auto range = f_selfsh_set.ask_range(measured.min, measured.max);
    if (range) std::tie(item.i_value_from, item.i_value_to) = *range;
    return range.has_value();
}

void Tf_mlszh_set::check_formula(const tmlszh_fa_data& item, const QString& failure) {
    const FormulaRange measured =
        range_over_draws(compile_item_formula(item.str_gs, "简易公式有误！", failure), magic_.core);
    if (measured == FormulaRange{item.i_value_from, item.i_value_to}) return;
    show_message(this,
                 "号码或指标的取值范围与公式算法中所用公式的取值范围不一致（但仍可使用），该算法已经产生，用户在产生后"
                 "可以自行修改。");
}

void Tf_mlszh_set::finish_change() {
    e_gs_code->clear();
    e_gs_caption->clear();
    mlszh_describe_items();
}

void Tf_mlszh_set::delete_items() {
    for (int row = lb_mlszh->count() - 1; row >= 0; --row) {
        if (lb_mlszh->item(row)->isSelected()) scheme.items.erase(scheme.items.begin() + row);
    }
    mlszh_describe_items();
}

void Tf_mlszh_set::move_item(int step) {
    const int index = lb_mlszh->currentRow();
    const int target = index + step;
    if (index < 0 || lb_mlszh->selectedItems().isEmpty() || target < 0 || target >= scheme.i_count()) return;
    std::swap(scheme.items[index], scheme.items[target]);
    mlszh_describe_items();
    lb_mlszh->setCurrentRow(target, QItemSelectionModel::ClearAndSelect);
    lb_mlszh->setFocus();
}

void Tf_mlszh_set::copy_item() {
    const tmlszh_fa_data item = scheme.items[selected_index()];
    scheme.require_room();
    scheme.items.push_back(item);
    mlszh_describe_items();
    lb_mlszh->scrollToBottom();
}

void Tf_mlszh_set::input_formula() {
    if (const auto formula = ask_formula(indicators_, this)) e_gs_code->setText(*formula);
}

}  // namespace lumora::plans
