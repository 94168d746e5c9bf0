#pragma once

#include <optional>

#include "plans/magic/item_evaluator.h"
#include "plans/magic/random_formulas.h"

// The two searches for formulas with which magic items would have done well. Each `step` tries one candidate and
// returns true when the search is over; a candidate that fails at any draw is discarded.

namespace lumora::plans {

/// What the items must achieve over a stretch of real draws.
struct MagicGoal {
    RecordRange stretch;
    bool accept_any = false;  ///< 随机生成
    double min_accuracy = 0;
    double max_accuracy = 100;
    std::optional<int> min_final_wrong_run;
    std::optional<int> max_item_wrong_run;
    std::optional<int> max_scheme_wrong_run;  ///< of draws with at least one wrong item
    std::optional<int> max_wrong_per_draw;

    bool admits_item(const Verdicts& verdicts) const;
    bool admits_scheme(const std::vector<int>& wrong_per_draw) const;
};

/// Searches four selector formulas for items of the magic kill (mls) method.
class scfa_optimize_mls {
public:
    scfa_optimize_mls(const Core& core, std::vector<tmlszh_fa_data> items, const MagicGoal& goal,
                      QRandomGenerator& random);

    bool step();
    /// The formulas accepted, or else those tried last; nothing when there are none that work.
    std::optional<MagicSelectors> result() const;

private:
    using SelectorValues = std::array<std::vector<std::int32_t>, magic_selector_count>;

    std::optional<SelectorValues> evaluate(const MagicSelectors& selectors, RecordRange targets) const;
    bool meets_goal(const SelectorValues& values);
    MagicRanking ranking_at_stretch(std::size_t item);

    MagicEvaluator evaluator_;
    std::vector<tmlszh_fa_data> items_;
    MagicGoal goal_;
    QRandomGenerator& random_;
    std::vector<MagicRanking> rankings_;  ///< of the items judged so far, up to the first draw of the stretch
    std::optional<MagicSelectors> latest_;
};

/// Searches a formula (gs) for one item after another. A generated text that is no formula throws.
class scfa_optimize_gs {
public:
    scfa_optimize_gs(const Core& core, std::vector<tmlszh_fa_data> items, const MagicGoal& goal, RandomForm form,
                     QRandomGenerator& random);

    bool step();
    /// The items with the formulas accepted so far, and the one under way with the formula tried last.
    std::vector<tmlszh_fa_data> result() const;

private:
    bool latest_always_works() const;
    bool meets_goal(const Verdicts& verdicts) const;

    MagicEvaluator evaluator_;
    std::vector<tmlszh_fa_data> items_;
    MagicGoal goal_;
    RandomForm form_;
    QRandomGenerator& random_;
    std::size_t accepted_ = 0;
    std::vector<int> wrong_per_draw_;  ///< among the accepted items
    std::optional<Formula> latest_;
};

}  // namespace lumora::plans
