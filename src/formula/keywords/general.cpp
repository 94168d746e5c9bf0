// The keywords that work on their arguments' values at one draw.

#include <cmath>

#include "formula/formula.h"
#include "formula/keywords/shortcuts.h"
#include "formula/keywords/value_classes.h"

namespace lumora {
namespace {

std::int32_t largest(Arguments args, DrawRef at) {
    std::int32_t result = -999'999'999;
    for (const Operand& argument : args) result = std::max(result, argument.value(at));
    return result;
}

std::int32_t smallest(Arguments args, DrawRef at) {
    std::int32_t result = 999'999'999;
    for (const Operand& argument : args) result = std::min(result, argument.value(at));
    return result;
}

/// The value nearest to the mean. Single precision decides some near ties, and stored formulas rely on the outcome.
std::int32_t mid(Arguments args, DrawRef at) {
    checked_range(std::ssize(args), 1, 101);
    const ValueList values(args, at);
    float sum = 0;
    for (const double value : values) sum = float(sum + value);
    const double mean = float(sum / double(args.size()));

    std::int32_t nearest = *values.begin();
    float best = 1e9F;
    for (const std::int32_t value : values) {
        const double distance = std::abs(value - mean);
        if (distance >= best) continue;
        best = float(distance);
        nearest = value;
    }
    return nearest;
}

std::int32_t aver(Arguments args, DrawRef at) {
    return mean_of_sum(sum_of_values(ValueList(args, at)), args.size());
}

std::int32_t choose(Arguments args, DrawRef at) {
    return args[args[0].value(at) != 0 ? 1 : 2].value(at);
}

template <std::int32_t (*function)(std::int32_t)>
std::int32_t of_value(Arguments args, DrawRef at) {
    return function(args[0].value(at));
}

/// The year that a draw number begins with: in two digits if it has more than seven, otherwise in four.
int year_of_draw(DrawRef at) {
    while (!at.record().is_real() && !at.is_first()) at = at.earlier(1);
    int start = at.record().id();
    const bool is_short_year = start > 9'999'999;
    while (start > (is_short_year ? 99 : 9999)) start /= 10;
    return !is_short_year ? start : start + (start <= 50 ? 2000 : 1900);
}

/// The number, from 1, of the group that holds `value` in the year of the draw; 0 for none.
std::int32_t year_group(const YearTable& table, std::int32_t value, DrawRef at) {
    if (table.empty()) return 0;
    const int year = year_of_draw(at);
    auto entry = year < table.front().year ? table.begin() : std::ranges::find(table, year, &property_year::year);
    if (entry == table.end()) --entry;
    const auto& groups = entry->groups;
    const auto group = std::ranges::find_if(groups, [value](const auto& numbers) { return has_value(numbers, value); });
    return group == groups.end() ? 0 : std::int32_t(group - groups.begin()) + 1;
}

/// The five-elements group of x, from 0.
std::int32_t wh(Arguments args, DrawRef at) {
    return year_group(at.history().year_table_wh(), args[0].value(at), at) - 1;
}

/// The zodiac sign of x, from 0.
std::int32_t sx(Arguments args, DrawRef at) {
    return year_group(at.history().year_table_sx(), args[0].value(at), at) - 1;
}

std::int32_t index_in_list(Arguments args, DrawRef at) {
    const std::int32_t x = args[0].value(at);
    for (int position = 1; position < std::ssize(args); ++position) {
        if (args[position].value(at) == x) return position;
    }
    return 0;
}

std::int32_t is_in_list(Arguments args, DrawRef at) {
    return args.size() == 1 || index_in_list(args, at) != 0;
}

std::int32_t round_quotient(Arguments args, DrawRef at) {
    const auto [a, b] = first_values<2>(args, at);
    if (b == 0) throw Error("Floating point division by zero");
    return rounded_quotient(a, b);
}

std::int32_t is_in_range(Arguments args, DrawRef at) {
    const auto [x, low, high] = first_values<3>(args, at);
    return lies_in(x, low, high);
}

/// Tolerance (rc): raises the value of a condition that may fail by 2, the failure that `combine_filter` counts.
std::int32_t rc(Arguments args, DrawRef at) {
    const auto [x, is_tolerant] = first_values<2>(args, at);
    return is_tolerant != 0 ? checked_add(x, 2) : x;
}

/// 0 when the groups, one after another and without backtracking, each take one main number until none is left.
std::int32_t fw_ljfs(Arguments args, DrawRef at) {
    const auto numbers = at.main_numbers();
    std::bitset<max_draw_numbers> taken;
    int group = 0;
    int matched = 0;
    for (const Operand& argument : args) {
        const std::int32_t value = argument.value(at);
        group += value == group_separator;
        for (std::size_t position = 0; position < numbers.size() && group == matched; ++position) {
            if (taken[position] || numbers[position] != value) continue;
            taken[position] = true;
            ++matched;
        }
    }
    return matched != std::ssize(numbers);
}

constexpr Keyword keywords[] = {
    {"max", 1, largest},
    {"min", 1, smallest},
    {"mid", 1, mid},
    {"aver", 1, aver},
    {"abs", 1, of_value<checked_abs>},
    {"if", 3, choose},
    {"dx", 1, of_value<tail_size_class>},
    {"dzx", 1, of_value<tail_band_class>},
    {"jo", 1, of_value<parity_class>},
    {"zh", 1, of_value<prime_class>},
    {"yy", 1, of_value<yin_class>},
    {"wh", 1, wh},
    {"sx", 1, sx},
    {"in", 1, is_in_list, Reach::here, by_first_argument},
    {"index", 1, index_in_list, Reach::here, by_first_argument},
    {"round", 2, round_quotient},
    {"range", 3, is_in_range},
    {"rc", 2, rc},
    {"fw_ljfs", 1, fw_ljfs},
};

}  // namespace

std::span<const Keyword> general_keywords() {
    return keywords;
}

}  // namespace lumora
