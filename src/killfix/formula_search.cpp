#include "killfix/formula_search.h"

#include <utility>

#include "formula/catalogue.h"
#include "formula/quick_formula.h"
#include "platform/error.h"

namespace lumora::killfix {
namespace {

const SearchScope& checked(const SearchScope& scope) {
    if (scope.first > scope.last) throw Error("搜索范围的起始期不能晚于结束期。");
    if (scope.values.size() == 0) throw Error("取值最小值不能大于最大值");
    if (!std::in_range<std::int32_t>(scope.values.size())) throw_range_error();
    if (scope.accuracy.within({0, 100}).size() == 0) throw Error("目标准确率的范围有误。");
    return scope;
}

}  // namespace

CandidateTrial::CandidateTrial(const Core& core, const SearchScope& scope)
    : scope(checked(scope)),
      judging(scope.subject, History(core, core.working_set.real_draws()), scope.first, scope.last),
      candidate_{.range = scope.values},
      earlier_values_(std::size_t(scope.depth) * judging.draw_count()),
      misses_(judging.draw_count()) {}

void CandidateTrial::set_earlier_values(const std::function<std::vector<std::int32_t>(int)>& series) {
    for (int back = 1; back <= scope.depth; ++back) {
        const std::vector<std::int32_t> values = series(back);
        for (std::size_t index = 0; index < values.size(); ++index)
            earlier_values_[index * scope.depth + back - 1] = values[index];
    }
}

const WeightedSum& CandidateTrial::next_candidate(Random& random) {
    candidate_.randomise(scope.depth, random);
    return candidate_;
}

std::optional<std::int32_t> CandidateTrial::value(int index) const {
    return candidate_.value(std::span(earlier_values_).subspan(std::size_t(index) * scope.depth, scope.depth));
}

bool CandidateTrial::passes(const std::function<std::optional<std::int32_t>(int)>& result,
                            std::optional<int> max_miss_run) {
    const std::int64_t draws = judging.draw_count();
    miss_count_ = 0;
    miss_run_ = {};
    for (int index = 0; index < draws; ++index) {
        const auto given = result(index);
        if (!given) return false;
        misses_[index] = !judging.is_right(index, *given);
        miss_count_ += misses_[index];
        miss_run_.count(misses_[index]);
        if (max_miss_run && miss_run_.longest > *max_miss_run) return false;
        if ((draws - miss_count_) * 100 < scope.accuracy.min * draws) return false;
    }
    return (draws - miss_count_) * 100 <= scope.accuracy.max * draws;
}

double CandidateTrial::accuracy() const {
    return (judging.draw_count() - miss_count_) * 100.0 / judging.draw_count();
}

FormulaSearch::FormulaSearch(const Core& core, const SearchScope& scope)
    : trial_(core, scope),
      core_(core),
      draws_(core.working_set.real_draws().begin(), core.working_set.real_draws().end()) {
    // Candidates differ only in their numbers, so one speaks for all.
    const tgs sample(WeightedSum{std::vector<int>(scope.depth), 0, scope.values}.quick_text(scope.indicator));
    if (!sample.ok()) throw Error("公式有误:" + sample.error_text());

    const History history(core, draws_);
    const IndicatorEvaluator indicator = indicator_evaluator(scope.indicator);
    trial_.set_earlier_values([&](int back) {
        std::vector<std::int32_t> values;
        for (int number = scope.first - back; number <= scope.last - back; ++number) {
            values.push_back(number >= 1 ? indicator(history.at(number)) : 0);
        }
        return values;
    });
}

std::optional<FormulaSearch::Found> FormulaSearch::try_candidate(Random& random, bool accelerated,
                                                                 std::optional<int> max_miss_run) {
    const WeightedSum& candidate = trial_.next_candidate(random);
    const SearchScope& scope = trial_.scope;
    if (accelerated) {
        if (!trial_.passes([this](int index) { return trial_.value(index); }, max_miss_run)) return std::nullopt;
    } else {
        const History history(core_, draws_);
        const tgs formula(candidate.quick_text(scope.indicator));
        if (!trial_.passes([&](int index) { return formula.evaluate(history.at(scope.first + index)); }, max_miss_run))
            return std::nullopt;
    }
    return Found{candidate.quick_text(scope.indicator), trial_.accuracy(), trial_.longest_miss_run()};
}

SchemeOptimiser::SchemeOptimiser(const Core& core, const SearchScope& scope, const OptimiserLimits& limits,
                                 int slot_count)
    : trial_(core, scope), limits_(limits), slot_count_(slot_count), misses_per_draw_(trial_.judging.draw_count()) {
    const History history(core, core.working_set.real_draws());
    trial_.set_earlier_values([&](int back) {
        const QString term = "ref(" + scope.indicator + ',' + QString::number(back) + ')';
        const FormulaResults compiled(term, history, scope.first, scope.last);
        if (compiled.last_failure) throw Error("指标有误");
        const FormulaResults quick("[q]" + term, history, scope.first, scope.last);
        if (quick.last_failure || quick.values != compiled.values) suits_quick_evaluator_ = false;
        return compiled.values;
    });
}

void SchemeOptimiser::require_quick_support() const {
    if (!suits_quick_evaluator_) throw Error("精简算法不支持所选指标，请取消精简算法或另选指标。");
}

bool SchemeOptimiser::try_candidate(Random& random) {
    const WeightedSum& candidate = trial_.next_candidate(random);
    const auto value_in_range = [this](int index) {
        const auto value = trial_.value(index);
        return value && trial_.scope.values.contains(*value) ? value : std::nullopt;
    };
    if (!trial_.passes(value_in_range, limits_.formula_miss_run) || !keeps_scheme_limits()) return false;
    std::ranges::transform(misses_per_draw_, trial_.misses(), misses_per_draw_.begin(), std::plus());
    results_ << candidate.text(trial_.scope.indicator);
    longest_miss_run_ = std::max(longest_miss_run_, trial_.longest_miss_run());
    return true;
}

int SchemeOptimiser::reach(const std::optional<SchemeLimit>& limit) const {
    return limit && results_.size() < limit->formulas ? std::min(limit->formulas, slot_count_) : 0;
}

bool SchemeOptimiser::keeps_scheme_limits() const {
    if (reach(limits_.last_miss_run) && trial_.last_miss_run() < limits_.last_miss_run->bound) return false;
    if (reach(limits_.misses_per_draw)) {
        for (std::size_t index = 0; index < misses_per_draw_.size(); ++index) {
            if (misses_per_draw_[index] + trial_.misses()[index] > limits_.misses_per_draw->bound) return false;
        }
    }
    const int formulas = reach(limits_.scheme_miss_run);
    if (formulas == 0) return true;
    if (!trial_.judging.is_banker()) return lacking_hits(true) == 0;
    // Every further banker can only shorten the runs, so each must do its share and the last one the rest.
    const std::int64_t slots_left = formulas - results_.size();
    return lacking_hits(true) * slots_left <= lacking_hits(false) * (slots_left - 1);
}

int SchemeOptimiser::lacking_hits(bool with_candidate) const {
    const int formulas = int(results_.size()) + with_candidate;
    int lacking = 0;
    int run = 0;
    for (std::size_t index = 0; index < misses_per_draw_.size(); ++index) {
        const int misses = misses_per_draw_[index] + (with_candidate ? trial_.misses()[index] : 0);
        const bool missed = trial_.judging.is_banker() ? misses == formulas : misses > 0;
        run = missed ? run + 1 : 0;
        if (run > limits_.scheme_miss_run->bound) {
            ++lacking;
            run = 0;
        }
    }
    return lacking;
}

}  // namespace lumora::killfix
