#include "plans/ui/magic/kill_page.h"

#include <QGroupBox>
#include <QSplitter>

#include "platform/text.h"
#include "platform/ui/boxes.h"
#include "widgets/colours.h"
#include "widgets/command_button.h"

namespace lumora::plans {
namespace {

ResultColumns item_columns(const MagicItemRun& run, const QColor& background, bool show_actual) {
    const auto status_text = [with_value = show_actual && run.item.on_indicator()](bool right, std::int32_t actual) {
        return (right ? "正确" : "错误") + (with_value ? QString(" <值: %1>").arg(actual) : QString());
    };
    const auto cell = [=](int row, int column) -> Cell {
        if (column == 0) return {run.item.value_text(run.predicted[row]), background, colours::blue};
        if (row == std::ssize(run.verdicts.right)) return {{}, background};
        const bool right = run.verdicts.right[row];
        return {status_text(right, run.actual.empty() ? 0 : run.actual[row]), background,
                right ? colours::red : colours::black};
    };
    const std::int32_t largest = run.actual.empty() ? 0 : std::ranges::max(run.actual);
    return {.headings = {run.item.heading(run.number), "状态"},
            .samples = {run.item.value_text(std::ranges::max(run.predicted)), ' ' + status_text(true, largest) + "  "},
            .status_column = 1,
            .verdicts = run.verdicts,
            .cell = cell};
}

}  // namespace

MagicKillPage::MagicKillPage(Magic& magic, Combine& combine, QProgressBar* progress)
    : PredictionPage("mlszh", combine, progress),
      magic_(magic),
      schemes_(new MagicSchemeList(magic, combine.indicators)) {
    clb_mlszh->set_columns(6);
    clb_mlszh->setFixedHeight(fontMetrics().height() * 5);
    const Flow commands{Row{"起始期", cb_qsq},
                        b_start,
                        b_history,
                        b_tjz,
                        b_dtj,
                        command_button("b_mlszh_yhfa", "优化魔力算法", this, &MagicKillPage::optimise_selectors),
                        command_button("b_mlsz_yhfa_gss", "优化公式算法", this, &MagicKillPage::optimise_formulas),
                        cb_mlszh_showzbz};
    set_layout(this,
               Column{grow(splitter(Qt::Horizontal, schemes_, grid, 200)),
                      group("方案分项及操作", Column{clb_mlszh, commands})},
               4);

    on(schemes_, &MagicSchemeList::scheme_changed, this, &MagicKillPage::show_items);
    on(clb_mlszh, &CheckList::edited, this, &MagicKillPage::store_ticks);
    on_click(cb_mlszh_showzbz, this, &Page::invalidate);
    on_click(add_command("n_mlszh_tj", "当前魔力定杀形成条件"), this, &MagicKillPage::make_single_condition);
    on_click(b_dtj, this, [this] {
        show_message(
            this, "在图表上右击鼠标弹出菜单，点击“当前魔力杀形成条件”可将当前鼠标所在位置的单个魔力杀形成过滤条件。");
    });
}

void MagicKillPage::show_items() {
    const tmlszh_fa none;
    const tmlszh_fa& scheme = schemes_->selected_scheme() ? *schemes_->selected_scheme() : none;
    QStringList lines;
    for (const tmlszh_fa_data& item : scheme.items) lines << item.check_line(int(lines.size()) + 1);
    clb_mlszh->set_items(lines);
    clb_mlszh->set_checked_values(scheme.enabled_indices());
    invalidate();
}

void MagicKillPage::store_ticks() {
    tmlszh_fa* scheme = schemes_->selected_scheme();
    if (!scheme) return;
    for (int row = 0; tmlszh_fa_data & item : scheme->items) item.bln_enabled = clb_mlszh->is_checked(row++);
    invalidate();
}

void MagicKillPage::analyse(int first) {
    const tmlszh_fa* scheme = schemes_->selected_scheme();
    if (!scheme) return;
    runs_ = analyse_magic_scheme(core_, *scheme, magic_.magic_selector_formulas, first);
    std::vector<ResultColumns> results;
    for (const MagicItemRun& run : runs_) {
        const QColor background = prediction_stripes[results.size() % prediction_stripes.size()];
        results.push_back(item_columns(run, background, cb_mlszh_showzbz->isChecked()));
    }
    show_results(first, std::move(results));
}

QString MagicKillPage::numbers_text(const draw_record& draw) const {
    const QString main = join(core_.game.main_numbers(draw), " ", inttostr2);
    const auto extra = core_.game.extra_numbers(draw);
    return extra.empty() ? main : main + '-' + join(extra, " ", inttostr2) + ' ';
}

void MagicKillPage::show_tolerance_history() {
    const QString numbers = join(runs_, ",", [](const MagicItemRun& run) { return QString::number(run.number); });
    history_tolerance_view("魔力杀组合（方案：" + numbers + "）历史容错情况（即错误个数）", int(runs_.size()));
}

void MagicKillPage::make_condition_group() {
    std::vector<tselfzbnode> members;
    QStringList remarks;
    for (const MagicItemRun& run : runs_) {
        const std::int32_t value = run.predicted.back();
        members.push_back(run.item.condition(value));
        remarks << (run.item.b_category == MagicCategory::kill_value ? QString("（滤除：%1）").arg(value) : QString());
    }
    if (!members.empty()) send_condition_group(members, remarks);
}

void MagicKillPage::make_single_condition() {
    if (clicked_on_draw() || clicked_group() >= std::ssize(runs_)) return;
    const MagicItemRun& run = runs_[clicked_group()];
    const QString heading = run.item.heading(run.number);
    tselfzbnode condition = run.item.condition(run.predicted.back());
    tselfzb& conditions = combine_.indicators.custom_conditions;
    conditions.require_room();
    condition.tolerant = ask_yes_no(this, "是否进行容错?", "容错选择", Answer::no);
    conditions.append(condition);
    emit combine_.news.condition_page_wanted(ConditionPage::custom);
    show_message(this, "已将“" + heading + "”预测期的推荐数据转换成过滤条件，可在vude中的自定义指标列表中查看。");
}

std::vector<tmlszh_fa_data*> MagicKillPage::items_using(MagicMethod method) const {
    std::vector<tmlszh_fa_data*> items;
    if (tmlszh_fa* scheme = schemes_->selected_scheme()) {
        for (tmlszh_fa_data& item : scheme->items) {
            if (item.bln_enabled && item.b_method == method) items.push_back(&item);
        }
    }
    return items;
}

bool MagicKillPage::ask_optimiser(MagicMethod method) {
    std::vector<tmlszh_fa_data> items;
    for (const tmlszh_fa_data* item : items_using(method)) items.push_back(*item);
    return f_predict_scfa.get(magic_, this).optimise(method, std::move(items));
}

void MagicKillPage::optimise_selectors() {
    show_message(this,
                 "此功能是通过修改魔力杀中的参数来优化当前方案，但仅针对方案中用到魔力杀的那部分项目（不修改公式杀）。"
                 "优化后，将影响所有用到魔力杀的其他方案。");
    if (ask_optimiser(MagicMethod::magic)) magic_.set_selector_formulas(f_predict_scfa.existing()->result_selectors);
    invalidate();
}

void MagicKillPage::optimise_formulas() {
    if (!ask_optimiser(MagicMethod::formula)) return;
    const std::vector<tmlszh_fa_data>& optimised = f_predict_scfa.existing()->items;
    for (int index = 0; tmlszh_fa_data * item : items_using(MagicMethod::formula)) *item = optimised.at(index++);
    invalidate();
}

}  // namespace lumora::plans
