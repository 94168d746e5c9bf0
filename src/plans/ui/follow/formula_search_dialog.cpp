#include "plans/ui/follow/formula_search_dialog.h"

#include <QDeadlineTimer>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>

#include "plans/ui/follow/plan_views.h"
#include "widgets/input_dialogs.h"

namespace lumora::plans {
namespace {

/// How long the search works before it lets the window answer the user.
constexpr int work_ms = 20;

}  // namespace

Tf_zhgl_searchgs::BoundControls::BoundControls(const QString& name, const QString& caption)
    : ticked(check_box("cb_" + name, caption)),
      from(spin_box("e_" + name + "_from", 0, 10000, 0)),
      to(spin_box("e_" + name + "_to", 0, 10000, 1)) {}

std::optional<PlanSearchBounds::Limits> Tf_zhgl_searchgs::BoundControls::limits() const {
    if (!ticked->isChecked()) return std::nullopt;
    return PlanSearchBounds::Limits{double(from->value()), double(to->value())};
}

Tf_zhgl_searchgs::Tf_zhgl_searchgs(FollowPlans& plans, QWidget* parent)
    : Dialog("f_zhgl_searchgs", {}, parent), plans_(plans) {
    lay_out();
    fill_grid();
    set_searching(false);
    on_click(b_start, this, &Tf_zhgl_searchgs::start);
    on_click(b_stop, this, [this] { set_searching(false); });
    on_click(b_apply, this, &Dialog::accept);
    on_click(b_cancel, this, &Dialog::reject);
    on_click(b_tj, this, &Tf_zhgl_searchgs::show_statistics);
    on_click(b_saveall, this, &Tf_zhgl_searchgs::keep_all);
    on(&pulse_, &QTimer::timeout, this, &Tf_zhgl_searchgs::search_a_moment);
    on(sg_result->horizontalHeader(), &QHeaderView::sectionPressed, this, &Tf_zhgl_searchgs::sort_by);
    on(sg_result, &TableView::cell_pressed, this, &Tf_zhgl_searchgs::press_cell);
    on(sg_result, &TableView::cell_chosen, this, &Dialog::accept);
    on(sg_result->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (const int row = sg_result->currentIndex().row(); row >= 0) handed_back_ = found_.at(row).formula;
    });
}

void Tf_zhgl_searchgs::lay_out() {
    for (const auto& [percent, value] : {std::pair(e_zql_from, 90), std::pair(e_zql_to, 100)}) {
        percent->setRange(0, 100);
        percent->setDecimals(1);
        percent->setValue(value);
    }
    m_state->setReadOnly(true);
    m_state->setFixedHeight(2 * fontMetrics().lineSpacing() + 18);
    b_cancel = button("b_cancel", "取消");
    held_.add(b_cancel);
    const Column first{Row{grow("准确率(%)"), e_zql_from, "到", e_zql_to}, wrong_run_.row()};
    const Column second{Row{grow(cb_maxwrong), e_maxwrong}, right_run_.row()};
    const Column third{Row{grow("生成公式个数"), e_gs_count}, draws_left_.row()};
    p_bounds = group("搜索条件", Row{first, Space{30}, second, Space{30}, third, Stretch{}});
    held_.add(p_bounds);
    set_layout(this,
               Column{p_bounds, Row{grow(m_state), b_start, b_stop}, grow(sg_result),
                      Row{b_tj, b_saveall, Stretch{}, b_apply, b_cancel}},
               12);
    b_start->setDefault(true);
    prefer_size(960, 580);
}

std::optional<QString> Tf_zhgl_searchgs::ask_formula(const tzhgl_ssjh_item_data& item, const QString& heading) {
    search_ = std::make_unique<PlanFormulaSearch>(item, plans_.plan_table.options, plans_.core);
    item_ = item;
    heading_ = heading + QString("  运算期数：%1期").arg(search_->draw_count());
    show_progress({});
    return ask() && !handed_back_.isEmpty() ? std::optional(handed_back_) : std::nullopt;
}

