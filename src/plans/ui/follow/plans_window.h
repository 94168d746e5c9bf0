#pragma once

#include <QToolButton>

#include "plans/follow/follow_plans.h"
#include "plans/follow/plan_run.h"
#include "plans/ui/follow/plan_delivery.h"
#include "widgets/controls.h"
#include "widgets/dialog.h"
#include "widgets/page.h"
#include "widgets/table.h"

namespace lumora::plans {

class PlanBetsPanel;
class PlanSettingsPanel;
class Tf_zhgl_searchgs;
class Tf_zhgl_ssjh_editor;
class Tf_zhgl_ssjh_gs_library;

/// The window of follow-number plans (zhgl): the list of plans, and the text, bets and settings of the selected one.
class Tf_zhgl : public BigWindow {
    Q_OBJECT

public:
    Tf_zhgl(FollowPlans& plans, QWidget* parent);

    /// The plan table must have been loaded before a play-way change is announced.
    void receive(Broadcast message) override;

signals:
    void delivery_settings_wanted();

protected:
    void refill() override;

private:
    void lay_out();
    LayoutItem make_commands();
    QPushButton* make_more_button();

    /// Null while the list is empty.
    tzhgl_ssjh_item_data* selected_item();
    void fill_plan_list();
    void ssjh_show_item();
    void show_and_run();
    void show_formula(const QString& formula);

    void run();
    void show_run();
    void show_bets();
    void toggle_draws();

    void choose_slot(int slot);
    void apply_formula(const QString& formula);
    /// Puts the formula into the slot in use of the selected plan, unless the plan file could not hold it.
    void set_formula(const QString& formula);
    void apply_random_formula();
    void search_formula();
    void load_formula();
    void keep_formula();

    void edit_items();
    void export_items();
    void import_items();

    void export_text();
    void copy_prediction();
    void make_condition();
    void deliver();

    FollowPlans& plans_;
    Core& core_;
    PlanRun run_;
    int run_row_ = -1;  ///< the plan that `run_` belongs to, while it is in the list
    PlanDelivery delivery_;

    QListWidget* lb_ssjh_item_style;
    QPlainTextEdit* m_ssjh = memo("m_ssjh");
    PlanBetsPanel* p_zh_result;
    QToolButton* p_ifshow = named("p_ifshow", new QToolButton);
    TableView* sg_ssjh_kjh = new TableView("sg_ssjh_kjh");
    PlanSettingsPanel* p_settings;
    QLineEdit* e_ssjh_gs = line_edit("e_ssjh_gs");
    std::vector<QWidget*> plan_controls_;  ///< those that need a selected plan

    Lazy<Tf_zhgl_ssjh_editor> f_zhgl_ssjh_editor;
    Lazy<Tf_zhgl_ssjh_gs_library> f_zhgl_ssjh_gs_library;
    Lazy<Tf_zhgl_searchgs> f_zhgl_searchgs;
};

}  // namespace lumora::plans
