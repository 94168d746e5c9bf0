#pragma once

#include <array>
#include <cstdint>

// Measures of three values a, b, c. A sum or difference beyond 32 bits throws.
namespace lumora {

using Triple = std::array<std::int32_t, 3>;

/// ||a - b| - |b - c||
std::int32_t triple_gap_difference(const Triple& values);
/// a + 2b + 3c
std::int32_t triple_weighted_sum(const Triple& values);
/// How many different distances lie between them: 1, 2 or 3.
std::int32_t triple_gap_pattern(const Triple& values);
std::int32_t triple_span(const Triple& values);
/// The largest of a - c + 9, |a - b| and |b - c|.
std::int32_t triple_gap_measure(const Triple& values);
/// Truncated toward zero.
std::int32_t triple_mean(const Triple& values);
std::int32_t triple_max(const Triple& values);
std::int32_t triple_min(const Triple& values);
/// The later of two that are equally near.
std::int32_t triple_nearest_mean(const Triple& values);
std::int32_t triple_sum(const Triple& values);
std::int32_t triple_sum_tail(const Triple& values);

/// sum / count rounded to one decimal, halves to even.
float mean_to_one_decimal(std::int32_t sum, int count);

}  // namespace lumora
