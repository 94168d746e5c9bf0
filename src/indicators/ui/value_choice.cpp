#include "indicators/ui/value_choice.h"

#include <algorithm>

#include "formula/formula.h"
#include "indicators/ui/dissection/dissect.h"
#include "indicators/value_offer.h"
#include "platform/error.h"

namespace lumora {
namespace {

std::vector<std::int32_t> values_to_offer(const ValueRequest& request, const Core& core) {
    if (!request.range) {
        const auto series = indicator_series(core, request.formula, request.compile_failure);
        const auto [low, high] = extremes_of(series);
        return offered_values(low, high, series);
    }
    const auto [low, high] = *request.range;
    const bool huge = std::int64_t(high) - low >= max_condition_values;
    const auto formula = huge ? Formula::try_compile(request.formula) : std::nullopt;
    return offered_values(low, high, formula ? formula->series(core) : std::vector<std::int32_t>());
}

}  // namespace

Tf_getchoiceextend_plus::Tf_getchoiceextend_plus(Indicators& indicators, QWidget* parent)
    : Dialog("f_getchoiceextend_plus", "取值选择", parent), indicators_(indicators) {
    const Row commands{b_reset, clb_values->none_button("b_allnotsel", "全不选"), clb_values->all_button("b_allsel"),
                       clb_values->invert_button("b_reverse"), Stretch{}};
    set_content(Column{Row{"条件名称：", grow(e_zbmm), cb_selfzbrc},
                       grow(Row{criteria_, grow(group("取值结果", Column{grow(clb_values), commands}))})},
                Row{b_filterzs, b_extend_field});
    prefer_size(1000, 640);

    on_click(b_reset, this, &Tf_getchoiceextend_plus::reset);
    on_click(criteria_->b_tjxz, this, &Tf_getchoiceextend_plus::tick_by_criteria);
    on_click(b_extend_field, this, [this] { fill_choices(widened_offer()); });
    on_click(b_filterzs, this, [this] {
        dissect_formula(indicators_, this, {choice_formula, e_zbmm->text(), e_zbmm->text() + "(过滤助手)"});
    });
}

std::optional<tselfzbnode> Tf_getchoiceextend_plus::choose(const ValueRequest& request) {
    offered_ = values_to_offer(request, indicators_.core);
    const bool outside = std::ranges::any_of(request.values, [this](int value) {
        return offered_.empty() || value < offered_.front() || value > offered_.back();
    });

    choice_formula = request.formula;
    setWindowTitle(request.title.isEmpty() ? request.name + "(取值选择)" : request.title);
    e_zbmm->setText(request.name);
    criteria_->reset();
    fill_choices(united_values(outside ? widened_offer() : offered_, request.values));
    clb_values->set_checked_values(request.values);
    cb_selfzbrc->setChecked(request.tolerant);
    cb_selfzbrc->setVisible(request.offer_tolerance);
    b_filterzs->setVisible(request.offer_filter_helper);
    clb_values->setFocus();

    if (!ask()) return std::nullopt;
    return tselfzbnode{e_zbmm->text(), choice_formula, cb_selfzbrc->isChecked(), clb_values->checked_values()};
}

bool Tf_getchoiceextend_plus::confirm() {
    check_value_count(std::ssize(clb_values->checked_values()));
    return true;
}

void Tf_getchoiceextend_plus::fill_choices(std::vector<std::int32_t> values) {
    offered_ = std::move(values);
    const auto [choice_lo, choice_hi] = extremes_of(offered_);
    const ValueLabels labels(e_zbmm->text(), indicators_.core.game.playway_main_count,
                             std::int64_t(choice_hi) - choice_lo);
    QFont list_font = font();
    list_font.setPointSize(labels.font_size);
    clb_values->setFont(list_font);
    clb_values->set_columns(labels.columns);
    clb_values->set_values(offered_, labels.text);
    criteria_->set_range(choice_lo, choice_hi);
}

std::vector<std::int32_t> Tf_getchoiceextend_plus::widened_offer() const {
    return united_values(condition_values_between(0, max_condition_values - 1), offered_);
}

void Tf_getchoiceextend_plus::reset() {
    clb_values->check_none();
    cb_selfzbrc->setChecked(false);
    criteria_->reset();
}

void Tf_getchoiceextend_plus::tick_by_criteria() {
    clb_values->check_none();
    ValueCriteria criteria = criteria_->criteria();
    if (criteria.amplitude || criteria.rising) criteria.previous = current_value();
    clb_values->check_where([&](int value) { return criteria.passes(value); });
}

std::int32_t Tf_getchoiceextend_plus::current_value() const {
    const auto formula = Formula::try_compile(choice_formula);
    if (!formula) throw Error("该条件没有当前值，不能按振幅或升降设置取值。");
    const History history(indicators_.core);
    return formula->value(history.last());
}

}  // namespace lumora
