#include "combine/ui/formula_condition_page.h"

#include "combine/filter/removal.h"
#include "combine/ui/formula_prompts.h"
#include "combine/ui/hand_over.h"
#include "combine/ui/run_steps.h"
#include "platform/error.h"
#include "platform/ui/boxes.h"
#include "widgets/wait_window.h"

namespace lumora {

FormulaConditionPage::FormulaConditionPage(Indicators& indicators, tselfzb& conditions, IndicatorArea area,
                                           const Names& names)
    : ConditionListPage(new ConditionListBox(names.list, conditions,
                                             area == IndicatorArea::special ? QAbstractItemView::SingleSelection
                                                                            : QAbstractItemView::ExtendedSelection),
                        true),
      indicators_(indicators),
      conditions_(conditions),
      is_special_(area == IndicatorArea::special) {
    add_button(names.add, "添加", [this] {
        add();
    })->setToolTip(QString("最多可添加%1个自定义指标条件").arg(max_formula_conditions));
    add_button(names.remove, "删除", [this] { remove(); });
    add_button(names.modify, "修改", [this] { modify(focused_row("请先在自定义指标列表框中选择一项要修改的条件")); });
}

void FormulaConditionPage::add() {
    conditions_.require_room();
    const auto indicator =
        ask_condition_indicator(indicators_, this, is_special_ ? IndicatorArea::special : IndicatorArea::main);
    if (!indicator) return;
    auto condition = ask_condition_values(indicators_, this, {indicator->caption, indicator->code});
    if (!condition) return;
    if (is_special_) condition->caption = indicator->caption;
    conditions_.append(*condition);
}

void FormulaConditionPage::remove() {
    const std::vector<int> rows = list_box_->selected_rows();
    if (is_special_ && rows.empty()) throw Error("请先在自定义指标列表框中选择一项要删除的条件");
    remove_conditions(conditions_, rows);
}

void FormulaConditionPage::modify(int row) {
    // A copy: the dissection window, which the dialog can open, may append to the list.
    const auto changed = ask_condition_values(indicators_, this, tselfzbnode(conditions_.at(row)));
    if (!changed) return;
    const QString line =
        changed->name() + (changed->tolerant ? "  容错" : "") + " 取值: " + values_text(changed->values);
    conditions_.replace(row, *changed, is_special_ ? QString() : line);
}

CustomConditionPage::CustomConditionPage(Combine& combine)
    : FormulaConditionPage(combine.indicators, combine.indicators.custom_conditions, IndicatorArea::main,
                           {"lb_selfzb", "b_addselfzb", "b_deleteselfzb", "b_selfzb_modify"}),
      combine_(combine) {
    add_button("b_addfz", "添加分组", [this] { add_condition_group(combine_, this, {}); });
    QMenu* menu = add_more_button(
        {.button_name = "b_selfzb_moreoper",
         .menu_name = "pm_selfzb",
         .item_prefix = "n_selfzb_",
         .pack_selected_name = "selectto",
         .pack_all_name = "allto",
         .pack = [this](const std::vector<int>& rows, bool) { pack(rows); },
         .set_tolerant = [this](const std::vector<int>& rows, bool on) { set_tolerant(conditions_, rows, on); }});
    on_click(add_action(menu, "n_selfzb_sort", "按滤除注数排序"), this, &CustomConditionPage::sort);
    menu->addSeparator();
    on_click(add_action(menu, "n_selfzb_clear", "清除"), this, &CustomConditionPage::clear_custom_list);
}

void CustomConditionPage::modify(int row) {
    const std::optional<ConditionGroup> group = ConditionGroup::unpack(conditions_.at(row));
    if (!group) return FormulaConditionPage::modify(row);
    if (edit_condition_group(combine_, this, *group)) store_condition_group(combine_, row);
}

void CustomConditionPage::pack(std::vector<int> rows) {
    show_message(this,
                 "指标条件不管原来容错与否，加入条件分组内后都将服从本级容错。原有的条件分组不能加入新的条件分组。");
    std::erase_if(rows, [this](int row) { return has_group_formula(conditions_.at(row)); });
    conditions_.require_room(1 - std::ssize(rows));
    ConditionGroup group{new_group_settings(combine_)};
    for (const int row : rows) group.members.push_back(member_of_condition(conditions_.at(row)));
    if (!edit_condition_group(combine_, this, group)) return;
    remove_conditions(conditions_, rows);
    store_condition_group(combine_);
}

void CustomConditionPage::sort() {
    const Answer answer = ask_yes_no_cancel(
        this, "选择\"是\"则将列表中自定义指标条件按所滤除注数从多到少的顺序排列，选择\"否\"则按从少到多的顺序排列",
        "选择");
    if (answer == Answer::cancel) return;
    prepare_run(combine_, this, RunKind::analysis);
    const showwait busy(this, "正在排序中，请稍候...");
    sort_by_removed(combine_, answer == Answer::yes);
}

void CustomConditionPage::clear_custom_list() {
    if (!ask_yes_no(this, "是否清除自定义指标条件列表中的所有条件？", "提示")) return;
    combine_.snapshots.take();
    conditions_.clear();
}

}  // namespace lumora
