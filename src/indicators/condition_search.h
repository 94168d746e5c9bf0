#pragma once

#include <QStringList>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "formula/draw_ref.h"
#include "indicators/collection.h"
#include "indicators/conditions.h"
#include "indicators/value_criteria.h"

// The search for conditions: which values an indicator's own history leaves open for the next draw.
namespace lumora {

/// A feature (tx) of an indicator. In its patterns {F} is the formula, {P} the formula as an operand, and {N} the
/// divisor that the user chose.
struct SearchFeature {
    const char* name;  ///< of its check box
    const char* title;
    const char* formula;

    IndicatorEntry apply(const IndicatorEntry& source, int divisor) const;
};

std::span<const SearchFeature> search_features();

/// 遗传极限: when the run of one value that ends the series has reached that value's longest earlier run, the other
/// values of the series. Otherwise none.
std::vector<std::int32_t> values_after_longest_run(std::span<const std::int32_t> series);

/// 序列: the values that followed the longest end of the series that occurred before, its length within `lengths`.
std::vector<std::int32_t> values_after_sequence(std::span<const std::int32_t> series, Between<int> lengths);

struct SearchOptions {
    /// The series to examine: each indicator under each feature.
    std::vector<IndicatorEntry> subjects;
    bool longest_run = true;
    std::optional<Between<int>> sequence_lengths;
    bool tolerant = false;
};

struct SearchResult {
    std::vector<tselfzbnode> conditions;
    /// The captions of the subjects that do not compile or cannot be evaluated.
    QStringList faulty;
};

/// Told often how many subjects are done. It answers false to stop the work, whose result is then incomplete.
using SearchProgress = std::function<bool(int done)>;

/// Searches the real draws among the record numbers `records`.
SearchResult search_for_conditions(const History& history, Between<int> records, const SearchOptions& options,
                                   const SearchProgress& progress);

struct Tally {
    int right = 0;
    int wrong = 0;

    /// "一共5个条件,其中错误的条件2个,正确的条件3个"
    QString text() const;
    bool operator==(const Tally&) const = default;
};

/// How a search is tried on the past: it is repeated up to each of some draws, and checked against the draw after.
struct Trial {
    Between<int> ends;  ///< record numbers of those draws
    int start = 1;      ///< where each search starts
    /// When set, each search covers this many draws instead.
    std::optional<int> window;
    /// When set, a series counts only if no value's share exceeds the even share by more percentage points.
    std::optional<int> share_limit;
};

struct TrialResult {
    /// One for each end that a real draw follows.
    std::vector<Tally> tallies;
    QStringList faulty;
};

TrialResult try_search_on_history(const History& history, const Trial& trial, const SearchOptions& options,
                                  const SearchProgress& progress);

}  // namespace lumora
