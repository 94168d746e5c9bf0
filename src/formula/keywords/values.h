#pragma once

#include <algorithm>
#include <array>
#include <bitset>
#include <limits>
#include <ranges>

#include "formula/checked.h"
#include "formula/compiler/node.h"
#include "formula/compiler/syntax.h"

// What the keyword families have in common: lists of values, and walks through the history.
namespace lumora {

using ValueSpan = std::span<const std::int32_t>;

/// The values of a list of formulas at one draw.
class ValueList {
public:
    ValueList(Arguments list, DrawRef at) : size_(list.size()) {
        for (std::size_t i = 0; i < size_; ++i) values_[i] = list[i].value(at);
    }

    std::span<std::int32_t> values() { return {values_.data(), size_}; }
    operator ValueSpan() const { return {values_.data(), size_}; }
    const std::int32_t* begin() const { return values_.data(); }
    const std::int32_t* end() const { return values_.data() + size_; }

private:
    std::size_t size_;
    std::array<std::int32_t, max_call_arguments> values_;
};

/// The values of the first `count` arguments.
template <std::size_t count>
std::array<std::int32_t, count> first_values(Arguments args, DrawRef at) {
    std::array<std::int32_t, count> values;
    for (std::size_t i = 0; i < count; ++i) values[i] = args[i].value(at);
    return values;
}

/// The values of the last `count` arguments, which are taken off `args` and leave the list in it.
template <std::size_t count>
std::array<std::int32_t, count> take_parameters(Arguments& args, DrawRef at) {
    const Arguments parameters = args.last(count);
    args = args.first(args.size() - count);
    return first_values<count>(parameters, at);
}

/// Argument `number`, counted from 1; the range error when there is none.
inline const Operand& numbered_argument(Arguments args, std::int32_t number) {
    return args[checked_range(number, 1, int(args.size())) - 1];
}

inline bool has_value(ValueSpan values, std::int32_t value) {
    return std::ranges::find(values, value) != values.end();
}

/// Whether some formula of the list gives `value` at this draw.
inline bool list_gives(Arguments list, DrawRef at, std::int32_t value) {
    return std::ranges::any_of(list, [&](const Operand& formula) { return formula.value(at) == value; });
}

inline bool lies_in(std::int32_t value, std::int32_t low, std::int32_t high) {
    return (low <= value) & (value <= high);
}

inline std::int32_t sum_of_values(ValueSpan values) {
    std::int32_t sum = 0;
    for (const std::int32_t value : values) sum = checked_add(sum, value);
    return sum;
}

/// sum / count + 0.5, truncated toward zero.
inline std::int32_t mean_of_sum(std::int32_t sum, std::size_t count) {
    if (count == 0) throw Error("Invalid floating point operation");
    return rounded_quotient(sum, std::int32_t(count));
}

/// Keywords that tally or mark values know only those up to this.
inline constexpr std::int32_t max_tallied_value = 2000;
using ValueMarks = std::bitset<max_tallied_value + 1>;

inline std::int32_t tallied(std::int32_t value) {
    return checked_range(value, 0, max_tallied_value);
}

/// The last digit as an index: a negative one is the range error.
inline std::int32_t tallied_digit(std::int32_t value) {
    return checked_range(value % 10, 0, 9);
}

/// Counts (mode 0) or sums (any other mode) the main numbers that pass a test.
template <typename Test>
std::int32_t count_or_sum(std::int32_t mode, DrawRef at, Test passes) {
    std::int64_t total = 0;
    for (const std::int32_t number : at.main_numbers()) total += passes(number) ? (mode == 0 ? 1 : number) : 0;
    return checked_narrow(total);
}

inline constexpr std::int32_t whole_history = std::numeric_limits<std::int32_t>::max();

/// Up to `count` draws going back from record `newest`.
inline auto draws_back(const History& history, int newest, std::int64_t count) {
    return std::views::iota(0, int(std::clamp<std::int64_t>(count, 0, newest))) |
           std::views::transform([&history, newest](int back) { return history.at(newest - back); });
}

using DrawWalk = decltype(draws_back(std::declval<const History&>(), 0, 0));

/// Up to `count` draws going back, starting with this one.
inline DrawWalk window_from(DrawRef at, std::int64_t count = whole_history) {
    return draws_back(at.history(), at.recno(), count);
}

/// Up to `count` draws going back, starting with the previous one.
inline DrawWalk window_before(DrawRef at, std::int64_t count = whole_history) {
    return draws_back(at.history(), at.earlier_count(), count);
}

/// How many draws a walk passes before the first at which `stops` holds; all of them when there is none.
template <typename Test>
std::int32_t draws_until(const DrawWalk& walk, Test stops) {
    return std::int32_t(std::ranges::find_if(walk, stops) - walk.begin());
}

}  // namespace lumora