void Tf_zhgl_searchgs::done(int result) {
    set_searching(false);
    search_.reset();
    Dialog::done(result);
}

PlanSearchBounds Tf_zhgl_searchgs::entered_bounds() const {
    PlanSearchBounds bounds{.accuracy = {e_zql_from->value(), e_zql_to->value()},
                            .wrong_run = wrong_run_.limits(),
                            .right_run = right_run_.limits(),
                            .draws_left = draws_left_.limits()};
    if (cb_maxwrong->isChecked()) bounds.longest_wrong_run = PlanSearchBounds::Limits{0, double(e_maxwrong->value())};
    return bounds;
}

void Tf_zhgl_searchgs::start() {
    bounds_ = entered_bounds();
    found_for_ = plans_.blank_library_entry(item_);
    found_.clear();
    handed_back_.clear();
    fill_grid();
    show_progress({});
    set_searching(true);
}

void Tf_zhgl_searchgs::search_a_moment() {
    const QDeadlineTimer pause(work_ms);
    const std::size_t before = found_.size(), wanted = e_gs_count->value();
    do {
        auto candidate = search_->try_formula(search_->random_formula(plans_.random));
        if (candidate && bounds_.accept(*candidate)) found_.push_back(std::move(*candidate));
    } while (found_.size() < wanted && !pause.hasExpired());

    if (found_.size() == before) return;
    handed_back_ = found_.back().formula;
    fill_grid();
    show_progress(QString("%1 / %2").arg(found_.size()).arg(wanted));
    if (found_.size() >= wanted) set_searching(false);
}

void Tf_zhgl_searchgs::set_searching(bool searching) {
    setWindowTitle(searching ? "智能搜索公式 正在搜索中，请稍候..." : "智能搜索公式");
    held_.hold(searching);
    searching ? pulse_.start() : pulse_.stop();
}

void Tf_zhgl_searchgs::show_progress(const QString& progress) {
    m_state->setPlainText(heading_ + "\n搜索进度：" + progress);
}

void Tf_zhgl_searchgs::fill_grid() {
    sg_result->set_contents(
        {"公式", "准确率", "计划数", "错误数", "剩余期数", "最大连错", "当前连错", "最大连对", "当前连对", "本期结果"},
        int(found_.size()),
        [this](int row, int column) { return plan_formula_cell(found_[row].column_text(column), column); });
    for (int column = 1; column < found_formula_columns - 1; ++column) sg_result->fit_column(column, {});
    sg_result->fit_column(found_formula_columns - 1, "    012345-67890-67890   ");
    sg_result->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
}

void Tf_zhgl_searchgs::press_cell(const QModelIndex& cell) {
    handed_back_ = found_.at(cell.row()).formula;
    if (QGuiApplication::mouseButtons() != Qt::RightButton) sort_by(cell.column());
}

/// The selection follows its formula, but the grid does not scroll: this press may be the first of a double click.
void Tf_zhgl_searchgs::sort_by(int column) {
    if (column == 0) return;
    sorted_column_ = sorted_column_ == column ? -column : column;
    sort_found_formulas(found_, column, sorted_column_ < 0);
    if (QItemSelectionModel* selection = sg_result->selectionModel(); selection->hasSelection()) {
        const auto row = std::ranges::find(found_, handed_back_, &FoundPlanFormula::formula) - found_.begin();
        selection->select(sg_result->model()->index(int(row), 0),
                          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    sg_result->refresh();
}

void Tf_zhgl_searchgs::show_statistics() {
    Tf_memo f_memo(this);
    f_memo.setWindowTitle("统计结果");
    f_memo.l_hint->hide();
    f_memo.m_content->setPlainText(found_formula_statistics(found_).join('\n'));
    f_memo.exec();
}

void Tf_zhgl_searchgs::keep_all() {
    for (const FoundPlanFormula& found : found_) plans_.keep_formula(found_for_, found.formula, found.record_text());
}

}  // namespace lumora::plans
