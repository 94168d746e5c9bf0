#include "formula/primitives.h"

#include <array>
#include <bit>
#include <cmath>
#include <functional>
#include <span>

#include "core/bet_list.h"
#include "formula/checked.h"
#include "formula/formula.h"
#include "formula/zones.h"

namespace lumora {
namespace {

using NumberSpan = std::span<const std::int32_t>;

/// Where the search for a nearest number starts, and so the distance to none.
constexpr std::int32_t farthest = 255;

constexpr auto odd = [](std::int32_t n) { return n % 2 == 1; };
constexpr auto even = [](std::int32_t n) { return n % 2 == 0; };
constexpr auto prime = [](std::int32_t n) { return is_prime(n); };
constexpr auto not_prime = [](std::int32_t n) { return !is_prime(n); };
constexpr auto always = [](std::int32_t) { return true; };

std::int32_t sum_of(NumberSpan numbers, auto share) {
    std::int64_t sum = 0;
    for (const std::int32_t number : numbers) sum += share(number);
    return checked_narrow(sum);
}

/// With a test for `share`, a count.
std::int32_t sum_of(DrawRef at, auto share) {
    return sum_of(at.main_numbers(), share);
}

std::int32_t sum_where(DrawRef at, auto test) {
    return sum_of(at, [&](std::int32_t n) { return test(n) ? n : 0; });
}

/// Narrows a test to the small, or the big, numbers.
auto small(DrawRef at, auto test) {
    return [test, bound = zone_bound(at.game(), 2, 1)](std::int32_t n) { return n <= bound && test(n); };
}

auto big(DrawRef at, auto test) {
    return [test, bound = zone_bound(at.game(), 2, 1)](std::int32_t n) { return n > bound && test(n); };
}

auto up_to_third(DrawRef at, int third) {
    return [bound = zone_bound(at.game(), 3, third)](std::int32_t n) { return n <= bound; };
}

auto in_third(DrawRef at, int third) {
    return [below = up_to_third(at, third - 1), within = up_to_third(at, third)](std::int32_t n) {
        return within(n) && !below(n);
    };
}

/// Calls `visit` with the numbers at each two adjacent positions.
void for_adjacent(NumberSpan numbers, auto visit) {
    for (std::size_t i = 1; i < numbers.size(); ++i) visit(numbers[i - 1], numbers[i]);
}

void for_pairs(NumberSpan numbers, auto visit) {
    for (std::size_t i = 1; i < numbers.size(); ++i) {
        for (const std::int32_t before : numbers.first(i)) visit(before, numbers[i]);
    }
}

std::int32_t count_adjacent(DrawRef at, auto test) {
    std::int32_t count = 0;
    for_adjacent(at.main_numbers(), [&](std::int32_t a, std::int32_t b) { count += test(a, b); });
    return count;
}

std::int32_t count_adjacent_both(DrawRef at, auto test) {
    return count_adjacent(at, [&](std::int32_t a, std::int32_t b) { return test(a) && test(b); });
}

bool rises_by_one(std::int32_t a, std::int32_t b) {
    return std::int64_t(b) - a == 1;
}

/// The distinct distances between the numbers of one draw.
class DistanceSet {
public:
    void operator()(std::int32_t a, std::int32_t b) {
        const std::int32_t distance = checked_distance(a, b);
        if (distance < 64) {
            small_ |= std::uint64_t(1) << distance;
        } else if (std::count(large_.begin(), large_.begin() + large_count_, distance) == 0) {
            large_[large_count_++] = distance;
        }
    }
    std::int32_t size() const { return std::popcount(small_) + large_count_; }

private:
    std::uint64_t small_ = 0;
    std::array<std::int32_t, max_bet_width*(max_bet_width - 1) / 2> large_;
    int large_count_ = 0;
};

std::int32_t largest_gap(NumberSpan numbers, std::int32_t at_least) {
    for_adjacent(numbers,
                 [&](std::int32_t a, std::int32_t b) { at_least = std::max(at_least, checked_distance(a, b)); });
    return at_least;
}

std::int32_t gap_measure(NumberSpan numbers) {
    return largest_gap(numbers, numbers.empty() ? 9 : checked_add(checked_sub(numbers.front(), numbers.back()), 9));
}

std::int32_t nearest_distance(std::int32_t number, NumberSpan others) {
    std::int32_t nearest = farthest;
    for (const std::int32_t other : others) nearest = std::min(nearest, checked_distance(number, other));
    return nearest;
}

std::int32_t skew(NumberSpan numbers, NumberSpan previous) {
    std::int32_t largest = 0;
    for (const std::int32_t number : numbers) largest = std::max(largest, nearest_distance(number, previous));
    return largest;
}

/// Unsigned, so that it is an index whatever a damaged draw holds.
unsigned tail_of(std::int32_t number) {
    return unsigned(number) % 10;
}

/// Bit d stands for the last digit d.
unsigned tail_set(NumberSpan numbers) {
    unsigned tails = 0;
    for (const std::int32_t number : numbers) tails |= 1u << tail_of(number);
    return tails;
}

NumberSpan previous_numbers(DrawRef at) {
    return at.earlier(1).main_numbers();
}

std::int32_t decimal_of(DrawRef at, auto digit) {
    std::int32_t decimal = 0;
    for (const std::int32_t number : at.main_numbers()) decimal = checked_add(checked_mul(decimal, 10), digit(number));
    return decimal;
}

std::int32_t tails_as_decimal(DrawRef at) {
    return decimal_of(at, [](std::int32_t n) { return n % 10; });
}

enum class Warmth { cold, warm, hot };

/// The three tests stand alone: under a rule whose limits overlap, a count is both cold and hot.
bool has_warmth(int count, const ColdHotRule& rule, Warmth warmth) {
    if (warmth == Warmth::cold) return count <= rule.cold_max;
    if (warmth == Warmth::hot) return count >= rule.hot_min;
    return count > rule.cold_max && count < rule.hot_min;
}

std::int32_t numbers_of_warmth(DrawRef at, Warmth warmth) {
    const ColdHotRule& rule = at.history().lwrset().lwr_main;
    const auto counts = recent_number_counts(at, rule.window);
    return sum_of(
        at, [&](std::int32_t n) { return has_warmth(counts[checked_range(n, 0, max_counted_number)], rule, warmth); });
}

enum class TailCounting { once_per_draw, every_number };

std::int32_t tails_of_warmth(DrawRef at, Warmth warmth, TailCounting counting) {
    const ColdHotRule& rule = at.history().lwrset().lwr_tail;
    std::array<int, 10> counts{};
    for (const draw_record& draw : at.earlier_draws(rule.window)) {
        unsigned seen = 0;
        for (const std::int32_t number : at.game().main_numbers(draw)) {
            const unsigned tail = tail_of(number);
            counts[tail] += counting == TailCounting::every_number || !(seen >> tail & 1);
            seen |= 1u << tail;
        }
    }
    return sum_of(at, [&](std::int32_t n) { return has_warmth(counts[tail_of(n)], rule, warmth); });
}

}  // namespace

std::array<int, max_counted_number + 1> recent_number_counts(DrawRef at, int window) {
    std::array<int, max_counted_number + 1> counts{};
    for (const draw_record& draw : at.earlier_draws(window)) {
        for (const std::int32_t n : at.game().main_numbers(draw)) ++counts[checked_range(n, 0, max_counted_number)];
    }
    return counts;
}

std::int32_t f_num1(DrawRef at) {
    return at.extra_number(1);
}

std::int32_t f_num2(DrawRef at) {
    return at.extra_number(2);
}

std::int32_t test(DrawRef at) {
    return at.field(dissected_value_field);
}

std::int32_t zqs(DrawRef at) {
    return at.recno();
}

std::int32_t jgf(DrawRef) {
    return group_separator;
}

std::int32_t z_hz(DrawRef at) {
    return sum_of(at, std::identity());
}

std::int32_t z_hw(DrawRef at) {
    return z_hz(at) % 10;
}

std::int32_t z_wh(DrawRef at) {
    return sum_of(at, [](std::int32_t n) { return n % 10; });
}

std::int32_t z_jshe(DrawRef at) {
    return sum_where(at, odd);
}

std::int32_t z_oshe(DrawRef at) {
    return sum_where(at, even);
}

std::int32_t z_zshe(DrawRef at) {
    return sum_where(at, prime);
}

std::int32_t z_hshe(DrawRef at) {
    return sum_where(at, not_prime);
}

std::int32_t z_dxqdshe(DrawRef at) {
    return sum_where(at, big(at, always));
}

std::int32_t z_dxqxshe(DrawRef at) {
    return sum_where(at, small(at, always));
}

std::int32_t z_dzxqdshe(DrawRef at) {
    return sum_where(at, std::not_fn(up_to_third(at, 2)));
}

std::int32_t z_dzxqzshe(DrawRef at) {
    return sum_where(at, in_third(at, 2));
}

std::int32_t z_dzxqxshe(DrawRef at) {
    return sum_where(at, up_to_third(at, 1));
}

std::int32_t z_c3yshe(DrawRef at) {
    return sum_of(at, [](std::int32_t n) { return n % 3; });
}

std::int32_t z_c4yshe(DrawRef at) {
    return sum_of(at, [](std::int32_t n) { return n % 4; });
}

std::int32_t z_c5yshe(DrawRef at) {
    return sum_of(at, [](std::int32_t n) { return n % 5; });
}

std::int32_t z_0lhe(DrawRef at) {
    return sum_where(at, [](std::int32_t n) { return n % 3 == 0; });
}

std::int32_t z_1lhe(DrawRef at) {
    return sum_where(at, [](std::int32_t n) { return n % 3 == 1; });
}

std::int32_t z_2lhe(DrawRef at) {
    return sum_where(at, [](std::int32_t n) { return n % 3 == 2; });
}

std::int32_t z_gwhe(DrawRef at) {
    return sum_of(at, [](std::int32_t n) { return n % 10 >= 5 ? n % 10 : 0; });
}

std::int32_t z_xjhe(DrawRef at) {
    return sum_where(at, small(at, odd));
}

std::int32_t z_djhe(DrawRef at) {
    return sum_where(at, big(at, odd));
}

std::int32_t z_xohe(DrawRef at) {
    return sum_where(at, small(at, even));
}

std::int32_t z_dohe(DrawRef at) {
    return sum_where(at, big(at, even));
}

std::int32_t z_xzhe(DrawRef at) {
    return sum_where(at, small(at, prime));
}

std::int32_t z_dzhe(DrawRef at) {
    return sum_where(at, big(at, prime));
}

std::int32_t z_xhhe(DrawRef at) {
    return sum_where(at, small(at, not_prime));
}

std::int32_t z_dhhe(DrawRef at) {
    return sum_where(at, big(at, not_prime));
}

std::int32_t z_wjh(DrawRef at) {
    std::int64_t weight = 1;
    return sum_of(at, [&](std::int32_t n) { return weight++ * n; });
}

std::int32_t z_fwjh(DrawRef at) {
    std::int64_t weight = at.main_count();
    return sum_of(at, [&](std::int32_t n) { return weight-- * n; });
}

std::int32_t z_jwh(DrawRef at) {
    std::int32_t sum = 0;
    for_pairs(at.main_numbers(), [&](std::int32_t a, std::int32_t b) { sum += checked_mul(a, b) % 10; });
    return sum;
}

std::int32_t z_js(DrawRef at) {
    std::int32_t product = 1;
    for (const std::int32_t number : at.main_numbers()) product = checked_mul(product, number);
    return product;
}

std::int32_t f_hz(DrawRef at) {
    return sum_of(at.extra_numbers(), std::identity());
}

std::int32_t f_cz(DrawRef at) {
    return checked_sub(f_num2(at), f_num1(at));
}

std::int32_t z_jsgs(DrawRef at) {
    return sum_of(at, odd);
}

std::int32_t z_zsgs(DrawRef at) {
    return sum_of(at, prime);
}

std::int32_t z_dsgs(DrawRef at) {
    return sum_of(at, [half = at.game().number_count() / 2](std::int32_t n) { return n > half; });
}

std::int32_t z_gwgs(DrawRef at) {
    return sum_of(at, [](std::int32_t n) { return n % 10 >= 5; });
}

std::int32_t z_ymgs(DrawRef at) {
    return sum_of(at, [](std::int32_t n) { return tail_yinyang(n) == 0; });
}

std::int32_t z_3fq_1qgs(DrawRef at) {
    return sum_of(at, up_to_third(at, 1));
}

std::int32_t z_3fq_2qgs(DrawRef at) {
    return sum_of(at, in_third(at, 2));
}

std::int32_t z_3fq_3qgs(DrawRef at) {
    return sum_of(at, in_third(at, 3));
}

std::int32_t z_lmzs(DrawRef at) {
    return count_adjacent(at, rises_by_one);
}

std::int32_t z_jhlx(DrawRef at) {
    return count_adjacent_both(at, odd);
}

std::int32_t z_ohlx(DrawRef at) {
    return count_adjacent_both(at, even);
}

std::int32_t z_zhlx(DrawRef at) {
    return count_adjacent_both(at, prime);
}

std::int32_t z_hhlx(DrawRef at) {
    return count_adjacent_both(at, not_prime);
}

std::int32_t z_dds(DrawRef at) {
    return count_adjacent(at, std::not_equal_to());
}

std::int32_t z_wzgs(DrawRef at) {
    return std::popcount(tail_set(at.main_numbers()));
}

std::int32_t z_zds(DrawRef at) {
    std::int32_t largest = -999'999'999;
    for (const std::int32_t number : at.main_numbers()) largest = std::max(largest, number);
    return largest;
}

std::int32_t z_zxs(DrawRef at) {
    std::int32_t smallest = 999'999'999;
    for (const std::int32_t number : at.main_numbers()) smallest = std::min(smallest, number);
    return smallest;
}

std::int32_t z_kd(DrawRef at) {
    return checked_sub(z_zds(at), z_zxs(at));
}

std::int32_t z_zjs(DrawRef at) {
    if (at.main_count() == 0) return 0;
    const float mean = float(z_hz(at)) / float(at.main_count());
    return std::ranges::min(at.main_numbers(), {}, [&](std::int32_t n) { return std::abs(float(n) - mean); });
}

std::int32_t z_aver(DrawRef at) {
    return rounded_quotient(z_hz(at), at.main_count());
}

std::int32_t f_aver(DrawRef at) {
    return rounded_quotient(f_hz(at), at.game().playway_extra_count);
}

std::int32_t z_zdjj(DrawRef at) {
    return largest_gap(at.main_numbers(), 1);
}

std::int32_t z_zxjj(DrawRef at) {
    std::int32_t smallest = 999;
    for_adjacent(at.main_numbers(),
                 [&](std::int32_t a, std::int32_t b) { smallest = std::min(smallest, checked_distance(a, b)); });
    return smallest;
}

std::int32_t z_jjgs(DrawRef at) {
    DistanceSet gaps;
    for_adjacent(at.main_numbers(), std::ref(gaps));
    return std::max(gaps.size(), 1);
}

std::int32_t z_dxmj(DrawRef at) {
    return gap_measure(at.main_numbers());
}

std::int32_t z_zxmj(DrawRef at) {
    std::array<std::int32_t, max_bet_width> room;
    const std::span sorted(room.begin(), std::ranges::partial_sort_copy(at.main_numbers(), room).out);
    return gap_measure(sorted);
}

std::int32_t z_maxlh(DrawRef at) {
    std::int32_t longest = 1;
    std::int32_t run = 1;
    for_adjacent(at.main_numbers(), [&](std::int32_t a, std::int32_t b) {
        run = rises_by_one(a, b) ? run + 1 : 1;
        longest = std::max(longest, run);
    });
    return longest;
}

std::int32_t z_sd(DrawRef at) {
    const NumberSpan numbers = at.main_numbers();
    std::int32_t largest = 0;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const std::int32_t before = nearest_distance(numbers[i], numbers.first(i));
        const std::int32_t after = nearest_distance(numbers[i], numbers.subspan(i + 1));
        largest = std::max(largest, std::min(before, after));
    }
    return largest;
}

