#include "plans/magic/item_evaluator.h"

#include <algorithm>

#include "formula/quick_formula.h"
#include "platform/error.h"

namespace lumora::plans {
namespace {

constexpr const char* whole_number_formula = "(z_num1+z_num2)%10";

/// A scheme may hold a hundred formulas, so one that fails at some draw is named like one that does not compile.
std::vector<std::int32_t> own_formula_values(const MagicEvaluator& evaluator, const QString& text, int number,
                                             RecordRange targets) {
    const QString failure =
        QString(QuickFormula::is_marked(text) ? "第%1个简易公式有误！" : "第%1个公式有误！").arg(number);
    const Formula formula = compile_item_formula(text, failure, failure);
    try {
        return evaluator.values(formula, targets);
    } catch (const Error& error) {
        throw Error(QuickFormula::is_marked(text) ? failure : failure + '\n' + error.message());
    }
}

}  // namespace

MagicEvaluator::MagicEvaluator(const Core& core)
    : draws_(core.working_set.real_draws().begin(), core.working_set.real_draws().end()),
      next_draw_(History(core, draws_), PREDICTION_DRAW_ID) {}

std::vector<std::int32_t> MagicEvaluator::values(const Formula& formula, RecordRange targets) const {
    return formula.series(next_draw_.history(), targets.first, targets.last);
}

std::vector<std::int32_t> MagicEvaluator::selector_values(const Formula& selector, RecordRange targets) const {
    std::vector<std::int32_t> result = values(selector, {targets.first - 1, targets.last - 1});
    // Nothing lies before the first draw, so it stands in itself.
    if (targets.first == 1) result.insert(result.begin(), selector.value(next_draw_.history().at(1)));
    return result;
}

MagicRanking MagicEvaluator::ranking(const tmlszh_fa_data& item) {
    return {ranked_series(item), item.i_value_from, item.i_value_to, item.i_selector + 1};
}

const std::vector<std::int32_t>& MagicEvaluator::ranked_series(const tmlszh_fa_data& item) {
    const QString text = item.on_indicator() ? item.str_zb : whole_number_formula;
    if (!series_.contains(text)) series_.emplace(text, values(Formula::require(text), {1, int(draws_.size())}));
    return series_.at(text);
}

Verdicts MagicEvaluator::judge(const tmlszh_fa_data& item, int first, std::span<const std::int32_t> predicted) {
    const std::vector<std::int32_t>* actual = item.on_indicator() ? &ranked_series(item) : nullptr;
    const Game& game = next_draw_.history().game();
    Verdicts verdicts;
    for (std::size_t index = first - 1; const std::int32_t value : predicted) {
        if (index == draws_.size()) break;
        const bool came =
            actual ? (*actual)[index] == value : std::ranges::count(game.main_numbers(draws_[index]), value) > 0;
        verdicts.right.push_back(came != item.kills());
        ++index;
    }
    return verdicts;
}

std::vector<MagicItemRun> analyse_magic_scheme(const Core& core, const tmlszh_fa& scheme,
                                               const MagicSelectors& selectors, int first) {
    MagicEvaluator evaluator(core);
    const RecordRange targets{first, evaluator.prediction_row()};
    std::array<std::vector<std::int32_t>, magic_selector_count> selector_values;
    std::vector<MagicItemRun> runs;
    for (const int index : scheme.enabled_indices()) {
        const tmlszh_fa_data& item = scheme.items[index];
        MagicItemRun& run = runs.emplace_back(MagicItemRun{.number = index + 1, .item = item});
        if (item.b_method == MagicMethod::magic) {
            auto& picks = selector_values[item.i_selector];
            if (picks.empty()) picks = evaluator.selector_values(Formula::require(selectors[item.i_selector]), targets);
            run.predicted = evaluator.ranking(item).pick_values(first, picks);
        } else {
            run.predicted = own_formula_values(evaluator, item.str_gs, int(runs.size()), targets);
        }
        if (item.on_indicator()) {
            const auto& actual = evaluator.ranked_series(item);
            run.actual.assign(actual.begin() + (first - 1), actual.end());
        }
        run.verdicts = evaluator.judge(item, first, run.predicted);
    }
    return runs;
}

Formula compile_item_formula(const QString& text, const QString& quick_failure, const QString& failure) {
    if (!QuickFormula::is_marked(text)) return Formula::require(text, failure);
    if (!QuickFormula::from_marked(text).ok()) throw Error(quick_failure);
    return *Formula::compile_either(text);
}

}  // namespace lumora::plans
