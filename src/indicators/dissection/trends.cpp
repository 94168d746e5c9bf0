#include "indicators/dissection/trends.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/arithmetic.h"

namespace lumora {
namespace {

std::int64_t sum_of(std::span<const std::int32_t> values) {
    return std::accumulate(values.begin(), values.end(), std::int64_t(0));
}

std::int64_t mean_amplitude(std::span<const std::int32_t> values) {
    std::int64_t sum = 0;
    for (std::size_t index = 1; index < values.size(); ++index) {
        sum += std::abs(std::int64_t(values[index]) - values[index - 1]);
    }
    return values.size() < 2 ? 0 : quotient_half_even(sum, std::ssize(values) - 1);
}

}  // namespace

std::int64_t moving_average(std::span<const std::int32_t> values, int index, int length) {
    const std::int64_t sum = sum_of(values.first(index + 1).last(std::min(length, index + 1)));
    return quotient_half_even(quotient_half_even(100 * sum, length), 10);
}

QString tenths_text(std::int64_t tenths) {
    return QString::number(double(tenths) / 10, 'f', 1);
}

int DistributionRows::distribution_row_of(std::int32_t value) const {
    const auto row = std::ranges::find(distribution_order, value);
    return int(row - distribution_order.begin()) + (row != distribution_order.end());
}

DistributionRows build_distribution_order(std::int32_t lowest, std::int32_t highest, int step) {
    DistributionRows rows;
    for (int residue = 0; residue < step; ++residue) {
        for (std::int64_t value = std::int64_t(lowest) + residue; value <= highest; value += step) {
            const bool starts_group = rows.distribution_order.empty() || value < rows.distribution_order.back();
            if (starts_group) rows.distribution_group_sizes.push_back(0);
            ++rows.distribution_group_sizes.back();
            rows.distribution_order.push_back(std::int32_t(value));
        }
    }
    return rows;
}

std::int64_t segment_statistic(std::span<const std::int32_t> values, SegmentStatistic statistic) {
    switch (statistic) {
        case SegmentStatistic::sum: return sum_of(values);
        case SegmentStatistic::mean: return quotient_half_even(sum_of(values), std::ssize(values));
        case SegmentStatistic::maximum: return std::ranges::max(values);
        case SegmentStatistic::minimum: return std::ranges::min(values);
        case SegmentStatistic::mean_amplitude: return mean_amplitude(values);
        case SegmentStatistic::repeats: break;
    }
    return std::ranges::count_if(values, [&](std::int32_t value) { return std::ranges::count(values, value) > 1; });
}

std::vector<DrawSegment> cut_segments(std::span<const std::int32_t> values, int length, int offset,
                                      SegmentStatistic statistic) {
    const int latest_length = (length - offset) % length;
    std::vector<DrawSegment> segments;
    for (int end = int(values.size()); end > 0; end = segments.back().draws.first) {
        const DrawSpan draws = DrawSpan::latest(segments.empty() && latest_length > 0 ? latest_length : length, end);
        segments.push_back({draws, segment_statistic(values.subspan(draws.first, draws.count), statistic)});
    }
    std::ranges::reverse(segments);
    return segments;
}

}  // namespace lumora
