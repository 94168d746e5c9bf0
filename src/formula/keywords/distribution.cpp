// The keywords that tell how the main numbers, or a value, fall into zones and groups.

#include "formula/formula.h"
#include "formula/keywords/shortcuts.h"
#include "formula/keywords/values.h"
#include "formula/zones.h"

namespace lumora {
namespace {

constexpr int max_zones = 49;
constexpr int max_custom_bounds = 51;

void check_zone_count(std::int32_t zones) {
    if (zones == 0) throw_division_by_zero();
    checked_range(zones, 1, max_zones);
}

std::int32_t total_between(std::int32_t mode, std::int32_t low, std::int32_t high, DrawRef at) {
    return count_or_sum(mode, at, [=](std::int32_t number) { return lies_in(number, low, high); });
}

/// The numbers in one of several even zones (fq).
std::int32_t e_fq(Arguments args, DrawRef at) {
    const auto [mode, zones, zone] = first_values<3>(args, at);
    check_zone_count(zones);
    if (checked_range(zone, 1, max_zones) > zones) return 0;
    return total_between(mode, zone_bound(at.game(), zones, zone - 1) + 1, zone_bound(at.game(), zones, zone), at);
}

/// The numbers in a zone of the user's own.
std::int32_t e_selffq(Arguments args, DrawRef at) {
    const auto [mode, low, high] = first_values<3>(args, at);
    return total_between(mode, low, high, at);
}

/// The numbers with a given remainder (ys).
std::int32_t e_ys(Arguments args, DrawRef at) {
    const auto [mode, divisor, remainder] = first_values<3>(args, at);
    return count_or_sum(mode, at, [&](std::int32_t number) { return checked_mod(number, divisor) == remainder; });
}

/// The listed group that holds an indicator's value (zb); 1 when none does.
std::int32_t e_zbfq(Arguments args, DrawRef at) {
    const auto [value, by_tail] = first_values<2>(args, at);
    const std::int32_t wanted = by_tail != 0 ? value % 10 : value;
    std::int32_t group = 1;
    for (const Operand& argument : args.subspan(2)) {
        const std::int32_t member = argument.value(at);
        if (member == group_separator) {
            ++group;
        } else if (member == wanted) {
            return group;
        }
    }
    return 1;
}

/// The even zone that holds a value, or the nearest.
std::int32_t e_zbfq_auto(Arguments args, DrawRef at) {
    const auto [value, zones, low, high] = first_values<4>(args, at);
    check_zone_count(zones);
    std::int32_t zone = 1;
    while (zone < zones && value > zone_bound(zones, low, high, zone)) ++zone;
    return zone;
}

/// The first of the listed bounds that a value does not exceed.
std::int32_t e_zbfq_custom(Arguments args, DrawRef at) {
    const std::int32_t value = args[0].value(at);
    checked_range(std::ssize(args) - 1, 0, max_custom_bounds);
    const ValueList bounds(args.subspan(1), at);
    const auto reached = std::ranges::find_if(bounds, [value](std::int32_t bound) { return bound >= value; });
    return std::int32_t(reached - bounds.begin()) + 1;
}

std::array<std::int32_t, 10> count_tails(DrawRef at) {
    std::array<std::int32_t, 10> counts{};
    for (const std::int32_t number : at.main_numbers()) ++counts[tallied_digit(number)];
    return counts;
}

/// How many of the listed two-digit pairs (2m) occur, in any order (zx), among the last digits.
std::int32_t e_zx2m(Arguments args, DrawRef at) {
    const auto tails = count_tails(at);
    std::int32_t found = 0;
    for (const Operand& argument : args) {
        std::int32_t pair = argument.value(at);
        if (pair < 0) continue;
        while (pair > 99) pair /= 10;
        const std::int32_t first = pair / 10;
        const std::int32_t second = pair % 10;
        found += tails[first] > 0 && tails[second] > (first == second);
    }
    return found;
}

/// Modes 0 and 1 count and sum the members, each as often as `hits` says; 2 and 3 sum and average their omissions.
template <typename Hits>
std::int32_t measure_group(std::int32_t mode, Arguments members, DrawRef at, Hits hits) {
    checked_range(mode, 0, 3);
    std::int32_t total = 0;
    for (const Operand& argument : members) {
        const std::int32_t member = argument.value(at);
        const auto holds_member = [&](DrawRef draw) { return hits(draw, member) > 0; };
        const std::int64_t share = mode >= 2 ? draws_until(window_from(at), holds_member)
                                             : hits(at, member) * (mode == 0 ? 1 : std::int64_t(member));
        total = checked_narrow(total + share);
    }
    return mode == 3 ? mean_of_sum(total, members.size()) : total;
}

/// A group (zh) of numbers (hm).
std::int32_t e_hmzh(Arguments args, DrawRef at) {
    return measure_group(args[0].value(at), args.subspan(1), at, [](DrawRef draw, std::int32_t member) {
        return std::ranges::count(draw.main_numbers(), member);
    });
}

/// A group of last digits (wh). Kind 1 counts a digit once, however many numbers end in it.
std::int32_t e_whzh(Arguments args, DrawRef at) {
    const auto [mode, kind] = first_values<2>(args, at);
    const bool once = kind == 1 && mode < 2;
    return measure_group(mode, args.subspan(2), at, [once](DrawRef draw, std::int32_t tail) {
        const auto hits = std::ranges::count(draw.main_numbers(), tail, [](std::int32_t n) { return n % 10; });
        if (once) checked_range(tail, 0, 9);
        return once && hits > 1 ? 1 : hits;
    });
}

Operand number_group_shortcut(const PreparedCall& call) {
    return call.args[0].constant() < 2 ? by_number(call) : call.plain;
}

Operand tail_group_shortcut(const PreparedCall& call) {
    return call.args[1].constant() != 1 ? number_group_shortcut(call) : call.plain;
}

constexpr Keyword keywords[] = {
    {"e_fq", 3, e_fq, Reach::here, by_number},
    {"e_selffq", 3, e_selffq, Reach::here, by_number},
    {"e_ys", 3, e_ys, Reach::here, by_number},
    {"e_zbfq", 2, e_zbfq, Reach::here, by_first_argument},
    {"e_zbfq_auto", 4, e_zbfq_auto, Reach::here, by_first_argument},
    {"e_zbfq_custom", 1, e_zbfq_custom, Reach::here, by_first_argument},
    {"e_zx2m", 1, e_zx2m},
    {"e_hmzh", 1, e_hmzh, Reach::here, number_group_shortcut},
    {"e_whzh", 2, e_whzh, Reach::here, tail_group_shortcut},
};

}  // namespace

std::span<const Keyword> distribution_keywords() {
    return keywords;
}

}  // namespace lumora
