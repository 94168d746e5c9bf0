// Trying random weighted sums against past draws. A search holds copies of all that it reads, so the draws may change
// while it runs.
#pragma once

#include <QStringList>

#include "core/streak.h"
#include "killfix/judging.h"
#include "killfix/random_formula.h"

namespace lumora::killfix {

inline constexpr int max_look_back = 200;

struct SearchScope {
    Subject subject;
    ValueRange values;
    ValueRange accuracy{0, 100};  ///< in percent
    QString indicator;            ///< what the candidates are made of
    int depth = 6;                ///< how many draws they look back
    /// Record numbers of real draws.
    int first = 0;
    int last = 0;
};

/// Judges candidates over the draws of a scope.
class CandidateTrial {
public:
    /// Throws for a scope without draws or values.
    CandidateTrial(const Core& core, const SearchScope& scope);

    /// Sets the indicator's values that the candidates weigh, asking `series` for those so many draws back.
    void set_earlier_values(const std::function<std::vector<std::int32_t>(int back)>& series);

    /// Draws a new candidate.
    const WeightedSum& next_candidate(Random& random);
    /// The candidate's value at a draw, counted from 0.
    std::optional<std::int32_t> value(int index) const;

    /// Whether the results meet the accuracy target and have no longer run of misses than allowed. Gives up as soon as
    /// they cannot, or one is missing; what follows describes the results only after a success.
    bool passes(const std::function<std::optional<std::int32_t>(int index)>& result, std::optional<int> max_miss_run);

    /// 1 for each draw that was missed.
    const std::vector<int>& misses() const { return misses_; }
    double accuracy() const;
    int longest_miss_run() const { return miss_run_.longest; }
    int last_miss_run() const { return miss_run_.current; }

    const SearchScope scope;
    const Judging judging;

private:
    WeightedSum candidate_;
    std::vector<std::int32_t> earlier_values_;  ///< `depth` for each draw
    std::vector<int> misses_;
    int miss_count_ = 0;
    Streak miss_run_;
};

/// 公式搜索: looks for one quick formula over a key of the catalogue.
class FormulaSearch {
public:
    struct Found {
        QString formula;  ///< without the marker "[q]"
        double accuracy = 0;
        int longest_miss_run = 0;
    };

    /// Throws for a key that the quick evaluator cannot read.
    FormulaSearch(const Core& core, const SearchScope& scope);

    /// Tries one candidate: `accelerated`, it is summed directly, else its text is evaluated.
    std::optional<Found> try_candidate(Random& random, bool accelerated, std::optional<int> max_miss_run);

private:
    CandidateTrial trial_;
    const Core& core_;
    std::vector<draw_record> draws_;
};

/// A bound that holds for the first formulas of a scheme.
struct SchemeLimit {
    int bound = 0;
    int formulas = 0;
};

struct OptimiserLimits {
    /// Each of the first formulas has missed at least so many of the latest draws.
    std::optional<SchemeLimit> last_miss_run;
    std::optional<int> formula_miss_run;
    /// The first formulas miss a draw together when one kill is wrong, or when no banker is right.
    std::optional<SchemeLimit> scheme_miss_run;
    std::optional<SchemeLimit> misses_per_draw;
};

/// 优化方案: fills the slots of a scheme, one after another, with candidates that keep all limits.
class SchemeOptimiser {
public:
    /// Throws for an indicator that fails at one of the draws.
    SchemeOptimiser(const Core& core, const SearchScope& scope, const OptimiserLimits& limits, int slot_count);

    /// True when the candidate took the next slot.
    bool try_candidate(Random& random);
    bool is_complete() const { return results_.size() >= slot_count_; }
    const QStringList& results() const { return results_; }
    /// Of any one of the results.
    int longest_miss_run() const { return longest_miss_run_; }

    /// Throws unless the quick evaluator reads the indicator as the compiler does.
    void require_quick_support() const;

private:
    /// How many of the first formulas a limit holds for; 0 when the next slot is not among them.
    int reach(const std::optional<SchemeLimit>& limit) const;
    bool keeps_scheme_limits() const;
    /// How many more draws the scheme would have to get right for its miss runs to be short enough.
    int lacking_hits(bool with_candidate) const;

    CandidateTrial trial_;
    OptimiserLimits limits_;
    int slot_count_;
    bool suits_quick_evaluator_ = true;
    QStringList results_;
    int longest_miss_run_ = 0;
    std::vector<int> misses_per_draw_;
};

}  // namespace lumora::killfix
