#pragma once

#include <cstdint>
#include <span>
#include <vector>

// Bets of digit games, held as one decimal number. `digits` is their width with leading zeros: at most 8.
namespace lumora {

/// (312, 3) gives 123, and (90, 3) gives 9.
std::int32_t sort_digits_ascending(std::int32_t number, int digits);

/// Whether the two digits of `pair` (0..99) stand at two different positions of the number.
bool number_contains_digit_pair(int pair, std::int32_t number, int digits);

/// The numbers whose digits never fall from left to right, ascending.
std::vector<std::int32_t> sorted_digit_numbers(int digits);

/// Replaces each value by the entry of `sorted_digit_numbers` with that index, counted from 0; a value that is no index
/// throws. Only as many values are replaced as there are entries.
void map_to_sorted_digit_numbers(std::span<std::int32_t> values, int digits);

/// Three-digit numbers, each table ascending.
struct DigitOrderTables {
    std::vector<std::int32_t> with_pair;    ///< 组三: 90 like 112 and 122
    std::vector<std::int32_t> rising;       ///< 组六: 120 like 123
    std::vector<std::int32_t> non_falling;  ///< 组选: 220
};

const DigitOrderTables& digit_order_tables();

}  // namespace lumora
