#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "formula/draw_ref.h"
#include "formula/number_properties.h"

// The indicators that measure one draw, named as formulas name them: z_ speaks of the main numbers, f_ of the special
// ones. None allocates; a result beyond 32 bits throws.
namespace lumora {

using IndicatorFunction = std::int32_t (*)(DrawRef at);

/// Where occurrences are counted number by number, a larger one throws the range error.
inline constexpr int max_counted_number = 49;

/// By number: how often it was a main number in the `window` draws before this one.
std::array<int, max_counted_number + 1> recent_number_counts(DrawRef at, int window);

/// The main number at a position.
template <int Position>
std::int32_t z_num(DrawRef at) {
    return at.field(Position);
}
inline constexpr IndicatorFunction z_num1 = z_num<1>;
inline constexpr IndicatorFunction z_num2 = z_num<2>;
inline constexpr IndicatorFunction z_num3 = z_num<3>;
inline constexpr IndicatorFunction z_num4 = z_num<4>;
inline constexpr IndicatorFunction z_num5 = z_num<5>;
inline constexpr IndicatorFunction z_num6 = z_num<6>;
inline constexpr IndicatorFunction z_num7 = z_num<7>;
inline constexpr IndicatorFunction z_num8 = z_num<8>;

std::int32_t f_num1(DrawRef at);  ///< special number 1
std::int32_t f_num2(DrawRef at);  ///< special number 2
std::int32_t test(DrawRef at);    ///< the value under dissection
std::int32_t zqs(DrawRef at);     ///< the record number
std::int32_t jgf(DrawRef at);     ///< the separator of argument groups

// Sums. "Big" and "small" are the halves of the number range, unless its thirds are named.
std::int32_t z_hz(DrawRef at);        ///< all numbers
std::int32_t z_hw(DrawRef at);        ///< the last digit of their sum
std::int32_t z_wh(DrawRef at);        ///< last digits
std::int32_t z_jshe(DrawRef at);      ///< odd numbers
std::int32_t z_oshe(DrawRef at);      ///< even numbers
std::int32_t z_zshe(DrawRef at);      ///< primes
std::int32_t z_hshe(DrawRef at);      ///< non-primes
std::int32_t z_dxqdshe(DrawRef at);   ///< big numbers
std::int32_t z_dxqxshe(DrawRef at);   ///< small numbers
std::int32_t z_dzxqdshe(DrawRef at);  ///< the top third
std::int32_t z_dzxqzshe(DrawRef at);  ///< the middle third
std::int32_t z_dzxqxshe(DrawRef at);  ///< the bottom third
std::int32_t z_c3yshe(DrawRef at);    ///< remainders by 3
std::int32_t z_c4yshe(DrawRef at);    ///< remainders by 4
std::int32_t z_c5yshe(DrawRef at);    ///< remainders by 5
std::int32_t z_0lhe(DrawRef at);      ///< numbers with remainder 0 by 3
std::int32_t z_1lhe(DrawRef at);      ///< numbers with remainder 1 by 3
std::int32_t z_2lhe(DrawRef at);      ///< numbers with remainder 2 by 3
std::int32_t z_gwhe(DrawRef at);      ///< last digits 5..9
std::int32_t z_xjhe(DrawRef at);      ///< small odd numbers
std::int32_t z_djhe(DrawRef at);      ///< big odd numbers
std::int32_t z_xohe(DrawRef at);      ///< small even numbers
std::int32_t z_dohe(DrawRef at);      ///< big even numbers
std::int32_t z_xzhe(DrawRef at);      ///< small primes
std::int32_t z_dzhe(DrawRef at);      ///< big primes
std::int32_t z_xhhe(DrawRef at);      ///< small non-primes
std::int32_t z_dhhe(DrawRef at);      ///< big non-primes
std::int32_t z_wjh(DrawRef at);       ///< each number times its position
std::int32_t z_fwjh(DrawRef at);      ///< each number times its position from the end
std::int32_t z_jwh(DrawRef at);       ///< the last digits of the products of all pairs
std::int32_t z_js(DrawRef at);        ///< the product of all numbers
std::int32_t f_hz(DrawRef at);        ///< the special numbers
std::int32_t f_cz(DrawRef at);        ///< special number 2 less special number 1

// Counts.
std::int32_t z_jsgs(DrawRef at);      ///< odd numbers
std::int32_t z_zsgs(DrawRef at);      ///< primes
std::int32_t z_dsgs(DrawRef at);      ///< numbers above half the count of numbers: 6..9 among digits
std::int32_t z_gwgs(DrawRef at);      ///< last digits 5..9
std::int32_t z_ymgs(DrawRef at);      ///< yin last digits
std::int32_t z_3fq_1qgs(DrawRef at);  ///< numbers in the bottom third
std::int32_t z_3fq_2qgs(DrawRef at);  ///< numbers in the middle third
std::int32_t z_3fq_3qgs(DrawRef at);  ///< numbers in the top third
std::int32_t z_lmzs(DrawRef at);      ///< adjacent positions that rise by one
std::int32_t z_jhlx(DrawRef at);      ///< adjacent positions both odd
std::int32_t z_ohlx(DrawRef at);      ///< adjacent positions both even
std::int32_t z_zhlx(DrawRef at);      ///< adjacent positions both prime
std::int32_t z_hhlx(DrawRef at);      ///< adjacent positions both not prime
std::int32_t z_dds(DrawRef at);       ///< adjacent positions that differ
std::int32_t z_wzgs(DrawRef at);      ///< distinct last digits

/// How many main numbers leave this remainder.
template <int Divisor, int Remainder>
std::int32_t remainder_count(DrawRef at) {
    return std::int32_t(std::ranges::count_if(at.main_numbers(), [](int n) { return n % Divisor == Remainder; }));
}
inline constexpr IndicatorFunction z_c3y0 = remainder_count<3, 0>;
inline constexpr IndicatorFunction z_c3y1 = remainder_count<3, 1>;
inline constexpr IndicatorFunction z_c3y2 = remainder_count<3, 2>;
inline constexpr IndicatorFunction z_c4y0 = remainder_count<4, 0>;
inline constexpr IndicatorFunction z_c4y1 = remainder_count<4, 1>;
inline constexpr IndicatorFunction z_c4y2 = remainder_count<4, 2>;
inline constexpr IndicatorFunction z_c4y3 = remainder_count<4, 3>;
inline constexpr IndicatorFunction z_c5y0 = remainder_count<5, 0>;
inline constexpr IndicatorFunction z_c5y1 = remainder_count<5, 1>;
inline constexpr IndicatorFunction z_c5y2 = remainder_count<5, 2>;
inline constexpr IndicatorFunction z_c5y3 = remainder_count<5, 3>;
inline constexpr IndicatorFunction z_c5y4 = remainder_count<5, 4>;

// Extremes and gaps. A gap is the distance between the numbers at adjacent positions.
std::int32_t z_zds(DrawRef at);    ///< the largest number; -999,999,999 of none
std::int32_t z_zxs(DrawRef at);    ///< the smallest number; 999,999,999 of none
std::int32_t z_kd(DrawRef at);     ///< the span
std::int32_t z_zjs(DrawRef at);    ///< the first number nearest to the mean
std::int32_t z_aver(DrawRef at);   ///< the mean, rounded half up
std::int32_t f_aver(DrawRef at);   ///< the same of the special numbers; throws without any
std::int32_t z_zdjj(DrawRef at);   ///< the largest gap, at least 1
std::int32_t z_zxjj(DrawRef at);   ///< the smallest gap, at most 999
std::int32_t z_jjgs(DrawRef at);   ///< how many distinct gaps, at least 1
std::int32_t z_dxmj(DrawRef at);   ///< the largest of the gaps and first - last + 9
std::int32_t z_zxmj(DrawRef at);   ///< the same in ascending order
std::int32_t z_maxlh(DrawRef at);  ///< the longest run that rises by one
std::int32_t z_sd(DrawRef at);     ///< scatter: the largest distance from a number to its nearest fellow
std::int32_t z_ac(DrawRef at);     ///< AC value: the distinct distances of all pairs, less the number of gaps

// Comparisons with the previous draw. At the first draw these three are 0,
std::int32_t z_cmgs(DrawRef at);  ///< repeated numbers
std::int32_t z_pd(DrawRef at);    ///< skew: the largest distance from a number to the nearest previous one
std::int32_t f_pd(DrawRef at);    ///< the same of the special numbers
// and these compare it with itself.
std::int32_t z_twycgs(DrawRef at);  ///< numbers repeated at their position
std::int32_t z_szycgs(DrawRef at);  ///< numbers whose last digit is repeated
std::int32_t z_nmzs(DrawRef at);    ///< numbers next to a previous one
std::int32_t z_zxlgs(DrawRef at);   ///< distinct last digits one below a previous last digit
std::int32_t z_yxlgs(DrawRef at);   ///< distinct last digits one above a previous last digit
std::int32_t z_xlgs(DrawRef at);    ///< the sum of those two

// The draw read as one decimal number.
std::int32_t z_dxhm(DrawRef at);  ///< its numbers as the digits
std::int32_t z_zxhm(DrawRef at);  ///< its smallest, middle (of three only) and largest number as the digits
std::int32_t z_c3ys(DrawRef at);  ///< its last digits as the digits, modulo 3
std::int32_t z_c4ys(DrawRef at);  ///< modulo 4
std::int32_t z_c6ys(DrawRef at);  ///< modulo 6
std::int32_t z_c7ys(DrawRef at);  ///< modulo 7
std::int32_t z_c8ys(DrawRef at);  ///< modulo 8
std::int32_t z_c9ys(DrawRef at);  ///< modulo 9

// How many numbers are cold, warm or hot (lwr) by the draws before this one.
std::int32_t z_lwr_lmgs(DrawRef at);      ///< cold
std::int32_t z_lwr_wmgs(DrawRef at);      ///< warm
std::int32_t z_lwr_rmgs(DrawRef at);      ///< hot
std::int32_t z_whlwr_lmgs_0(DrawRef at);  ///< cold last digit, a digit counting once in a draw
std::int32_t z_whlwr_wmgs_0(DrawRef at);  ///< warm, likewise
std::int32_t z_whlwr_rmgs_0(DrawRef at);  ///< hot, likewise
std::int32_t z_whlwr_lmgs_1(DrawRef at);  ///< cold last digit, every number counting
std::int32_t z_whlwr_wmgs_1(DrawRef at);  ///< warm, likewise
std::int32_t z_whlwr_rmgs_1(DrawRef at);  ///< hot, likewise

}  // namespace lumora
