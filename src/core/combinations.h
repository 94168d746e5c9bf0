#pragma once

#include <cstdint>
#include <numeric>
#include <span>
#include <vector>

// The table of all combinations of `size` numbers out of low..high, in ascending lexicographic order with rows counted
// from 1. The table is never stored: its rows are computed.
namespace lumora {

/// How many ways there are to choose `size` of `count` numbers. Throws when that overflows.
std::int64_t countcombos(int count, int size);

/// Steps an ascending combination of numbers up to `high` to the next one; false after the last.
bool next_combination(std::span<std::int32_t> numbers, int high);

/// Calls `visit(std::span<const std::int32_t>)` with every row.
template <typename Visit>
void enumcombos(int low, int high, int size, Visit visit) {
    if (size > high - low + 1) return;
    std::vector<std::int32_t> numbers(size);
    std::iota(numbers.begin(), numbers.end(), low);
    do {
        visit(std::span<const std::int32_t>(numbers));
    } while (next_combination(numbers, high));
}

/// The row that holds `numbers`; 0 unless they ascend strictly within low..high.
std::int64_t findcombo(std::span<const std::int32_t> numbers, int low, int high);

/// The numbers of a row; a row outside the table throws the range error.
std::vector<std::int32_t> combination_at(std::int64_t row, int low, int high, int size);

}  // namespace lumora
