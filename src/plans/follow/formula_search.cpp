#include "plans/follow/formula_search.h"

#include <algorithm>

#include "core/core.h"

namespace lumora::plans {
namespace {

constexpr int result_column = found_formula_columns - 1;

bool within(double value, const std::optional<PlanSearchBounds::Limits>& limits) {
    return !limits || (value >= limits->from && value <= limits->to);
}

}  // namespace

double FoundPlanFormula::column_value(int column) const {
    switch (column) {
        case 1: return tally.accuracy();
        case 2: return tally.plans;
        case 3: return tally.wrong;
        case 4: return draws_left;
        case 5: return tally.wrong_run.longest;
        case 6: return tally.wrong_run.current;
        case 7: return tally.right_run.longest;
        case 8: return tally.right_run.current;
        default: return 0;
    }
}

QString FoundPlanFormula::column_text(int column) const {
    if (column == 0) return formula;
    return column == result_column ? result : QString::number(column_value(column), 'g', 15);
}

QString FoundPlanFormula::record_text() const {
    return QString(
               "当前共有%2个计划，其中错误%3个，正确率：%1%，剩余期数%4期，最大连错%5个,当前连错%6个,最大连对%"
               "7个，当前连对%8个。")
        .arg(column_text(1), column_text(2), column_text(3), column_text(4), column_text(5), column_text(6),
             column_text(7), column_text(8));
}

bool PlanSearchBounds::accept(const FoundPlanFormula& found) const {
    const PlanTally& tally = found.tally;
    return within(tally.accuracy(), accuracy) && within(tally.wrong_run.longest, longest_wrong_run) &&
           within(tally.wrong_run.current, wrong_run) && within(tally.right_run.current, right_run) &&
           within(found.draws_left, draws_left);
}

PlanFormulaSearch::PlanFormulaSearch(const tzhgl_ssjh_item_data& item, const PlanOptions& options, const Core& core)
    : draws_(core.working_set.records().begin(), core.working_set.records().end()),
      simulation_(item, options.bln_ssjh_sort, History(core, draws_)),
      period_(item.i_ssjh_zq) {
    // Where a run would have no draw to judge, the search takes the last one.
    const auto drawn = without_reserved_row(simulation_.history().draws());
    start_ = std::min(plan_start_record(item, options.only_today, drawn), std::max(int(drawn.size()), 1));
}

QString PlanFormulaSearch::random_formula(std::mt19937& random) const {
    return rand_plan_gs(random, simulation_.rules().range_size(), simulation_.rules().type().sections());
}

std::optional<FoundPlanFormula> PlanFormulaSearch::try_formula(const QString& text) const {
    const auto formula = PlanFormula::compile(text);
    if (!formula) return std::nullopt;
    const auto [tally, open] = simulation_.run(*formula, start_);
    if (!open) return std::nullopt;
    const PlanRules& rules = simulation_.rules();
    const PlanValueFormat format =
        rules.type().kind == PlanKind::indicator ? PlanValueFormat() : padded_plan_format(rules);
    return FoundPlanFormula{text, tally, period_ - open->draws_used() + 1, format.text(open->values)};
}

// An exchange sort, because it also settles the order of equal rows.
void sort_found_formulas(std::vector<FoundPlanFormula>& rows, int column, bool descending) {
    const auto precedes = [column](const FoundPlanFormula& a, const FoundPlanFormula& b) {
        return column == result_column ? a.result < b.result : a.column_value(column) < b.column_value(column);
    };
    for (auto row = rows.begin(); row != rows.end(); ++row) {
        for (auto later = row + 1; later != rows.end(); ++later) {
            if (descending ? precedes(*row, *later) : precedes(*later, *row)) std::swap(*row, *later);
        }
    }
}

QStringList found_formula_statistics(const std::vector<FoundPlanFormula>& rows) {
    QStringList results;
    for (const FoundPlanFormula& row : rows) results << row.result;
    const QString all = results.join("");
    QStringList lines{"统计结果："};
    for (int digit = 0; digit <= 9; ++digit) {
        lines << QString("数字 %1 出现 %2 次").arg(digit).arg(all.count(QString::number(digit)));
    }
    return lines << ""
                 << "输出公式结果：" << results;
}

}  // namespace lumora::plans