std::int32_t z_ac(DrawRef at) {
    DistanceSet distances;
    for_pairs(at.main_numbers(), std::ref(distances));
    return distances.size() - (at.main_count() - 1);
}

std::int32_t z_cmgs(DrawRef at) {
    if (at.is_first()) return 0;
    return sum_of(at,
                  [previous = previous_numbers(at)](std::int32_t n) { return std::ranges::count(previous, n) > 0; });
}

std::int32_t z_pd(DrawRef at) {
    return at.is_first() ? 0 : skew(at.main_numbers(), previous_numbers(at));
}

std::int32_t f_pd(DrawRef at) {
    return at.is_first() ? 0 : skew(at.extra_numbers(), at.earlier(1).extra_numbers());
}

std::int32_t z_twycgs(DrawRef at) {
    const NumberSpan numbers = at.main_numbers();
    const NumberSpan previous = previous_numbers(at);
    std::int32_t count = 0;
    for (std::size_t i = 0; i < std::min(numbers.size(), previous.size()); ++i) count += numbers[i] == previous[i];
    return count;
}

std::int32_t z_szycgs(DrawRef at) {
    return sum_of(at, [tails = tail_set(previous_numbers(at))](std::int32_t n) { return tails >> tail_of(n) & 1; });
}

std::int32_t z_nmzs(DrawRef at) {
    return sum_of(at, [previous = previous_numbers(at)](std::int32_t n) {
        return std::ranges::any_of(previous, [n](std::int32_t p) { return checked_distance(n, p) == 1; });
    });
}

