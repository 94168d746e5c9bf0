// The keywords that class several values and make a pattern (xt) of their classes.

#include "formula/keywords/keyword.h"
#include "formula/keywords/value_classes.h"
#include "formula/triples.h"

namespace lumora {
namespace {

using Classes = std::span<std::int32_t>;

/// A way to sort the values of a list of formulas into two or three classes.
struct Classing {
    int class_count;
    /// Replaces the formulas' present values by their classes.
    void (*apply)(Classes values, Arguments list, DrawRef at);
};

template <std::int32_t (*class_of)(std::int32_t)>
void class_each_value(Classes values, Arguments, DrawRef) {
    for (std::int32_t& value : values) value = class_of(value);
}

template <auto class_of>
void class_each_formula(Classes values, Arguments list, DrawRef at) {
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = class_of(list[i], at);
}

void class_by_neighbours(Classes values, Arguments list, DrawRef at) {
    const ValueList previous(list, at.earlier(1));
    for (std::int32_t& value : values) value = neighbour_class(value, previous);
}

void class_by_repeats(Classes values, Arguments list, DrawRef at) {
    const ValueList previous(list, at.earlier(1));
    const ValueList before_previous(list, at.earlier(2));
    for (std::int32_t& value : values) value = repeat_class(value, previous, before_previous);
}

void class_by_mean(Classes values, Arguments, DrawRef) {
    const std::int32_t mean = mean_of_sum(sum_of_values(values), values.size());
    for (std::int32_t& value : values) value = mean_class(value, mean);
}

constexpr Classing by_parity{2, class_each_value<parity_class>};
constexpr Classing by_prime{2, class_each_value<prime_class>};
constexpr Classing by_tail_size{2, class_each_value<tail_size_class>};
constexpr Classing by_yin{2, class_each_value<yin_class>};
constexpr Classing by_band{3, class_each_value<band_class>};
constexpr Classing by_tail_band{3, class_each_value<tail_band_class>};
constexpr Classing by_residue{3, class_each_value<residue_class>};
constexpr Classing by_fall{2, class_each_formula<value_fell_or_held>};
constexpr Classing by_trend{3, class_each_formula<value_trend_class>};
constexpr Classing by_neighbours{3, class_by_neighbours};
constexpr Classing by_repeats{3, class_by_repeats};
constexpr Classing by_mean{3, class_by_mean};

/// The classes as the digits of one number.
std::int32_t ordered_code(ValueSpan classes, int base) {
    std::int32_t code = 0;
    for (const std::int32_t each : classes) code = code * base + each;
    return code;
}

/// The rank of the mix of two or three classes, whatever their order.
std::int32_t unordered_code(Classes classes, int class_count) {
    // The mixes of two values are the first six.
    static constexpr std::array mix_codes_3x3{0, 1, 2, 11, 12, 22, 111, 112, 122, 222};
    if (class_count == 2) return sum_of_values(classes);
    std::ranges::sort(classes);
    checked_range(classes.front(), 0, 2);
    return std::int32_t(std::ranges::find(mix_codes_3x3, ordered_code(classes, 10)) - mix_codes_3x3.begin());
}

/// Modes 0 and 1 code the first `coded` classes; mode 2 gives the class of formula p, and mode 3 counts class p - 1.
std::int32_t result_by_mode(Classes classes, int class_count, std::size_t coded, std::int32_t mode, std::int32_t p) {
    if (checked_range(mode, 0, 3) == 2) return classes[checked_range(p, 1, int(classes.size())) - 1];
    if (mode == 3) return std::int32_t(std::ranges::count(classes, checked_sub(p, 1)));
    if (classes.size() < coded) throw_range_error();
    return mode == 0 ? ordered_code(classes.first(coded), class_count)
                     : unordered_code(classes.first(coded), class_count);
}

std::int32_t pattern_of(const Classing& classing, Arguments list, DrawRef at, std::int32_t mode, std::int32_t p) {
    ValueList classes(list, at);
    classing.apply(classes.values(), list, at);
    return result_by_mode(classes.values(), classing.class_count, list.size() == 3 ? 3 : 2, mode, p);
}

template <const Classing& classing>
std::int32_t list_pattern(Arguments args, DrawRef at) {
    const auto [mode, p] = take_parameters<2>(args, at);
    return pattern_of(classing, args, at, mode, p);
}

/// Above, below or at the mean (sxp) of three values.
std::int32_t e_sxp(Arguments args, DrawRef at) {
    return list_pattern<by_mean>(args.first(5), at);
}

/// Whether the last digits of three formulas are cold, warm or hot (lwr) among those of all three.
std::int32_t e_lwr(Arguments args, DrawRef at) {
    auto classes = first_values<3>(args, at);
    const auto [mode, p, counting_mode, window, cold_max, hot_min] = first_values<6>(args.subspan(3), at);
    const DigitHeat heat(args.first(3), window_before(at, window), checked_range(counting_mode, 0, 255));
    for (std::int32_t& value : classes) value = heat.class_of(value, cold_max, hot_min);
    return result_by_mode(classes, 3, args.size() == 9 ? 3 : 2, mode, p);
}

/// Each serves two pattern kinds: the even one ordered, the odd one unordered.
constexpr std::array pattern_kinds{by_parity,     by_prime, by_tail_size, by_tail_band, by_residue, by_repeats,
                                   by_neighbours, by_yin,   by_fall,      by_trend,     by_mean};
constexpr std::int32_t last_pattern_kind = 2 * pattern_kinds.size() - 1;

std::int32_t pattern_by_kind(Arguments list, DrawRef at, std::int32_t kind) {
    return pattern_of(pattern_kinds[kind / 2], list, at, kind % 2, 0);
}

/// The pattern of two indicators (zb).
std::int32_t e_2zbxt(Arguments args, DrawRef at) {
    const std::int32_t kind = args.back().value(at);
    return lies_in(kind, 0, last_pattern_kind) ? pattern_by_kind(args.first(2), at, kind) : 0;
}

/// How many of three formulas kept a property since the previous draw.
template <typename Property>
std::int32_t count_kept(const Triple& now, Arguments args, DrawRef at, Property property) {
    const Triple previous = first_values<3>(args, at.earlier(1));
    std::int32_t count = 0;
    for (std::size_t i = 0; i < now.size(); ++i) count += property(now[i]) == property(previous[i]);
    return count;
}

std::int32_t count_repeated(const Triple& now, const Triple& previous) {
    return std::int32_t(std::ranges::count_if(now, [&](std::int32_t value) { return has_value(previous, value); }));
}

/// The pattern, or a measure, of three indicators.
std::int32_t e_3zbxt(Arguments args, DrawRef at) {
    const std::int32_t kind = args.back().value(at);
    if (lies_in(kind, 0, last_pattern_kind)) return pattern_by_kind(args.first(3), at, kind);
    const Triple now = first_values<3>(args, at);
    switch (kind) {
        case 22: return triple_gap_difference(now);
        case 23: return triple_weighted_sum(now);
        case 24: return triple_gap_pattern(now);
        case 25: return count_repeated(now, first_values<3>(args, at.earlier(1)));
        case 26: return triple_gap_measure(now);
        case 27: return triple_span(now);
        case 28: return triple_mean(now);
        case 29: return triple_max(now);
        case 30: return triple_nearest_mean(now);
        case 31: return triple_min(now);
        case 32: return triple_sum(now);
        case 33: return triple_sum_tail(now);
        case 34: return count_kept(now, args, at, parity_class);
        case 35: return count_kept(now, args, at, prime_class);
        case 36: return count_kept(now, args, at, residue_class);
        case 37: return count_kept(now, args, at, tail_size_class);
        case 38: return count_kept(now, args, at, std::identity());
        default: throw_range_error();
    }
}

/// The distances x to y, y to z and x to z.
Triple distances_of(std::int32_t x, std::int32_t y, std::int32_t z) {
    return {checked_distance(y, x), checked_distance(z, y), checked_distance(z, x)};
}

std::int32_t equality_shape(std::int32_t x, std::int32_t y, std::int32_t z) {
    if (x == y) return y == z ? 4 : 3;
    return y == z ? 1 : x == z ? 2 : 5;
}

std::int32_t adjacency_shape(Triple distances) {
    std::ranges::replace(distances, 9, 1);  // the digits 0 and 9 are neighbours
    const auto adjacent = std::ranges::count(distances, 1);
    if (adjacent == 0) return 7;
    if (adjacent == 1) return 4 + std::int32_t(std::ranges::find(distances, 1) - distances.begin());
    return distances[0] == distances[1] ? 1 : has_value(distances, 0) ? 3 : 2;
}

std::int32_t slope_shape(std::int32_t x, std::int32_t y, std::int32_t z) {
    if (x == y || y == z) return x == z ? 5 : 6;
    if (x < y) return y < z ? 1 : 4;
    return y > z ? 2 : 3;
}

std::int32_t quarter_of_thousand(std::int32_t x, std::int32_t y, std::int32_t z) {
    const std::int32_t number = checked_add(checked_add(checked_mul(100, x), checked_mul(10, y)), z);
    return std::clamp(number / 250, 0, 3) + 1;
}

/// A shape feature (tz) of three values.
std::int32_t e_3zbtz(Arguments args, DrawRef at) {
    const auto [x, y, z] = first_values<3>(args, at);
    switch (args.back().value(at)) {
        case 0: return equality_shape(x, y, z);
        case 1: return adjacency_shape(distances_of(x, y, z));
        case 2: return std::int32_t(std::ranges::count(distances_of(x, y, z), 2) + 1) % 4;
        case 3: return slope_shape(x, y, z);
        case 4: return quarter_of_thousand(x, y, z);
        default: return 0;
    }
}

constexpr Keyword keywords[] = {
    {"e_2zbxt", 3, e_2zbxt, Reach::steps},
    {"e_3zbxt", 4, e_3zbxt, Reach::steps},
    {"e_3zbtz", 4, e_3zbtz},
    {"e_dx", 2, list_pattern<by_tail_size>},
    {"e_jo", 2, list_pattern<by_parity>},
    {"e_zh", 2, list_pattern<by_prime>},
    {"e_yy", 2, list_pattern<by_yin>},
    {"e_dzx", 2, list_pattern<by_band>},
    {"e_012l", 2, list_pattern<by_residue>},
    {"e_sj", 2, list_pattern<by_fall>, Reach::steps},
    {"e_spj", 2, list_pattern<by_trend>, Reach::steps},
    {"e_lgc", 2, list_pattern<by_neighbours>, Reach::steps},
    {"e_fgz", 2, list_pattern<by_repeats>, Reach::steps},
    {"e_sxp", 5, e_sxp},
    {"e_lwr", 9, e_lwr, Reach::window},
};

}  // namespace

std::span<const Keyword> pattern_keywords() {
    return keywords;
}

}  // namespace lumora
