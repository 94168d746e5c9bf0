// The keywords that relate the main numbers to each other and to those of earlier draws.

#include "formula/keywords/shortcuts.h"
#include "formula/keywords/value_classes.h"
#include "formula/primitives.h"

namespace lumora {
namespace {

using PairMeasure = std::int32_t (*)(std::int32_t, std::int32_t);

/// How many pairs of main numbers have the wanted difference (cz) or sum (hz).
template <PairMeasure measure, std::int32_t highest>
std::int32_t pairs_within_draw(Arguments args, DrawRef at) {
    const std::int32_t wanted = checked_range(args[0].value(at), 0, highest);
    const auto numbers = at.main_numbers();
    std::int32_t pairs = 0;
    for (std::size_t i = 1; i < numbers.size(); ++i) {
        for (const std::int32_t other : numbers.first(i)) {
            pairs += checked_range(measure(numbers[i], other), 0, highest) == wanted;
        }
    }
    return pairs;
}

/// How many main numbers have the wanted difference or sum with some number of the previous draw.
template <PairMeasure measure>
std::int32_t paired_with_previous(Arguments args, DrawRef at) {
    const std::int32_t wanted = args[0].value(at);
    const auto previous = at.earlier(1).main_numbers();
    return count_or_sum(0, at, [&](std::int32_t number) {
        return std::ranges::any_of(previous, [&](std::int32_t other) { return measure(number, other) == wanted; });
    });
}

std::int32_t draws_without(const DrawWalk& walk, std::int32_t number) {
    return draws_until(walk, [number](DrawRef draw) { return has_value(draw.main_numbers(), number); });
}

/// The numbers whose omission (ylz) before this draw lies in a range.
std::int32_t e_ylz(Arguments args, DrawRef at) {
    const auto [mode, low, high] = first_values<3>(args, at);
    return count_or_sum(
        mode, at, [&](std::int32_t number) { return lies_in(draws_without(window_before(at), number), low, high); });
}

/// Repeated digits are matched one to one.
std::int32_t count_common(ValueSpan numbers, ValueSpan others) {
    std::int32_t common = 0;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        common += std::ranges::count(others, numbers[i]) > std::ranges::count(numbers.first(i), numbers[i]);
    }
    return common;
}

/// How many of the last draws share at least so many numbers with this one.
std::int32_t e_same(Arguments args, DrawRef at) {
    const auto [window, least] = first_values<2>(args, at);
    std::int32_t count = 0;
    for (const draw_record& draw : at.earlier_draws(window)) {
        count += count_common(at.main_numbers(), at.game().main_numbers(draw)) >= least;
    }
    return count;
}

/// The numbers whose count (cs) over the last draws, this one included, lies in a range.
std::int32_t e_cs(Arguments args, DrawRef at) {
    const auto [window, low, high] = first_values<3>(args, at);
    std::array<std::int32_t, max_counted_number + 1> counts{};
    const auto count_of = [&](std::int32_t n) -> auto& {
        return counts[checked_range(n, 0, max_counted_number)];
    };
    for (const DrawRef draw : window_from(at, window)) {
        for (const std::int32_t number : draw.main_numbers()) ++count_of(number);
    }
    return count_or_sum(0, at, [&](std::int32_t number) { return lies_in(count_of(number), low, high); });
}

/// The numbers repeated (ch) across a gap (gq) of from..to draws. A digit that the draw holds twice counts once.
std::int32_t e_gqch(Arguments args, DrawRef at) {
    const auto [mode, from, to] = first_values<3>(args, at);
    const std::int32_t distance = checked_add(from, 1);
    if (distance > at.earlier_count()) return 0;
    const DrawWalk walk = window_from(at.earlier(distance), std::int64_t(to) - from + 1);

    const auto numbers = at.main_numbers();
    std::int32_t total = 0;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (has_value(numbers.first(i), numbers[i]) || draws_without(walk, numbers[i]) == std::ssize(walk)) continue;
        total = checked_add(total, mode == 0 ? 1 : numbers[i]);
    }
    return total;
}

/// Unlike `tail_band_class`, this puts 6 in the middle band.
std::int32_t wide_tail_band(std::int32_t number) {
    return (number % 10 > 2) + (number % 10 > 6);
}

/// The numbers that inherit (yc) a property from the same position (tw) of an earlier draw.
std::int32_t e_twyc(Arguments args, DrawRef at) {
    static constexpr std::array properties{parity_class, prime_class, residue_class, tail_size_class, wide_tail_band};
    const auto [mode, kind, gap] = first_values<3>(args, at);
    const auto earlier = at.earlier(checked_add(gap, 1)).main_numbers();
    if (kind < 0 || kind >= std::ssize(properties)) return 0;

    const auto numbers = at.main_numbers();
    const auto property = properties[kind];
    std::int32_t total = 0;
    for (std::size_t i = 0; i < std::min(numbers.size(), earlier.size()); ++i) {
        if (property(numbers[i]) == property(earlier[i])) total = checked_add(total, mode == 0 ? 1 : numbers[i]);
    }
    return total;
}

constexpr Keyword keywords[] = {
    {"e_cz", 1, pairs_within_draw<checked_distance, max_counted_number>},
    {"e_hz", 1, pairs_within_draw<checked_add, 2 * max_counted_number>},
    {"e_xw_cz", 1, paired_with_previous<checked_distance>, Reach::here, by_number},
    {"e_xw_hz", 1, paired_with_previous<checked_add>, Reach::here, by_number},
    {"e_ylz", 3, e_ylz, Reach::here, by_number},
    {"e_same", 2, e_same, Reach::here, by_number_bits},
    {"e_cs", 3, e_cs, Reach::here, by_distinct_number},
    {"e_gqch", 3, e_gqch, Reach::here, by_distinct_number, 1},
    {"e_twyc", 3, e_twyc, Reach::here, nullptr, 2},
};

}  // namespace

std::span<const Keyword> number_history_keywords() {
    return keywords;
}

}  // namespace lumora