std::int32_t z_zxlgs(DrawRef at) {
    return std::popcount(tail_set(at.main_numbers()) & (tail_set(previous_numbers(at)) >> 1));
}

std::int32_t z_yxlgs(DrawRef at) {
    return std::popcount(tail_set(at.main_numbers()) & (tail_set(previous_numbers(at)) << 1));
}

std::int32_t z_xlgs(DrawRef at) {
    return z_zxlgs(at) + z_yxlgs(at);
}

std::int32_t z_dxhm(DrawRef at) {
    return decimal_of(at, std::identity());
}

std::int32_t z_zxhm(DrawRef at) {
    const std::int64_t smallest = z_zxs(at);
    const std::int64_t leading = at.main_count() == 3 ? smallest * 10 + z_zjs(at) : smallest;
    return checked_narrow(leading * 10 + z_zds(at));
}

std::int32_t z_c3ys(DrawRef at) {
    return tails_as_decimal(at) % 3;
}

std::int32_t z_c4ys(DrawRef at) {
    return tails_as_decimal(at) % 4;
}

std::int32_t z_c6ys(DrawRef at) {
    return tails_as_decimal(at) % 6;
}

std::int32_t z_c7ys(DrawRef at) {
    return tails_as_decimal(at) % 7;
}

std::int32_t z_c8ys(DrawRef at) {
    return tails_as_decimal(at) % 8;
}

