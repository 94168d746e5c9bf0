#pragma once

#include <cstdint>

namespace lumora {

/// The remainder in 0..divisor-1, for a negative value too. The divisor is positive.
template <typename Divisor>
constexpr Divisor floor_mod(std::int64_t value, Divisor divisor) {
    const std::int64_t rest = value % divisor;
    return Divisor(rest < 0 ? rest + divisor : rest);
}

/// The integer nearest to dividend / count, a half going to the even neighbour; 0 when the count is 0.
constexpr std::int64_t quotient_half_even(std::int64_t dividend, std::int64_t count) {
    if (count == 0) return 0;
    const std::int64_t rest = floor_mod(dividend, count);
    const std::int64_t below = (dividend - rest) / count;
    return below + (2 * rest + floor_mod(below, 2) > count);
}

}  // namespace lumora
