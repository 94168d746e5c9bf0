#pragma once

#include "platform/error.h"

namespace lumora {

inline constexpr int max_total_tolerance = 100;

/// 总容错: how many tolerant conditions a candidate may fail.
struct TotalTolerance {
    bool limited = false;  ///< without it, no condition may fail
    int from = 0;
    int to = 3;

    /// Refuses a range that no count could meet, before a run applies it.
    void check() const {
        if (limited && from > to) throw Error("取值最小值不能大于最大值");
    }
    int fewest_faults() const { return limited ? from : 0; }
    int most_faults() const { return limited ? to : 0; }
    bool operator==(const TotalTolerance&) const = default;
};

/// The tolerance rule over one candidate's verdicts.
///
///     FaultCount faults(tolerance);
///     for (const auto& condition : conditions) {
///         if (!holds(condition) && !faults.forgive(condition.tolerant)) return false;
///     }
///     return faults.is_enough();
class FaultCount {
public:
    explicit FaultCount(const TotalTolerance& tolerance) : tolerance_(tolerance) {}

    /// Counts a failed condition; false when that rejects the candidate.
    bool forgive(bool tolerant) { return tolerant && ++faults_ <= tolerance_.most_faults(); }
    /// After the last condition: whether the count lies in the range.
    bool is_enough() const { return faults_ >= tolerance_.fewest_faults() && faults_ <= tolerance_.most_faults(); }

private:
    const TotalTolerance& tolerance_;
    int faults_ = 0;
};

}  // namespace lumora
