// The `combine` keywords that follow a list of formulas through earlier draws.

#include "formula/keywords/keyword.h"
#include "formula/keywords/value_classes.h"

namespace lumora {
namespace {

std::int32_t omission_in_list(Arguments list, const DrawWalk& walk, std::int32_t value) {
    return draws_until(walk, [&](DrawRef draw) { return list_gives(list, draw, value); });
}

std::int32_t run_before(Arguments list, DrawRef at, std::int32_t value) {
    return draws_until(window_before(at), [&](DrawRef draw) { return !list_gives(list, draw, value); });
}

/// Counting mode 1 counts every match in a draw, any other the draw once.
std::int32_t counted(std::int32_t matches, std::int32_t mode) {
    return mode == 1 ? matches : matches > 0;
}

std::int32_t occurrences_in_list(Arguments list, const DrawWalk& walk, std::int32_t value, std::int32_t mode) {
    std::int32_t count = 0;
    for (const DrawRef draw : walk) {
        std::int32_t matches = 0;
        for (const Operand& formula : list) matches += formula.value(draw) == value;
        count = checked_add(count, counted(matches, mode));
    }
    return count;
}

/// For how many draws the list has passed a value on (ycz).
std::int32_t combine_ycz(Arguments args, DrawRef at) {
    const auto [value] = take_parameters<1>(args, at);
    return run_before(args, at, value);
}

/// The sum (hz) of those runs over the list's present values.
std::int32_t combine_ycz_hz(Arguments args, DrawRef at) {
    std::int32_t sum = 0;
    for (const Operand& formula : args) sum = checked_add(sum, run_before(args, at, formula.value(at)));
    return sum;
}

/// The omission (yl) of one argument's present value in the whole list.
std::int32_t combine_yl_toall(Arguments args, DrawRef at) {
    Arguments list = args;
    const auto [number] = take_parameters<1>(list, at);
    return omission_in_list(list, window_before(at), numbered_argument(args, number).value(at));
}

/// The omission of a number, counted from this draw.
std::int32_t combine_num_ylz(Arguments args, DrawRef at) {
    const auto [value] = take_parameters<1>(args, at);
    return omission_in_list(args, window_from(at), value);
}

/// An earlier gap of a number; the one that reaches the first draw stands for all before it.
std::int32_t combine_num_ylz_last(Arguments args, DrawRef at) {
    const auto [value, gaps_back] = take_parameters<2>(args, at);
    int newest = at.recno();
    for (std::int32_t left = checked_range(gaps_back, 0, whole_history);; --left) {
        const std::int32_t gap = omission_in_list(args, draws_back(at.history(), newest, whole_history), value);
        if (left == 0 || gap == newest) return gap;
        newest -= gap + 1;
    }
}

/// How often (cs) a number occurs in a window that includes this draw.
std::int32_t combine_num_cs(Arguments args, DrawRef at) {
    const auto [value, window, mode] = take_parameters<3>(args, at);
    return occurrences_in_list(args, window_from(at, window), value, mode);
}

/// Adds up what `share` makes of how often each present value occurs in a window that includes this draw.
template <typename Share>
std::int32_t total_by_count(Arguments list, DrawRef at, std::int32_t window, std::int32_t mode, Share share) {
    std::array<std::int32_t, max_tallied_value + 1> counts{};
    for (const DrawRef draw : window_from(at, window)) {
        ValueMarks seen;
        for (const Operand& formula : list) {
            const std::int32_t value = tallied(formula.value(draw));
            counts[value] += mode == 1 || !seen[value];
            seen[value] = true;
        }
    }
    std::int32_t total = 0;
    for (const Operand& formula : list) total = checked_add(total, share(counts[tallied(formula.value(at))]));
    return total;
}

std::int32_t combine_num_cs_hz(Arguments args, DrawRef at) {
    const auto [window, mode] = take_parameters<2>(args, at);
    return total_by_count(args, at, window, mode, std::identity());
}

std::int32_t combine_cs(Arguments args, DrawRef at) {
    const auto [window, low, high, mode] = take_parameters<4>(args, at);
    return total_by_count(args, at, window, mode, [&](std::int32_t count) { return lies_in(count, low, high); });
}

/// Whether one argument's present value is cold, warm or hot (lwr) in the list.
std::int32_t combine_lwr(Arguments args, DrawRef at) {
    Arguments list = args;
    const auto [window, cold_max, hot_min, mode, number] = take_parameters<5>(list, at);
    const std::int32_t value = numbered_argument(args, number).value(at);
    return heat_class(occurrences_in_list(list, window_before(at, window), value, mode), cold_max, hot_min);
}

/// In what percentage of their occurrences two values came together.
std::int32_t relation(Arguments list, const DrawWalk& walk, std::int32_t a, std::int32_t b, std::int32_t mode) {
    tallied(a);
    tallied(b);
    std::int32_t occurrences = 0;
    std::int64_t together = 0;
    for (const DrawRef draw : walk) {
        std::int32_t a_matches = 0;
        std::int32_t b_matches = 0;
        for (const Operand& formula : list) {
            const std::int32_t value = tallied(formula.value(draw));
            a_matches += value == a;
            b_matches += value == b;
        }
        together += a_matches > 0 && b_matches > 0;
        occurrences = checked_add(occurrences, counted(a_matches, mode) + counted(b_matches, mode));
    }
    return occurrences == 0 ? 0 : rounded_quotient(200 * together, occurrences);
}

/// Adds up what `share` makes of the relation of each pair of present values.
template <typename Share>
std::int32_t total_by_relation(Arguments list, DrawRef at, std::int32_t window, std::int32_t mode, Share share) {
    const ValueList values(list, at);
    std::int32_t total = 0;
    for (auto a = values.begin(); a != values.end(); ++a) {
        for (auto b = a + 1; b != values.end(); ++b) {
            total = checked_add(total, share(relation(list, window_before(at, window), *a, *b, mode)));
        }
    }
    return total;
}

std::int32_t combine_relation(Arguments args, DrawRef at) {
    const auto [a, b, window, mode] = take_parameters<4>(args, at);
    return relation(args, window_before(at, window), a, b, mode);
}

std::int32_t combine_relation_hz(Arguments args, DrawRef at) {
    const auto [window, mode] = take_parameters<2>(args, at);
    return total_by_relation(args, at, window, mode, std::identity());
}

std::int32_t combine_relation_count(Arguments args, DrawRef at) {
    const auto [wanted, window, mode] = take_parameters<3>(args, at);
    return total_by_relation(args, at, window, mode, [&](std::int32_t percentage) { return percentage == wanted; });
}

constexpr Keyword keywords[] = {
    {"combine_ycz", 1, combine_ycz, Reach::window},
    {"combine_ycz_hz", 1, combine_ycz_hz, Reach::window},
    {"combine_yl_toall", 1, combine_yl_toall, Reach::window},
    {"combine_num_ylz", 1, combine_num_ylz, Reach::window},
    {"combine_num_ylz_last", 2, combine_num_ylz_last, Reach::window},
    {"combine_num_cs", 3, combine_num_cs, Reach::window},
    {"combine_num_cs_hz", 2, combine_num_cs_hz, Reach::window},
    {"combine_cs", 4, combine_cs, Reach::window},
    {"combine_lwr", 5, combine_lwr, Reach::window},
    {"combine_relation", 4, combine_relation, Reach::window},
    {"combine_relation_hz", 2, combine_relation_hz, Reach::window},
    {"combine_relation_count", 3, combine_relation_count, Reach::window},
};

}  // namespace

std::span<const Keyword> list_history_keywords() {
    return keywords;
}

}  // namespace lumora
