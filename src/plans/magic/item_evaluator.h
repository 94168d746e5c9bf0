#pragma once

#include <map>

#include "core/core.h"
#include "formula/formula.h"
#include "plans/magic/scheme.h"
#include "plans/magic/value_ranking.h"
#include "plans/magic/verdicts.h"

namespace lumora::plans {

/// The record numbers first..last; one past the last real draw stands for the prediction row.
struct RecordRange {
    int first = 1;
    int last = 0;

    int count() const { return last - first + 1; }
};

/// Works out and judges the predictions of magic items. It keeps its own copy of the draws, and evaluates each
/// indicator once. Whatever a formula throws passes through.
class MagicEvaluator {
public:
    explicit MagicEvaluator(const Core& core);

    int prediction_row() const { return int(draws_.size()) + 1; }
    std::vector<std::int32_t> values(const Formula& formula, RecordRange targets) const;
    /// For each target, the value at the draw before it.
    std::vector<std::int32_t> selector_values(const Formula& selector, RecordRange targets) const;
    /// The magic algorithm for an item. It reads this evaluator's series, and must not outlive it.
    MagicRanking ranking(const tmlszh_fa_data& item);
    /// The values at all real draws of the formula that the magic algorithm ranks for an item: its indicator, if any.
    const std::vector<std::int32_t>& ranked_series(const tmlszh_fa_data& item);
    /// Judges the predictions for the targets from `first` on, as far as these are real draws.
    Verdicts judge(const tmlszh_fa_data& item, int first, std::span<const std::int32_t> predicted);

private:
    std::vector<draw_record> draws_;
    Candidate next_draw_;
    std::map<QString, std::vector<std::int32_t>> series_;
};

/// How one item fared from the start draw on.
struct MagicItemRun {
    int number = 0;  ///< in its scheme, from 1
    tmlszh_fa_data item;
    std::vector<std::int32_t> predicted;  ///< the last one is for the next draw
    std::vector<std::int32_t> actual;     ///< of an item on an indicator
    Verdicts verdicts;
};

/// Runs the enabled items from record `first` to the prediction row. Throws, naming the item, for a faulty formula.
std::vector<MagicItemRun> analyse_magic_scheme(const Core& core, const tmlszh_fa& scheme,
                                               const MagicSelectors& selectors, int first);

/// Compiles a formula of either kind. A faulty text throws `quick_failure` or `failure`.
Formula compile_item_formula(const QString& text, const QString& quick_failure, const QString& failure);

}  // namespace lumora::plans
