#include "formula/triples.h"

#include <algorithm>
#include <cmath>

#include "formula/checked.h"

namespace lumora {

std::int32_t triple_gap_difference(const Triple& values) {
    const auto [a, b, c] = values;
    return checked_distance(checked_distance(a, b), checked_distance(b, c));
}

std::int32_t triple_weighted_sum(const Triple& values) {
    const auto [a, b, c] = values;
    return checked_add(checked_add(a, checked_mul(2, b)), checked_mul(3, c));
}

std::int32_t triple_gap_pattern(const Triple& values) {
    const auto [a, b, c] = values;
    const std::int32_t ab = checked_distance(a, b);
    const std::int32_t bc = checked_distance(b, c);
    const std::int32_t ac = checked_distance(a, c);
    return 1 + (bc != ab) + (ac != ab && ac != bc);
}

std::int32_t triple_span(const Triple& values) {
    return checked_sub(triple_max(values), triple_min(values));
}

std::int32_t triple_gap_measure(const Triple& values) {
    const auto [a, b, c] = values;
    return std::max({checked_add(checked_sub(a, c), 9), checked_distance(a, b), checked_distance(b, c)});
}

std::int32_t triple_mean(const Triple& values) {
    return triple_sum(values) / 3;
}

std::int32_t triple_max(const Triple& values) {
    return std::ranges::max(values);
}

std::int32_t triple_min(const Triple& values) {
    return std::ranges::min(values);
}

std::int32_t triple_nearest_mean(const Triple& values) {
    const double mean = mean_to_one_decimal(triple_sum(values), 3);
    const auto distance = [&](std::int32_t value) { return float(std::abs(value - mean)); };
    const auto [a, b, c] = values;
    if (distance(a) < distance(b) && distance(a) < distance(c)) return a;
    return distance(b) < distance(c) ? b : c;
}

std::int32_t triple_sum(const Triple& values) {
    return checked_add(checked_add(values[0], values[1]), values[2]);
}

std::int32_t triple_sum_tail(const Triple& values) {
    return triple_sum(values) % 10;
}

float mean_to_one_decimal(std::int32_t sum, int count) {
    return float(std::nearbyint(10.0 * sum / count) / 10);
}

}  // namespace lumora
