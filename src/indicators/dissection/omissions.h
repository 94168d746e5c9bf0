#pragma once

#include "indicators/dissection/dissection.h"

// Omissions: for how many draws a value stayed away.
namespace lumora {

/// An occurrence of a value, or the last draw when the value is missing there.
struct ValueGap {
    int index = 0;
    int omission = 0;

    bool operator==(const ValueGap&) const = default;
};

/// Every occurrence of `value` with the omission before it, then the current omission unless the last draw has it.
std::vector<ValueGap> calc_value_gaps(std::span<const std::int32_t> values, std::int32_t value);

/// What the omission table says of one value.
struct GapStats {
    int hits = 0;
    int largest = 0;  ///< before a hit; all the rows for a value never hit
    int mean = 0;
    int previous = 0;  ///< before the last hit
    int current = 0;

    bool operator==(const GapStats&) const = default;
};

/// One value of the omission table.
struct GapColumn {
    std::int32_t value = 0;
    int shade = 0;  ///< its class or partition, from 0
    std::vector<int> hit_rows;
    GapStats gap_stats;

    /// The rows since the last hit, this one included; 0 at a hit.
    int omission_at(int row) const;
};

inline constexpr int max_gap_columns = 200;

/// The columns for the rows `span`, in one pass. `order` is 0 for ascending values in `partitions` shades, 1 for primes
/// before composites, and from 2 on the divisor by whose remainders they are grouped. The range must not hold more
/// than `max_gap_columns` values.
std::vector<GapColumn> calc_gap_stats(const Dissection& dissection, DrawSpan span, int order, int partitions);

/// Which columns of the omission table show their cells.
enum class GapFilter { all, odd, even, prime, composite, remainder_0, remainder_1, remainder_2 };

bool passes(GapFilter filter, std::int32_t value);

}  // namespace lumora
