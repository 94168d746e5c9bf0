#include "plans/magic/optimiser.h"

#include <algorithm>

#include "platform/error.h"

namespace lumora::plans {
namespace {

template <typename Evaluate>
std::optional<std::invoke_result_t<Evaluate>> unless_failing(Evaluate evaluate) {
    try {
        return evaluate();
    } catch (const Error&) {
        return std::nullopt;
    }
}

/// A draw is right when fewer than `limit` items are wrong on it.
Verdicts verdicts_below(const std::vector<int>& wrong_per_draw, int limit) {
    Verdicts verdicts;
    for (const int wrong : wrong_per_draw) verdicts.right.push_back(wrong < limit);
    return verdicts;
}

}  // namespace

bool MagicGoal::admits_item(const Verdicts& verdicts) const {
    const double accuracy = verdicts.accuracy();
    return accuracy >= min_accuracy && accuracy <= max_accuracy &&
           (!max_item_wrong_run || verdicts.longest_run(false) <= *max_item_wrong_run);
}

bool MagicGoal::admits_scheme(const std::vector<int>& wrong_per_draw) const {
    if (max_scheme_wrong_run && verdicts_below(wrong_per_draw, 1).longest_run(false) > *max_scheme_wrong_run)
        return false;
    return !max_wrong_per_draw ||
           std::ranges::all_of(wrong_per_draw, [this](int wrong) { return wrong <= *max_wrong_per_draw; });
}

scfa_optimize_mls::scfa_optimize_mls(const Core& core, std::vector<tmlszh_fa_data> items, const MagicGoal& goal,
                                     QRandomGenerator& random)
    : evaluator_(core), items_(std::move(items)), goal_(goal), random_(random) {}

bool scfa_optimize_mls::step() {
    MagicSelectors selectors;
    for (QString& selector : selectors) selector = scfa_make_gs(RandomForm::selector, random_);
    const auto values = evaluate(selectors, goal_.stretch);
    if (!values) return false;
    latest_ = selectors;
    return (goal_.accept_any || meets_goal(*values)) && result();
}

std::optional<MagicSelectors> scfa_optimize_mls::result() const {
    return latest_ && evaluate(*latest_, {1, evaluator_.prediction_row()}) ? latest_ : std::nullopt;
}

std::optional<scfa_optimize_mls::SelectorValues> scfa_optimize_mls::evaluate(const MagicSelectors& selectors,
                                                                             RecordRange targets) const {
    return unless_failing([&] {
        SelectorValues values;
        for (int i = 0; i < magic_selector_count; ++i)
            values[i] = evaluator_.selector_values(Formula::require(selectors[i]), targets);
        return values;
    });
}

bool scfa_optimize_mls::meets_goal(const SelectorValues& values) {
    const int first = goal_.stretch.first;
    std::vector<int> wrong_per_draw(goal_.stretch.count());
    for (std::size_t index = 0; const tmlszh_fa_data& item : items_) {
        const auto predicted = ranking_at_stretch(index++).pick_values(first, values[item.i_selector]);
        const Verdicts verdicts = evaluator_.judge(item, first, predicted);
        if (!goal_.admits_item(verdicts)) return false;
        verdicts.count_wrong(wrong_per_draw);
    }
    return goal_.admits_scheme(wrong_per_draw) &&
           verdicts_below(wrong_per_draw, int(items_.size())).final_wrong_run() >=
               goal_.min_final_wrong_run.value_or(0);
}

// What lies before the stretch is the same in every round, so it is counted once and copied.
MagicRanking scfa_optimize_mls::ranking_at_stretch(std::size_t item) {
    if (item == rankings_.size())
        rankings_.emplace_back(evaluator_.ranking(items_[item])).advance_to(goal_.stretch.first);
    return rankings_[item];
}

scfa_optimize_gs::scfa_optimize_gs(const Core& core, std::vector<tmlszh_fa_data> items, const MagicGoal& goal,
                                   RandomForm form, QRandomGenerator& random)
    : evaluator_(core),
      items_(std::move(items)),
      goal_(goal),
      form_(form),
      random_(random),
      wrong_per_draw_(goal.stretch.count()) {}

bool scfa_optimize_gs::step() {
    if (accepted_ == items_.size()) return true;
    tmlszh_fa_data& item = items_[accepted_];
    const Formula formula =
        compile_item_formula(random_item_formula(item, form_, random_), "简易公式有误！", "公式有误！");
    const auto values = unless_failing([&] { return evaluator_.values(formula, goal_.stretch); });
    if (!values) return false;
    latest_ = formula;
    const Verdicts verdicts = goal_.accept_any ? Verdicts() : evaluator_.judge(item, goal_.stretch.first, *values);
    if (!(goal_.accept_any || meets_goal(verdicts)) || !latest_always_works()) return false;
    item.str_gs = formula.text();
    verdicts.count_wrong(wrong_per_draw_);
    latest_.reset();
    return ++accepted_ == items_.size();
}

std::vector<tmlszh_fa_data> scfa_optimize_gs::result() const {
    std::vector<tmlszh_fa_data> items = items_;
    if (latest_always_works()) items[accepted_].str_gs = latest_->text();
    return items;
}

bool scfa_optimize_gs::latest_always_works() const {
    return latest_ && unless_failing([this] { return evaluator_.values(*latest_, {1, evaluator_.prediction_row()}); });
}

bool scfa_optimize_gs::meets_goal(const Verdicts& verdicts) const {
    if (!goal_.admits_item(verdicts) || verdicts.final_wrong_run() < goal_.min_final_wrong_run.value_or(0))
        return false;
    std::vector<int> wrong_per_draw = wrong_per_draw_;
    verdicts.count_wrong(wrong_per_draw);
    return goal_.admits_scheme(wrong_per_draw);
}

}  // namespace lumora::plans
