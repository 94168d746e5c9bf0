#pragma once

#include <QDoubleSpinBox>
#include <QTimer>

#include "plans/follow/follow_plans.h"
#include "plans/follow/formula_search.h"
#include "widgets/controls.h"
#include "widgets/dialog.h"
#include "widgets/held_controls.h"
#include "widgets/table.h"

namespace lumora::plans {

/// Generates random plan formulas (gs), and lists those whose record meets the user's bounds.
class Tf_zhgl_searchgs : public Dialog {
public:
    Tf_zhgl_searchgs(FollowPlans& plans, QWidget* parent);

    /// Shows the dialog modally for a plan whose text begins with `heading`; nothing after 取消, or when no formula
    /// was found. Throws for a plan that cannot be run.
    std::optional<QString> ask_formula(const tzhgl_ssjh_item_data& item, const QString& heading);

    void done(int result) override;

private:
    /// A tick and a range, e_<name>_from to e_<name>_to.
    struct BoundControls {
        BoundControls(const QString& name, const QString& caption);
        Row row() const { return {ticked, from, "到", to}; }
        std::optional<PlanSearchBounds::Limits> limits() const;

        QCheckBox* ticked;
        QSpinBox* from;
        QSpinBox* to;
    };

    void lay_out();
    PlanSearchBounds entered_bounds() const;
    void start();
    void search_a_moment();
    void set_searching(bool searching);
    void show_progress(const QString& progress);
    void fill_grid();
    void press_cell(const QModelIndex& cell);
    void sort_by(int column);
    void show_statistics();
    void keep_all();

    FollowPlans& plans_;
    tzhgl_ssjh_item_data item_;
    QString heading_;
    std::unique_ptr<PlanFormulaSearch> search_;
    PlanSearchBounds bounds_;
    QTimer pulse_;

    std::vector<FoundPlanFormula> found_;
    tzhgl_ssjh_gs_library found_for_;  ///< the plan, the lottery type and the draws they were searched on
    QString handed_back_;              ///< the formula last accepted or clicked
    int sorted_column_ = 0;            ///< negative: descending

    QDoubleSpinBox* e_zql_from = named("e_zql_from", new QDoubleSpinBox);
    QDoubleSpinBox* e_zql_to = named("e_zql_to", new QDoubleSpinBox);
    QCheckBox* cb_maxwrong = check_box("cb_maxwrong", "最大连错不超过");
    QSpinBox* e_maxwrong = spin_box("e_maxwrong", 0, 10000, 1);
    BoundControls wrong_run_{"curwrong", "当前连错"};
    BoundControls right_run_{"curright", "当前连对"};
    BoundControls draws_left_{"left", "剩余期数"};
    QSpinBox* e_gs_count = spin_box("e_gs_count", 1, 10000, 1);
    QWidget* p_bounds = nullptr;
    QPlainTextEdit* m_state = memo("m_state");
    TableView* sg_result = new TableView("sg_result");
    QPushButton* b_start = button("b_ok", "开始生成");
    QPushButton* b_stop = button("b_stop", "停止生成");
    QPushButton* b_apply = button("b_apply", "应用");
    QPushButton* b_tj = button("b_tj", "统计结果");
    QPushButton* b_saveall = button("b_saveall", "保存上面所有公式到公式库");
    /// These, the bounds and 取消, during a search.
    HeldControls held_{b_stop, {b_start, b_apply, b_tj, b_saveall}, HeldControls::Holder::enabled_while_held};
};

}  // namespace lumora::plans
