#include "plans/magic/item_evaluator.h"

#include <algorithm>

#include "formula/quick_formula.h"
#include "plans/magic/value_ranking.h"
#include "plans/real_draws.h"
#include "platform/error.h"

namespace lumora::plans {
namespace {

constexpr const char* whole_number_formula = "(z_num1+z_num2)%10";

}  // namespace

MagicEvaluator::MagicEvaluator(const Core& core)
    : draws_(real_draws(core).begin(), real_draws(core).end()), next_draw_(History(core, draws_), PREDICTION_DRAW_ID) {}

std::vector<std::int32_t> MagicEvaluator::values(const Formula& formula, RecordRange targets) const {
    return formula.series(next_draw_.history(), targets.first, targets.last);
}

std::vector<std::int32_t> MagicEvaluator::selector_values(const Formula& selector, RecordRange targets) const {
    std::vector<std::int32_t> result = values(selector, {targets.first - 1, targets.last - 1});
    // Nothing lies before the first draw, so it stands in itself.
    if (targets.first == 1) result.insert(result.begin(), selector.value(next_draw_.history().at(1)));
    return result;
}

std::vector<std::int32_t> MagicEvaluator::magic_values(const tmlszh_fa_data& item, int first,
                                                       std::span<const std::int32_t> selector_values) {
    MagicRanking ranking(ranked_series(item), item.i_value_from, item.i_value_to, item.i_selector + 1);
    std::vector<std::int32_t> predicted;
    predicted.reserve(selector_values.size());
    for (int target = first; const std::int32_t value : selector_values) {
        predicted.push_back(ranking.pick_ranked_formula_value(target++, value));
    }
    return predicted;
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
            run.predicted = evaluator.magic_values(item, first, picks);
        } else {
            const Formula formula = compile_item_formula(item.str_gs, QString("第%1个简易公式有误！").arg(runs.size()),
                                                         QString("第%1个公式有误！").arg(runs.size()));
            run.predicted = evaluator.values(formula, targets);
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
    if (QuickFormula::is_marked(text) && !QuickFormula::from_marked(text).ok()) throw Error(quick_failure);
    if (auto formula = Formula::compile_either(text)) return std::move(*formula);
    throw Error(failure);
}

}  // namespace lumora::plans
