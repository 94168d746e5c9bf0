#pragma once

#include "plans/follow/formula_library.h"
#include "widgets/controls.h"
#include "widgets/dialog.h"
#include "widgets/table.h"

namespace lumora::plans {

/// Browses the kept plan formulas, plan by plan.
class Tf_zhgl_ssjh_gs_library : public Dialog {
public:
    Tf_zhgl_ssjh_gs_library(PlanFormulaLibrary& library, QWidget* parent);

    /// Shows the dialog modally, starting on one of the plans; nothing after 退出.
    std::optional<QString> ask_formula(const QStringList& plan_names, int current);

private:
    void fill_grid();
    void show_entry();
    void remove_entry();
    void remove_all();

    PlanFormulaLibrary& library_;
    std::vector<tzhgl_ssjh_gs_library> shown_;

    QComboBox* combo_jhmm = combo_box("combo_jhmm");
    TableView* sg_library = new TableView("sg_library");
    QLineEdit* e_gs = line_edit("e_gs");
    QPlainTextEdit* m_history = memo("m_history");
};

}  // namespace lumora::plans
