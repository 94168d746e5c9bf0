#include "plans/ui/follow/formula_library_dialog.h"

#include <QHeaderView>

#include "plans/ui/follow/plan_views.h"
#include "platform/ui/boxes.h"
#include "widgets/command_button.h"

namespace lumora::plans {
namespace {

constexpr int formula_column = 1, gap_column = 2, history_column = 8;

QStringList row_texts(const tzhgl_ssjh_gs_library& entry, int number) {
    return {QString::number(number),
            entry.formula,
            "",
            entry.plan_name,
            entry.plan_mode,
            entry.lottery_name,
            QString::number(entry.number_count),
            QString::number(entry.period),
            entry.history};
}

}  // namespace

Tf_zhgl_ssjh_gs_library::Tf_zhgl_ssjh_gs_library(PlanFormulaLibrary& library, QWidget* parent)
    : Dialog("f_zhgl_ssjh_gs_library", "计划公式收集库", parent), library_(library) {
    m_history->setReadOnly(true);
    m_history->setFixedHeight(4 * fontMetrics().lineSpacing());
    e_gs->setMaxLength(std::numeric_limits<int>::max());
    combo_jhmm->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    set_content(
        Column{Row{"计划类型", combo_jhmm, Stretch{}}, grow(sg_library),
               Form{{"历史统计信息", m_history}, {"公式", e_gs}}, "注：载入公式时不会将号码个数、计划周期等参数载入。"},
        Row{command_button("b_delete", "删除选中公式", this, &Tf_zhgl_ssjh_gs_library::remove_entry),
            command_button("b_clear", "清空当前类型所有公式", this, &Tf_zhgl_ssjh_gs_library::remove_all)});
    b_ok->setText("载入公式");
    b_cancel->setText("退出");
    prefer_size(820, 500);
    on(combo_jhmm, &QComboBox::activated, this, &Tf_zhgl_ssjh_gs_library::fill_grid);
    on(sg_library->selectionModel(), &QItemSelectionModel::selectionChanged, this,
       &Tf_zhgl_ssjh_gs_library::show_entry);
}

std::optional<QString> Tf_zhgl_ssjh_gs_library::ask_formula(const QStringList& plan_names, int current) {
    combo_jhmm->clear();
    combo_jhmm->addItems(plan_names);
    combo_jhmm->setCurrentIndex(current);
    fill_grid();
    return ask() ? std::optional(e_gs->text()) : std::nullopt;
}

void Tf_zhgl_ssjh_gs_library::fill_grid() {
    shown_ = library_.entries_of(combo_jhmm->currentText());
    sg_library->set_contents(
        {"序号", "公式", "", "计划类型", "计划方式", "彩种", "号码个数", "计划周期", "历史统计信息"},
        int(shown_.size()),
        [this](int row, int column) { return plan_formula_cell(row_texts(shown_[row], row + 1)[column], column); });
    sg_library->fit_columns();
    sg_library->fit_column(0, "  期号  ");
    sg_library->fit_column(3, "  不定位杀号   ");
    sg_library->fit_column(4, "  定胆方式  ");
    sg_library->fit_column(5, "  重庆时时彩  ");
    sg_library->horizontalHeader()->setMinimumSectionSize(2);
    sg_library->horizontalHeader()->setSectionResizeMode(formula_column, QHeaderView::Stretch);
    sg_library->setColumnWidth(gap_column, 2);
    sg_library->hideColumn(history_column);
    sg_library->go_to_row(int(shown_.size()) - 1);
    show_entry();
}

void Tf_zhgl_ssjh_gs_library::show_entry() {
    const QModelIndex selected = sg_library->selectionModel()->selectedIndexes().value(0);
    const tzhgl_ssjh_gs_library entry = selected.isValid() ? shown_.at(selected.row()) : tzhgl_ssjh_gs_library();
    e_gs->setText(entry.formula);
    e_gs->setCursorPosition(0);
    m_history->setPlainText(entry.history);
}

void Tf_zhgl_ssjh_gs_library::remove_entry() {
    library_.remove(combo_jhmm->currentText(), sg_library->current_row());
    fill_grid();
}

void Tf_zhgl_ssjh_gs_library::remove_all() {
    if (!ask_yes_no(this, "是否清空当前类型所有公式?", "选择", Answer::no)) return;
    library_.remove_all(combo_jhmm->currentText());
    fill_grid();
}

}  // namespace lumora::plans
