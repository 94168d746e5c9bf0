#include "plans/ui/follow/plan_settings_panel.h"

#include <QKeyEvent>

#include "plans/follow/follow_plans.h"
#include "widgets/draw_dialogs.h"
#include "widgets/layout.h"

namespace lumora::plans {
namespace {

constexpr int shortest_draw_number = 7;

}  // namespace

PlanSettingsPanel::PlanSettingsPanel(const Core& core) : core_(core) {
    for (int slot = 1; slot <= plan_formula_slots; ++slot) combo_ssjh_fa->addItem(QString("方案%1").arg(slot));
    combo_ssjh_fa->setMaxVisibleItems(plan_formula_slots);
    combo_ssjh_style->setEnabled(false);
    e_ssjh_fix_qsq->setReadOnly(true);
    e_ssjh_fix_qsq->setCursor(Qt::PointingHandCursor);
    e_ssjh_fix_qsq->setFixedWidth(fontMetrics().horizontalAdvance("20110526001") + 16);

    const Flow plan{Row{"计划方式", combo_ssjh_style, Space{10}},
                    Row{"方案", combo_ssjh_fa, Space{10}},
                    Row{"号码个数", e_ssjh_hmgs, Space{10}},
                    Row{"计划周期", e_ssjh_zq, Space{10}},
                    Row{cb_ssjh_sort, Space{10}},
                    Row{cb_ssjh_nolong, cb_ssjh_getzh}};
    const Row start{rb_ssjh_onlytoday, Space{10},       rb_ssjh_qs,     e_ssjh_qs, "期",
                    Space{10},         cb_ssjh_fix_qsq, e_ssjh_fix_qsq, Stretch{}};
    set_layout(this, Column{plan, start}, 0);
    connect_controls();
}

void PlanSettingsPanel::connect_controls() {
    on(combo_ssjh_fa, &QComboBox::activated, this, &PlanSettingsPanel::slot_chosen);
    on(combo_ssjh_style, &QComboBox::activated, this, &PlanSettingsPanel::changed);
    on(e_ssjh_qs, &QSpinBox::valueChanged, this, &PlanSettingsPanel::start_at_draws_shown);
    for (QSpinBox* number : {e_ssjh_qs, e_ssjh_hmgs, e_ssjh_zq}) {
        number->setKeyboardTracking(true);  // the text follows every digit typed
        on(number, &QSpinBox::valueChanged, this, &PlanSettingsPanel::changed);
    }
    for (QCheckBox* option : {cb_ssjh_fix_qsq, cb_ssjh_sort, cb_ssjh_nolong, cb_ssjh_getzh}) {
        on_click(option, this, &PlanSettingsPanel::changed);
    }
    for (QRadioButton* choice : {rb_ssjh_onlytoday, rb_ssjh_qs}) {
        on_click(choice, this, &PlanSettingsPanel::enable_start_controls);
        on_click(choice, this, &PlanSettingsPanel::changed);
    }
    e_ssjh_fix_qsq->installEventFilter(this);
}

void PlanSettingsPanel::show_item(const tzhgl_ssjh_item_data& item, const PlanOptions& options) {
    const QSignalBlocker quiet(this);
    combo_ssjh_style->setCurrentIndex(item.kills() ? 1 : 0);
    combo_ssjh_fa->setCurrentIndex(item.b_ssjh_fa);
    (options.only_today ? rb_ssjh_onlytoday : rb_ssjh_qs)->setChecked(true);
    enable_start_controls();
    e_ssjh_qs->setValue(item.i_ssjh_qs);
    e_ssjh_hmgs->setValue(item.i_ssjh_hmgs);
    e_ssjh_zq->setValue(item.i_ssjh_zq);
    cb_ssjh_fix_qsq->setChecked(item.b_ssjh_fix_qsq == 1);
    e_ssjh_fix_qsq->setText(QString::number(item.i_ssjh_fix_qsq));
    if (e_ssjh_fix_qsq->text().size() < shortest_draw_number) start_at_draws_shown();
    cb_ssjh_sort->setChecked(options.bln_ssjh_sort);
    cb_ssjh_nolong->setChecked(options.bln_ssjh_nolong);
    cb_ssjh_getzh->setChecked(options.bln_ssjh_getzh);
}

void PlanSettingsPanel::store(tzhgl_ssjh_item_data& item, PlanOptions& options) const {
    options = {.bln_ssjh_sort = cb_ssjh_sort->isChecked(),
               .bln_ssjh_nolong = cb_ssjh_nolong->isChecked(),
               .bln_ssjh_getzh = cb_ssjh_getzh->isChecked(),
               .only_today = rb_ssjh_onlytoday->isChecked()};
    item.b_ssjh_style = combo_ssjh_style->currentIndex();
    item.b_ssjh_fa = combo_ssjh_fa->currentIndex();
    item.i_ssjh_qs = e_ssjh_qs->value();
    item.i_ssjh_hmgs = e_ssjh_hmgs->value();
    item.i_ssjh_zq = e_ssjh_zq->value();
    item.b_ssjh_fix_qsq = cb_ssjh_fix_qsq->isChecked();
    item.i_ssjh_fix_qsq = int_of(e_ssjh_fix_qsq);
}

bool PlanSettingsPanel::eventFilter(QObject*, QEvent* event) {
    const bool clicked =
        event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
    const bool keyed = event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space;
    if (!isEnabled() || (!clicked && !keyed)) return false;
    guarded([this] { choose_start_draw(); });
    return true;
}

void PlanSettingsPanel::enable_start_controls() {
    e_ssjh_qs->setEnabled(rb_ssjh_qs->isChecked());
    cb_ssjh_fix_qsq->setEnabled(rb_ssjh_qs->isChecked());
}

void PlanSettingsPanel::start_at_draws_shown() {
    e_ssjh_fix_qsq->setText(QString::number(first_of_latest_draws(core_, e_ssjh_qs->value())));
}

void PlanSettingsPanel::choose_start_draw() {
    if (const auto record = Tf_qh(core_.working_set, this).ask_record()) {
        e_ssjh_fix_qsq->setText(QString::number(core_.working_set.at(*record).id()));
    }
    emit changed();
}

}  // namespace lumora::plans
