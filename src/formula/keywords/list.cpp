// The `combine` keywords that reduce the present values of a list of formulas to one number.

#include "formula/formula.h"
#include "formula/keywords/keyword.h"
#include "formula/keywords/value_classes.h"
#include "platform/text.h"

namespace lumora {
namespace {

/// Adds up a small share for each value.
template <typename Share>
std::int32_t add_for_each(ValueSpan values, Share share) {
    std::int32_t count = 0;
    for (const std::int32_t value : values) count += share(value);
    return count;
}

std::int32_t count_remainder(ValueSpan values, std::int32_t divisor, std::int32_t remainder) {
    return add_for_each(values, [=](std::int32_t value) { return value % divisor == remainder; });
}

std::int32_t count_tails_between(ValueSpan values, std::int32_t low, std::int32_t high) {
    return add_for_each(values, [=](std::int32_t value) { return lies_in(value % 10, low, high); });
}

std::int32_t count_distinct_tails(ValueSpan values) {
    std::int32_t seen = 0;
    return add_for_each(values, [&](std::int32_t value) {
        const std::int32_t before = seen;
        return (seen |= 1 << tallied_digit(value)) != before;
    });
}

ValueMarks marks_of(ValueSpan values) {
    ValueMarks marks;
    for (const std::int32_t value : values) marks.set(tallied(value));
    return marks;
}

std::int32_t count_distinct(ValueSpan values) {
    ValueMarks seen;
    return add_for_each(values, [&](std::int32_t value) {
        const bool is_new = !seen[tallied(value)];
        seen[value] = true;
        return is_new;
    });
}

std::int32_t count_marked(ValueSpan values, const ValueMarks& marks) {
    return add_for_each(values, [&](std::int32_t value) { return marks[tallied(value)]; });
}

std::int32_t largest_from(std::int32_t start, ValueSpan values) {
    for (const std::int32_t value : values) start = std::max(start, value);
    return start;
}

std::int32_t smallest_from(std::int32_t start, ValueSpan values) {
    for (const std::int32_t value : values) start = std::min(start, value);
    return start;
}

/// Overwrites the values with the distances between neighbours, and gives those.
ValueSpan turn_into_gaps(std::span<std::int32_t> values) {
    if (values.empty()) return {};
    for (std::size_t i = 1; i < values.size(); ++i) values[i - 1] = checked_distance(values[i], values[i - 1]);
    return values.first(values.size() - 1);
}

std::int32_t count_unchanged(ValueSpan values, Arguments list, DrawRef previous) {
    std::int32_t count = 0;
    for (std::size_t i = 0; i < values.size(); ++i) count += values[i] == list[i].value(previous);
    return count;
}

/// One of thirty features of the list, chosen by the last argument.
std::int32_t combine(Arguments args, DrawRef at) {
    ValueList list(args.first(args.size() - 1), at);
    const auto [feature] = take_parameters<1>(args, at);
    switch (feature) {
        case 0: return count_remainder(list, 2, 1);
        case 1: return add_for_each(list, is_prime);
        case 2: return mean_of_sum(sum_of_values(list), args.size());
        case 3: return count_distinct_tails(list);
        case 4: return count_distinct(list);
        case 5: return count_marked(list, marks_of(ValueList(args, at.earlier(1))));
        case 6: return count_unchanged(list, args, at.earlier(1));
        case 7: return checked_sub(largest_from(-1, list), smallest_from(9'999'999, list));
        case 8: return largest_from(-1, turn_into_gaps(list.values()));
        case 9: return smallest_from(999'999, turn_into_gaps(list.values()));
        case 10: return count_distinct(turn_into_gaps(list.values()));
        case 11: return count_tails_between(list, 5, 9);
        case 12: return count_tails_between(list, 6, 9);
        case 13: return count_tails_between(list, 3, 5);
        case 14: return count_tails_between(list, -9, 2);
        case 27: return sum_of_values(list);
        case 28: return sum_of_values(list) % 10;
        case 29: return add_for_each(list, [](std::int32_t value) { return value % 10; });
        default: break;
    }
    if (lies_in(feature, 15, 17)) return count_remainder(list, 3, feature - 15);
    if (lies_in(feature, 18, 21)) return count_remainder(list, 4, feature - 18);
    if (lies_in(feature, 22, 26)) return count_remainder(list, 5, feature - 22);
    return 0;
}

/// Whether the number of conditions with the value `failure` is tolerated. Unless that is 0, a 0 is never tolerated.
template <std::int32_t failure>
std::int32_t tolerates(Arguments args, DrawRef at) {
    const auto [least, most] = take_parameters<2>(args, at);
    std::int32_t failures = 0;
    for (const Operand& condition : args) {
        const std::int32_t value = condition.value(at);
        failures += value == failure;
        if (failures > most || (failure != 0 && value == 0)) return 0;
    }
    return failures >= least;
}

std::int32_t combine_count(Arguments args, DrawRef at) {
    const auto [low, high] = take_parameters<2>(args, at);
    return add_for_each(ValueList(args, at), [&](std::int32_t value) { return lies_in(value, low, high); });
}

/// How many values (v) before the separator are among those after it.
std::int32_t combine_count_v(Arguments args, DrawRef at) {
    const ValueList values(args, at);
    const auto separator = std::ranges::find(values, group_separator);
    if (separator == values.end()) return 0;
    return count_marked({values.begin(), separator}, marks_of({separator + 1, values.end()}));
}

/// Counts (mode 0) or sums (mode 1) the matches between the formulas and a group (zh) of numbers (hm).
std::int32_t combine_hmzh(Arguments args, DrawRef at) {
    const auto [mode, once, group_size] = first_values<3>(args, at);
    const Arguments rest = args.subspan(3);
    if (!lies_in(mode, 0, 1) || checked_range(group_size, 0, INT32_MAX) >= std::ssize(rest)) return 0;

    const ValueList group(rest.first(group_size), at);
    std::int32_t total = 0;
    for (const Operand& formula : rest.subspan(group_size)) {
        const std::int32_t value = formula.value(at);
        const std::int64_t matches = once == 1 ? has_value(group, value) : std::ranges::count(group, value);
        total = checked_narrow(total + matches * (mode == 0 ? 1 : value));
    }
    return total;
}

/// The last digits as one number, of which three places are kept.
std::int32_t combine_wdxt(Arguments args, DrawRef at) {
    const ValueList values(args, at);
    std::int64_t number = 0;
    for (const std::int32_t value : values) {
        number = number * 10 + value % 10;
        if (value % 10 < 0 || !std::in_range<std::int32_t>(number)) {
            const QString digits = join(values, "", [](std::int32_t each) { return QString::number(each % 10); });
            throw Error(QString("'%1' is not a valid integer value").arg(digits.left(80)));
        }
    }
    return std::int32_t(number % 1000);
}

constexpr Keyword keywords[] = {
    {"combine", 1, combine, Reach::steps}, {"combine_cond", 2, tolerates<0>},       {"combine_filter", 2, tolerates<2>},
    {"combine_count", 2, combine_count},   {"combine_count_v", 1, combine_count_v}, {"combine_hmzh", 3, combine_hmzh},
    {"combine_wdxt", 1, combine_wdxt},
};

}  // namespace

std::span<const Keyword> list_keywords() {
    return keywords;
}

}  // namespace lumora
