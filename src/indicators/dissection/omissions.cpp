#include "indicators/dissection/omissions.h"

#include <algorithm>

#include "formula/number_properties.h"
#include "indicators/dissection/value_split.h"
#include "platform/arithmetic.h"

namespace lumora {
namespace {

GapStats stats_of(const std::vector<int>& hit_rows, int row_count) {
    if (hit_rows.empty()) return {.largest = row_count, .current = row_count};
    GapStats stats{.hits = int(hit_rows.size())};
    int absent_since = 0;
    for (const int row : hit_rows) {
        stats.previous = row - std::exchange(absent_since, row + 1);
        stats.largest = std::max(stats.largest, stats.previous);
    }
    stats.mean = (absent_since - stats.hits) / stats.hits;
    stats.current = row_count - absent_since;
    return stats;
}

}  // namespace

std::vector<ValueGap> calc_value_gaps(std::span<const std::int32_t> values, std::int32_t value) {
    const int count = int(values.size());
    std::vector<ValueGap> gaps;
    int absent_since = 0;
    for (int index = 0; index < count; ++index) {
        if (values[index] == value) gaps.push_back({index, index - std::exchange(absent_since, index + 1)});
    }
    if (absent_since < count) gaps.push_back({count - 1, count - absent_since});
    return gaps;
}

int GapColumn::omission_at(int row) const {
    const auto later = std::ranges::upper_bound(hit_rows, row);
    return later == hit_rows.begin() ? row + 1 : row - *std::prev(later);
}

std::vector<GapColumn> calc_gap_stats(const Dissection& dissection, DrawSpan span, int order, int partitions) {
    std::vector<GapColumn> columns(dissection.range_size());
    const auto values = dissection.values_in(span);
    for (int row = 0; row < span.count; ++row) {
        if (values[row] < dissection.value_min || values[row] > dissection.value_max) continue;
        columns[values[row] - dissection.value_min].hit_rows.push_back(row);
    }
    const ValueSplit shades = order == 0 ? ValueSplit::zones(partitions, dissection) : ValueSplit::primality();
    for (int index = 0; index < std::ssize(columns); ++index) {
        GapColumn& column = columns[index];
        column.value = dissection.value_min + index;
        column.shade = order < 2 ? shades.class_of(column.value).value_or(0) : floor_mod(column.value, order);
        column.gap_stats = stats_of(column.hit_rows, span.count);
    }
    std::ranges::stable_sort(columns, {}, &GapColumn::shade);
    return columns;
}

bool passes(GapFilter filter, std::int32_t value) {
    switch (filter) {
        case GapFilter::all: return true;
        case GapFilter::odd: return value % 2 != 0;
        case GapFilter::even: return value % 2 == 0;
        case GapFilter::prime: return is_prime(value);
        case GapFilter::composite: return !is_prime(value);
        default: return floor_mod(value, 3) == int(filter) - int(GapFilter::remainder_0);
    }
}

}  // namespace lumora
