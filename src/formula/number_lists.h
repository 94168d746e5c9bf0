#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace lumora {

inline constexpr int max_number_list_size = 2001;

/// The numbers of a typed list in ascending order, repeats kept. Whatever is no digit separates them, and a "-" between
/// two stands for all that lie between: "9-12 3" is 3, 9, 10, 11, 12. Too many or too large numbers throw.
std::vector<std::int32_t> parse_number_list(const QString& text);

enum class FrequencyOrder { ascending = 1, descending = 2 };

/// The distinct values by how often they occur, the smaller first among equals. One outside 0..999 throws.
std::vector<std::int32_t> order_values_by_frequency(std::span<const std::int32_t> values, FrequencyOrder order);

/// Visits every ordering of the numbers, equal ones not merged: abc, acb, bac, bca, cba, cab.
void enumerate_permutations(std::span<const std::int32_t> numbers,
                            const std::function<void(std::span<const std::int32_t>)>& visit);

/// Filled in front with "0" or blanks, and cut to its last `width` characters.
QString pad_number(std::int32_t number, int width, bool with_blanks = false);

}  // namespace lumora
