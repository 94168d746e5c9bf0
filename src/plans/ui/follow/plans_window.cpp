#include "plans/ui/follow/plans_window.h"

#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QScrollBar>
#include <QSplitter>
#include <QTextBlock>

#include "formula/formula_texts.h"
#include "plans/follow/plan_bets.h"
#include "plans/follow/plan_conditions.h"
#include "plans/follow/plan_formula.h"
#include "plans/ui/end_in_view.h"
#include "plans/ui/follow/formula_library_dialog.h"
#include "plans/ui/follow/formula_search_dialog.h"
#include "plans/ui/follow/plan_bets_panel.h"
#include "plans/ui/follow/plan_item_editor.h"
#include "plans/ui/follow/plan_settings_panel.h"
#include "plans/ui/follow/plan_views.h"
#include "platform/error.h"
#include "platform/text.h"
#include "platform/ui/boxes.h"
#include "platform/ui/opener.h"
#include "widgets/colours.h"
#include "widgets/command_button.h"
#include "widgets/menu_button.h"

namespace lumora::plans {
namespace {

constexpr const char* plan_set_filter = "计划配置文件(*.ini)|*.ini";

/// Tints the line that the user comes for: the plan that stands for the next draw.
void mark_open_plan(QPlainTextEdit& text, int line) {
    QTextEdit::ExtraSelection mark{QTextCursor(text.document()->findBlockByNumber(line)), {}};
    mark.format.setBackground(colours::fixed_column);
    mark.format.setForeground(colours::black);
    mark.format.setProperty(QTextFormat::FullWidthSelection, true);
    text.setExtraSelections({mark});
}

}  // namespace

Tf_zhgl::Tf_zhgl(FollowPlans& plans, QWidget* parent)
    : BigWindow("f_zhgl", "追号攻略", parent),
      plans_(plans),
      core_(plans.core),
      lb_ssjh_item_style(plan_card_list("lb_ssjh_item_style")),
      p_zh_result(new PlanBetsPanel(core_)),
      p_settings(new PlanSettingsPanel(core_)) {
    lay_out();
    on(lb_ssjh_item_style, &QListWidget::currentRowChanged, this, &Tf_zhgl::show_and_run);
    on(lb_ssjh_item_style, &QListWidget::clicked, this, [this] {
        if (run_row_ != lb_ssjh_item_style->currentRow()) show_and_run();
    });
    on(p_settings, &PlanSettingsPanel::changed, this, &Tf_zhgl::run);
    on(p_settings, &PlanSettingsPanel::slot_chosen, this, &Tf_zhgl::choose_slot);
    on(e_ssjh_gs, &QLineEdit::returnPressed, this, [this] { apply_formula(e_ssjh_gs->text()); });
    on_click(p_ifshow, this, &Tf_zhgl::toggle_draws);
    on(&delivery_, &PlanDelivery::failed, this, [this] { show_error(this, "发送消息出错，请重试！", "错误"); });
}

void Tf_zhgl::lay_out() {
    QFont text_font = font();
    text_font.setPixelSize(14);
    m_ssjh->setFont(text_font);
    m_ssjh->setLineWrapMode(QPlainTextEdit::NoWrap);
    e_ssjh_gs->setMaxLength(std::numeric_limits<int>::max());  // a formula for 2001 values is very long
    p_ifshow->setText(">>");
    p_ifshow->setAutoRaise(true);
    p_ifshow->setFixedWidth(fontMetrics().horizontalAdvance(">>") + 10);
    p_ifshow->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    keep_end_in_view(*m_ssjh);
    keep_end_in_view(*sg_ssjh_kjh);

    const Row beside_list{grow(m_ssjh), p_zh_result, p_ifshow, sg_ssjh_kjh};
    const Column page{grow(splitter(Qt::Horizontal, lb_ssjh_item_style, beside_list, 124)), group({}, make_commands())};
    QTabWidget* pc_zhgl = tabs("pc_zhgl");
    add_page(pc_zhgl, "ts_ssjh", "搜索计划", panel(page, 6));
    set_layout(this, pc_zhgl, 4);
}

LayoutItem Tf_zhgl::make_commands() {
    plan_controls_ = {p_settings, e_ssjh_gs};
    const auto command = [this](const char* name, const char* caption, auto handler) {
        return plan_controls_.emplace_back(command_button(name, caption, this, handler));
    };
    const auto copy_formula = [this] { QGuiApplication::clipboard()->setText(e_ssjh_gs->text().trimmed()); };
    const Row formula{"当前公式", grow(e_ssjh_gs),
                      command("b_ssjh_apply", "应用公式", [this] { apply_formula(e_ssjh_gs->text()); }),
                      command("b_ssjh_copygs", "复制公式", copy_formula),
                      hidden(command("b_yctozh", "预测形成组号", &Tf_zhgl::show_bets))};
    const Flow buttons{command_button("b_ssjh_editor", "编辑项目", this, &Tf_zhgl::edit_items),
                       command("b_ssjh_savegs", "保存公式", &Tf_zhgl::keep_formula),
                       command("b_ssjh_loadgs", "导入公式", &Tf_zhgl::load_formula),
                       command("b_ssjh_search", "智能搜索公式", &Tf_zhgl::search_formula),
                       command("b_ssjh_rand", "随机生成公式", &Tf_zhgl::apply_random_formula),
                       command("b_ssjh_scwz", "输出文字", &Tf_zhgl::export_text),
                       command("b_ssjh_fzjhjg", "复制计划结果", &Tf_zhgl::copy_prediction),
                       hidden(command("b_cond", "预测转至过滤", &Tf_zhgl::make_condition)),
                       command("b_deliver", "群发当前计划", &Tf_zhgl::deliver),
                       make_more_button()};
    return Column{p_settings, formula, buttons};
}

QPushButton* Tf_zhgl::make_more_button() {
    QPushButton* b_ssjh_more = button("b_ssjh_more", "更多操作");
    QMenu* pm = button_menu("pm", b_ssjh_more);
    on_click(add_action(pm, "n_ssjh_save_set", "保存玩法计划配置"), this, &Tf_zhgl::export_items);
    on_click(add_action(pm, "n_ssjh_load_set", "载入玩法计划配置"), this, &Tf_zhgl::import_items);
    pm->addSeparator();
    on_click(add_action(pm, "n_deliver_set", "计划群发设置"), this, &Tf_zhgl::delivery_settings_wanted);
    return b_ssjh_more;
}

void Tf_zhgl::receive(Broadcast message) {
    if (message == WM_PLAYWAY_CHANGED) {
        run_ = {};
        fill_plan_list();
        show_run();
    } else if (message == WM_DRAWS_CHANGED) {
        plans_.notice_new_draw();
        invalidate();
        if (plans_.plan_delivery_pending && core_.datainfo.b_deliver_auto == 1) show_and_run();
    }
}

void Tf_zhgl::refill() {
    ssjh_kjh_grid(*sg_ssjh_kjh, core_);
    show_and_run();
}

tzhgl_ssjh_item_data* Tf_zhgl::selected_item() {
    const int row = lb_ssjh_item_style->currentRow();
    return row < 0 ? nullptr : &plans_.plan_table.items[row];
}

/// Selects and shows the first plan, but does not run it.
void Tf_zhgl::fill_plan_list() {
    const QSignalBlocker quiet(lb_ssjh_item_style);
    lb_ssjh_item_style->clear();
    lb_ssjh_item_style->addItems(plans_.plan_table.names());
    lb_ssjh_item_style->setCurrentRow(0);
    run_row_ = -1;
    for (QWidget* control : plan_controls_) control->setEnabled(selected_item());
    m_ssjh->setPlaceholderText(selected_item() ? "" : "还没有计划，请点击“编辑项目”添加。");
    ssjh_show_item();
}

void Tf_zhgl::ssjh_show_item() {
    tzhgl_ssjh_item_data* item = selected_item();
    if (!item) return show_formula({});
    item->repair();
    p_settings->show_item(*item, plans_.plan_table.options);
    show_formula(item->formula());
}

void Tf_zhgl::show_and_run() {
    ssjh_show_item();
    run();
}

void Tf_zhgl::show_formula(const QString& formula) {
    e_ssjh_gs->setText(formula);
    e_ssjh_gs->setCursorPosition(0);
}

void Tf_zhgl::run() {
    tzhgl_ssjh_item_data* item = selected_item();
    if (!item) return;
    p_settings->store(*item, plans_.plan_table.options);
    run_row_ = lb_ssjh_item_style->currentRow();
    const bool is_pending = std::exchange(plans_.plan_delivery_pending, false);
    run_ = {};
    QString refused;  // a formula that the plan file could not hold; the plan runs on with its own
    try {
        if (e_ssjh_gs->text().isEmpty()) {
            const PlanRules rules(item->str_ssjh_item_type, History(core_));
            const QString formula = rand_plan_gs(plans_.random, rules.range_size(), rules.type().sections());
            try {
                set_formula(formula);
            } catch (const Error& error) {
                refused = error.message();
            }
            show_formula(item->formula());
        }
        run_ = ssjh_run(*item, plans_.plan_table.options, core_);
    } catch (const Error& error) {
        run_.failure = error.message();
    }
    plans_.combine.clear_prediction_row();
    core_.working_set.last();
    show_run();
    if (!refused.isEmpty()) throw Error(refused);
    if (!run_.prediction) throw Error(run_.failure);
    if (is_pending && core_.datainfo.b_deliver_auto == 1) deliver();
}

void Tf_zhgl::show_run() {
    m_ssjh->setExtraSelections({});
    m_ssjh->setPlainText(run_.lines.join('\n'));
    if (run_.prediction) mark_open_plan(*m_ssjh, 2 + run_.tally.plans);
    m_ssjh->moveCursor(QTextCursor::End);
    m_ssjh->moveCursor(QTextCursor::StartOfBlock);
    // The caret's line may stand half in sight; the statistics at the end are what the user reads first.
    m_ssjh->verticalScrollBar()->setValue(m_ssjh->verticalScrollBar()->maximum());
    show_bets();
}

void Tf_zhgl::show_bets() {
    const bool listed = lists_plan_bets(core_, plans_.plan_table.options.bln_ssjh_getzh);
    p_zh_result->setVisible(listed);
    p_zh_result->show_bet_lines(listed && run_.prediction ? ssjh_to_bets(*run_.prediction, core_) : QStringList());
}

void Tf_zhgl::toggle_draws() {
    const bool shown = sg_ssjh_kjh->isHidden();
    sg_ssjh_kjh->setVisible(shown);
    p_ifshow->setText(shown ? ">>" : "<<");
}

void Tf_zhgl::choose_slot(int slot) {
    if (const auto* item = selected_item()) show_formula(item->a_str_ssjh_gs[slot]);
    run();
}

void Tf_zhgl::apply_formula(const QString& formula) {
    // A typo must not take the place of the plan's working formula; it stays in the field to be corrected. An empty
    // one has the run make up a formula, and `set_formula` refuses a backslash with a message of its own.
    if (!formula.trimmed().isEmpty() && !formula.contains('\\')) {
        if (auto fault = PlanFormula::compile_explained(formula); auto* why = std::get_if<FormulaFault>(&fault)) {
            if (e_ssjh_gs->text() != formula) show_formula(formula);
            throw Error(with_fault(bad_plan_formula_text, *why));
        }
    }
    set_formula(formula);
    show_formula(formula);
    run();
}

void Tf_zhgl::set_formula(const QString& formula) {
    const int row = lb_ssjh_item_style->currentRow();
    if (row >= 0) plans_.change_plans([&](tzhgl_ssjh_item& table) { table.items[row].set_formula(formula); });
}

// A run makes up a formula for a plan that has none.
void Tf_zhgl::apply_random_formula() {
    show_formula({});
    run();
}

void Tf_zhgl::search_formula() {
    if (run_row_ < 0) show_and_run();
    const auto* item = selected_item();
    if (!item) return;
    if (const auto formula = f_zhgl_searchgs.get(plans_, this).ask_formula(*item, run_.lines.value(0)))
        apply_formula(*formula);
}

void Tf_zhgl::load_formula() {
    auto& library = f_zhgl_ssjh_gs_library.get(plans_.plan_formula_library, this);
    const auto chosen = library.ask_formula(plans_.plan_table.names(), lb_ssjh_item_style->currentRow());
    // An empty formula would have the run replace the plan's own with a random one.
    if (const QString formula = remove_blanks(chosen.value_or("")); !formula.isEmpty()) apply_formula(formula);
}

void Tf_zhgl::keep_formula() {
    if (run_row_ < 0) show_and_run();
    const auto* item = selected_item();
    if (!item) return;
    plans_.keep_formula(plans_.blank_library_entry(*item), e_ssjh_gs->text(),
                        plan_statistics_lines(run_.tally).join("；"));
}

void Tf_zhgl::edit_items() {
    const auto lines = f_zhgl_ssjh_editor.get(plans_.combine.indicators, this).edit(plans_.plan_table.item_lines());
    if (!lines) return;
    plans_.change_plans([&](tzhgl_ssjh_item& table) { table.set_item_lines(*lines); });
    run_ = {};
    fill_plan_list();
    show_run();
    run();
}

void Tf_zhgl::export_items() {
    const auto path = choose_file_to_save(this, {" 保存文件", plan_set_filter, {}, ".ini"});
    if (path) export_plan_set(*path, plans_.plan_table);
}

void Tf_zhgl::import_items() {
    const auto path = choose_file_to_open(this, {" 打开文件", plan_set_filter});
    if (!path) return;
    plans_.change_plans([&](tzhgl_ssjh_item& table) { import_plan_set(*path, table); });
    fill_plan_list();
}

void Tf_zhgl::export_text() {
    const auto path = choose_file_to_save(this, {"保存结果", "计划结果文件(*.txt)|*.txt", {}, ".txt"});
    if (path) show_as_text_file(*path, split_lines(m_ssjh->toPlainText()));
}

void Tf_zhgl::copy_prediction() {
    QString values = run_.prediction ? run_.prediction->text : QString();
    QGuiApplication::clipboard()->setText(values.replace(',', ' '));
}

void Tf_zhgl::make_condition() {
    if (run_row_ < 0 || !run_.prediction) show_and_run();
    if (!run_.prediction) return;
    const auto ask_tolerant = [this] { return ask_yes_no(this, "是否进行容错?", "容错选择", Answer::no); };
    show_message(this, add_plan_condition(plans_.combine, PlanPrediction(*run_.prediction), ask_tolerant));
}

void Tf_zhgl::deliver() {
    delivery_.ssjh_deliver(m_ssjh->toPlainText(), core_.datainfo);
}

}  // namespace lumora::plans
