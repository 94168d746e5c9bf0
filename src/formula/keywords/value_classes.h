#pragma once

#include "formula/keywords/values.h"
#include "formula/number_properties.h"

// The classes into which formulas sort a value. The catalogue's look-alikes number theirs differently.
namespace lumora {

/// 1 for an even value.
inline std::int32_t parity_class(std::int32_t x) {
    return x % 2 == 0;
}

/// 0 for 1 and the primes.
inline std::int32_t prime_class(std::int32_t x) {
    return !is_prime(x);
}

/// 1 for a value below 5.
inline std::int32_t size_class(std::int32_t x) {
    return x < 5;
}

inline std::int32_t tail_size_class(std::int32_t x) {
    return size_class(x % 10);
}

/// 1 for the last digits 1, 2, 5, 8 and 9.
inline std::int32_t yin_class(std::int32_t x) {
    return tail_yinyang(std::abs(x % 10)) == 0;
}

/// 0 from 6 up, 1 for 3..5, 2 below.
inline std::int32_t band_class(std::int32_t x) {
    return (x < 6) + (x < 3);
}

inline std::int32_t tail_band_class(std::int32_t x) {
    return band_class(x % 10);
}

inline std::int32_t residue_class(std::int32_t x) {
    return x % 3;
}

/// 0 above the mean, 1 below it, 2 at it.
inline std::int32_t mean_class(std::int32_t x, std::int32_t mean) {
    return x > mean ? 0 : x < mean ? 1 : 2;
}

/// 0 cold, 1 warm, 2 hot.
inline std::int32_t heat_class(std::int32_t count, std::int32_t cold_max, std::int32_t hot_min) {
    return count <= cold_max ? 0 : count < hot_min ? 1 : 2;
}

/// 0 when the formula rose since the previous draw, 1 when it held, 2 when it fell.
std::int32_t value_trend_class(const Operand& formula, DrawRef at);
bool value_fell_or_held(const Operand& formula, DrawRef at);

/// 2 for one of the previous values, 0 for a neighbour of one, 1 otherwise.
std::int32_t neighbour_class(std::int32_t x, ValueSpan previous);

/// 0 for one of the previous values, 1 for one of those before them, 2 otherwise.
std::int32_t repeat_class(std::int32_t x, ValueSpan previous, ValueSpan before_previous);

/// How often each last digit came up in a list of formulas over some draws.
class DigitHeat {
public:
    /// Counting mode 1 counts every occurrence, any other a digit once per draw.
    DigitHeat(Arguments list, const DrawWalk& walk, std::int32_t counting_mode);

    /// Whether the last digit of `x` is cold, warm or hot.
    std::int32_t class_of(std::int32_t x, std::int32_t cold_max, std::int32_t hot_min) const {
        return heat_class(counts_[tallied_digit(x)], cold_max, hot_min);
    }

private:
    std::array<std::int32_t, 10> counts_{};
};

}  // namespace lumora
