#pragma once

#include <cstdint>

#include "formula/checked.h"
#include "formula/draw_ref.h"
#include "formula/primitives.h"

// Indicators that walk back through the history. An omission (yl) is the number of draws between this one and the
// latest earlier one that matches: 0 if that is the previous draw, and all earlier draws if none does.
namespace lumora {

/// The omission of a number at any main position, of one at any special position, and of a main number's last digit.
std::int32_t main_number_gap(DrawRef at, std::int32_t number);
std::int32_t extra_number_gap(DrawRef at, std::int32_t number);
std::int32_t main_tail_gap(DrawRef at, std::int32_t tail);

/// The omission, at all positions, of the main number at one position.
template <int Position>
std::int32_t z_numyl_toall(DrawRef at) {
    return main_number_gap(at, at.field(Position));
}
inline constexpr IndicatorFunction z_num1yl_toall = z_numyl_toall<1>;
inline constexpr IndicatorFunction z_num2yl_toall = z_numyl_toall<2>;
inline constexpr IndicatorFunction z_num3yl_toall = z_numyl_toall<3>;
inline constexpr IndicatorFunction z_num4yl_toall = z_numyl_toall<4>;
inline constexpr IndicatorFunction z_num5yl_toall = z_numyl_toall<5>;
inline constexpr IndicatorFunction z_num6yl_toall = z_numyl_toall<6>;
inline constexpr IndicatorFunction z_num7yl_toall = z_numyl_toall<7>;
inline constexpr IndicatorFunction z_num8yl_toall = z_numyl_toall<8>;

/// The same for its last digit (ws).
template <int Position>
std::int32_t z_numwsyl_toall(DrawRef at) {
    return main_tail_gap(at, at.field(Position) % 10);
}
inline constexpr IndicatorFunction z_num1wsyl_toall = z_numwsyl_toall<1>;
inline constexpr IndicatorFunction z_num2wsyl_toall = z_numwsyl_toall<2>;
inline constexpr IndicatorFunction z_num3wsyl_toall = z_numwsyl_toall<3>;
inline constexpr IndicatorFunction z_num4wsyl_toall = z_numwsyl_toall<4>;
inline constexpr IndicatorFunction z_num5wsyl_toall = z_numwsyl_toall<5>;
inline constexpr IndicatorFunction z_num6wsyl_toall = z_numwsyl_toall<6>;
inline constexpr IndicatorFunction z_num7wsyl_toall = z_numwsyl_toall<7>;
inline constexpr IndicatorFunction z_num8wsyl_toall = z_numwsyl_toall<8>;

std::int32_t f_num1yl_toall(DrawRef at);  ///< the omission of special number 1 at all special positions
std::int32_t f_num2yl_toall(DrawRef at);  ///< the same of special number 2
std::int32_t z_ylhz(DrawRef at);          ///< the sum of the omissions of the main numbers

/// How far an indicator, any function of a `DrawRef`, moved since the previous draw; from 0 at the first.
template <typename Indicator>
std::int32_t indicator_amplitude(const Indicator& indicator, DrawRef at) {
    const std::int32_t previous = at.is_first() ? 0 : indicator(at.earlier(1));
    return checked_distance(indicator(at), previous);
}

/// The omission of the indicator's present value. Over a whole history the walks for one value never overlap, so a
/// series costs at most the number of draws times the number of distinct values.
template <typename Indicator>
std::int32_t indicator_omission(const Indicator& indicator, DrawRef at) {
    const std::int32_t value = indicator(at);
    const int earlier_count = at.earlier_count();
    int omission = 0;
    while (omission < earlier_count && indicator(at.history().at(earlier_count - omission)) != value) ++omission;
    return omission;
}

/// The amplitude of that omission.
template <typename Indicator>
std::int32_t indicator_omission_change(const Indicator& indicator, DrawRef at) {
    return indicator_amplitude([&](DrawRef draw) { return indicator_omission(indicator, draw); }, at);
}

}  // namespace lumora
