#include "plans/follow/plan_simulation.h"

#include <algorithm>
#include <cmath>

#include "platform/arithmetic.h"
#include "platform/error.h"

namespace lumora::plans {
namespace {

int first_record_of_today(std::span<const draw_record> draws) {
    for (int record = int(draws.size()); record >= 1; --record) {
        if (plan_draw_label(draws[record - 1].id()) == "001") return record;
    }
    return int(draws.size()) + 1;
}

std::int32_t next_draw_number(std::span<const draw_record> draws) {
    return draws.empty() ? 1 : draws.back().id() + 1;
}

}  // namespace

QString plan_draw_label(std::int64_t draw_number) {
    return QString::number(draw_number % 1000).rightJustified(3, '0');
}

void PlanTally::count(bool hit) {
    ++plans;
    wrong += !hit;
    right_run.count(hit);
    wrong_run.count(!hit);
}

double PlanTally::accuracy() const {
    return double(quotient_half_even(1000LL * (plans - wrong), plans)) / 10;
}

int plan_start_record(const tzhgl_ssjh_item_data& item, bool only_today, std::span<const draw_record> draws) {
    if (only_today) return first_record_of_today(draws);
    if (item.b_ssjh_fix_qsq != 1) return std::max(int(draws.size()) + 1 - item.i_ssjh_qs, 1);
    const auto found = std::ranges::lower_bound(draws, item.i_ssjh_fix_qsq, {}, &draw_record::id);
    const std::int32_t number = found == draws.end() ? next_draw_number(draws) : found->id();
    return number == item.i_ssjh_fix_qsq ? int(found - draws.begin()) + 1 : 1;
}

PlanSimulation::PlanSimulation(const tzhgl_ssjh_item_data& item, bool sorts, const History& history)
    : rules_(item.str_ssjh_item_type, history),
      next_draw_(history, next_draw_number(without_reserved_row(history.draws()))),
      value_count_(item.i_ssjh_hmgs),
      period_(item.i_ssjh_zq),
      kills_(item.kills()),
      sorts_(sorts) {
    if (value_count_ > max_plan_values) throw Error(QString("号码个数不能超过%1个。").arg(max_plan_values));
}

PlanOutcome PlanSimulation::run(const PlanFormula& formula, int start,
                                const std::function<void(const PlanRound&, bool)>& on_ended) const {
    PlanOutcome outcome;
    PlanRound round{.values = {.count = value_count_}, .first_record = start};
    try {
        for (int record = start;; ++record) {
            if (record == round.first_record) make_plan(formula, record, round.values);
            round.last_record = record;
            if (record >= history().count()) break;

            const bool hit = rules_.ssjh_judge(round.values, kills_, history().at(record));
            if (!hit && round.draws_used() < period_) continue;
            outcome.tally.count(hit);
            if (on_ended) on_ended(round, hit);
            round.first_record = record + 1;
        }
    } catch (const Error&) {
        return outcome;
    }
    outcome.open = std::move(round);
    return outcome;
}

void PlanSimulation::make_plan(const PlanFormula& formula, int record, PlanValues& values) const {
    for (int section = 0; section < max_plan_sections; ++section) {
        std::vector<std::int32_t>& row = values.rows[section];
        formula.ssjh_eval_gs(section, rules_.ssjh_item_range(), history().at(record), row);
        if (section == 0) rules_.map_ranks(row);
        if (!sorts_ || (section == 0 && rules_.type().is_ordered())) continue;
        std::sort(row.begin(), row.begin() + std::ssize(values.chosen(section)));
    }
}

}  // namespace lumora::plans
