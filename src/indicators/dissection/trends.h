#pragma once

#include "indicators/dissection/dissection.h"

// The figures behind the trend pictures.
namespace lumora {

/// The mean of the `length` values that end at `index`, in tenths. Draws before the first count as 0.
std::int64_t moving_average(std::span<const std::int32_t> values, int index, int length);

/// "12.5"
QString tenths_text(std::int64_t tenths);

/// The rows of the data distribution from the bottom up: a range of values, grouped by their remainders.
struct DistributionRows {
    static constexpr int most = 100;

    std::vector<std::int32_t> distribution_order;
    std::vector<int> distribution_group_sizes;

    /// From 1; the top row for a value that has none.
    int distribution_row_of(std::int32_t value) const;
};

DistributionRows build_distribution_order(std::int32_t lowest, std::int32_t highest, int step);

enum class SegmentStatistic { sum, mean, maximum, minimum, mean_amplitude, repeats };

/// `values` must not be empty.
std::int64_t segment_statistic(std::span<const std::int32_t> values, SegmentStatistic statistic);

struct DrawSegment {
    DrawSpan draws;
    std::int64_t statistic = 0;
};

/// Cuts the values, from the latest backwards, into segments of `length` draws; `offset` shortens the latest segment.
/// The oldest comes first.
std::vector<DrawSegment> cut_segments(std::span<const std::int32_t> values, int length, int offset,
                                      SegmentStatistic statistic);

}  // namespace lumora
