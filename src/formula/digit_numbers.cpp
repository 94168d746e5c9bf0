#include "formula/digit_numbers.h"

#include <algorithm>
#include <array>

#include "core/game.h"
#include "formula/checked.h"

namespace lumora {
namespace {

/// How often each digit occurs.
std::array<int, 10> digit_counts(std::int32_t number, int digits) {
    checked_range(digits, 0, max_positions);
    if (number < 0) throw_range_error();
    std::array<int, 10> counts{};
    for (int i = 0; i < digits; ++i, number /= 10) ++counts[number % 10];
    return counts;
}

DigitOrderTables build_digit_order_tables() {
    DigitOrderTables tables;
    tables.non_falling = sorted_digit_numbers(3);
    for (const std::int32_t number : tables.non_falling) {
        const int repeats = std::ranges::max(digit_counts(number, 3));
        if (repeats == 1) tables.rising.push_back(number);
        if (repeats == 2) tables.with_pair.push_back(number);
    }
    return tables;
}

}  // namespace

std::int32_t sort_digits_ascending(std::int32_t number, int digits) {
    const auto counts = digit_counts(number, digits);
    std::int32_t sorted = 0;
    for (int digit = 0; digit <= 9; ++digit) {
        for (int i = 0; i < counts[digit]; ++i) sorted = sorted * 10 + digit;
    }
    return sorted;
}

bool number_contains_digit_pair(int pair, std::int32_t number, int digits) {
    checked_range(pair, 0, 99);
    auto counts = digit_counts(number, digits);
    return counts[pair / 10]-- > 0 && counts[pair % 10] > 0;
}

std::vector<std::int32_t> sorted_digit_numbers(int digits) {
    checked_range(digits, 0, max_positions);
    std::vector<std::int32_t> numbers{0};
    for (int i = 0; i < digits; ++i) {
        std::vector<std::int32_t> longer;
        for (const std::int32_t number : numbers) {
            for (int digit = number % 10; digit <= 9; ++digit) longer.push_back(number * 10 + digit);
        }
        numbers = std::move(longer);
    }
    return numbers;
}

void map_to_sorted_digit_numbers(std::span<std::int32_t> values, int digits) {
    const auto numbers = sorted_digit_numbers(digits);
    for (std::int32_t& value : values.first(std::min(values.size(), numbers.size()))) {
        value = numbers[checked_range(value, 0, int(numbers.size()) - 1)];
    }
}

const DigitOrderTables& digit_order_tables() {
    static const DigitOrderTables tables = build_digit_order_tables();
    return tables;
}

}  // namespace lumora
