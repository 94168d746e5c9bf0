#include "killfix/analysis.h"

#include <numeric>

#include "platform/error.h"

namespace lumora::killfix {
namespace {

std::vector<int> order_by(const std::vector<int>& keys, bool descending) {
    std::vector<int> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, {}, [&](int formula) { return descending ? -keys[formula] : keys[formula]; });
    return order;
}

}  // namespace

Analysis::Analysis(const Core& core, const Subject& subject, const QStringList& formulas, int first,
                   const std::function<void(int)>& progress)
    : subject_(subject),
      game_(core.game),
      draws_(core.working_set.real_draws().begin() + first - 1, core.working_set.real_draws().end()),
      judging_(subject, History(core, core.working_set.real_draws()), first,
               int(core.working_set.real_draws().size())) {
    const Candidate next_draw(History(core), PREDICTION_DRAW_ID);
    const History& history = next_draw.history();
    for (const QString& formula : formulas) {
        const auto& values = results_.emplace_back(formula, history, first, history.count()).values;
        int hits = 0;
        for (int index = 0; index < judging_.draw_count(); ++index) hits += judging_.is_right(index, values[index]);
        hits_.push_back(hits);
        if (progress) progress(formula_count());
    }
}

QString Analysis::row_caption(int row) const {
    return is_draw_row(row) ? QString::number(draw(row).id()) : "预测期";
}

std::span<const std::int32_t> Analysis::drawn(int row) const {
    return is_draw_row(row) ? judging_.drawn(row - 1) : std::span<const std::int32_t>();
}

std::vector<std::int32_t> Analysis::values(int row) const {
    std::vector<std::int32_t> all(results_.size());
    for (int formula = 0; formula < formula_count(); ++formula) all[formula] = value(row, formula);
    return all;
}

std::vector<std::int32_t> Analysis::formula_cell_values(int row) const {
    for (int formula = 0; formula < formula_count(); ++formula) {
        if (!shows_value(formula)) throw Error(QString("第%1条公式有误，没有取值。").arg(formula + 1));
    }
    return values(row);
}

int Analysis::accuracy(int formula) const {
    if (draws_.empty()) return 0;
    const auto [thousandths, rest] = std::lldiv(hits_[formula] * 1000LL, draw_count());
    const bool goes_up = 2 * rest > draw_count() || (2 * rest == draw_count() && thousandths % 2 == 1);
    return int(thousandths) + goes_up;
}

QString Analysis::failure_message() const {
    std::vector<std::pair<int, int>> failures;  // by row, then by formula
    for (int formula = 0; formula < formula_count(); ++formula) {
        if (const auto index = results_[formula].last_failure) failures.emplace_back(*index, formula);
    }
    if (failures.empty()) return {};
    const int formula = std::ranges::max(failures).second;
    const QString message = QString("第%1条公式有误").arg(formula + 1);
    const FormulaResults& results = results_[formula];
    if (subject_.kind == scheme_kind::ddtj)
        return results.fault ? with_fault(message + '!', *results.fault) : message + '!';
    const QString own_text = message + (is_banker(subject_.kind) ? ":" : "：");
    return results.fault ? with_fault(own_text, *results.fault) : own_text + results.error_text;
}

std::vector<int> Analysis::order_by_accuracy(bool descending) const {
    std::vector<int> accuracies;
    for (int formula = 0; formula < formula_count(); ++formula) accuracies.push_back(accuracy(formula));
    return order_by(accuracies, descending);
}

std::vector<int> Analysis::order_by_frequency(int row, bool descending) const {
    const std::vector<std::int32_t> all = formula_cell_values(row);
    std::vector<int> frequencies;
    for (const std::int32_t value : all) {
        if (!subject_.count_table().contains(value)) {
            throw Error(QString("第%1条公式的取值超出范围，无法按频率排序。").arg(frequencies.size() + 1));
        }
        frequencies.push_back(int(std::ranges::count(all, value)));
    }
    return order_by(frequencies, descending);
}

}  // namespace lumora::killfix