std::int32_t z_c9ys(DrawRef at) {
    return tails_as_decimal(at) % 9;
}

std::int32_t z_lwr_lmgs(DrawRef at) {
    return numbers_of_warmth(at, Warmth::cold);
}

std::int32_t z_lwr_wmgs(DrawRef at) {
    return numbers_of_warmth(at, Warmth::warm);
}

std::int32_t z_lwr_rmgs(DrawRef at) {
    return numbers_of_warmth(at, Warmth::hot);
}

std::int32_t z_whlwr_lmgs_0(DrawRef at) {
    return tails_of_warmth(at, Warmth::cold, TailCounting::once_per_draw);
}

std::int32_t z_whlwr_wmgs_0(DrawRef at) {
    return tails_of_warmth(at, Warmth::warm, TailCounting::once_per_draw);
}

std::int32_t z_whlwr_rmgs_0(DrawRef at) {
    return tails_of_warmth(at, Warmth::hot, TailCounting::once_per_draw);
}

std::int32_t z_whlwr_lmgs_1(DrawRef at) {
    return tails_of_warmth(at, Warmth::cold, TailCounting::every_number);
}

std::int32_t z_whlwr_wmgs_1(DrawRef at) {
    return tails_of_warmth(at, Warmth::warm, TailCounting::every_number);
}

std::int32_t z_whlwr_rmgs_1(DrawRef at) {
    return tails_of_warmth(at, Warmth::hot, TailCounting::every_number);
}

}  // namespace lumora
