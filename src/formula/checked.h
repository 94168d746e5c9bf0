#pragma once

#include <cstdint>
#include <limits>
#include <utility>

#include "platform/error.h"

// The 32-bit arithmetic of formulas: a result that does not fit throws, and never wraps.
namespace lumora {

/// `value` in 32 bits, or the overflow error.
inline std::int32_t checked_narrow(std::int64_t value) {
    if (!std::in_range<std::int32_t>(value)) throw_overflow();
    return std::int32_t(value);
}

inline std::int32_t checked_add(std::int32_t a, std::int32_t b) {
    return checked_narrow(std::int64_t(a) + b);
}

inline std::int32_t checked_sub(std::int32_t a, std::int32_t b) {
    return checked_narrow(std::int64_t(a) - b);
}

inline std::int32_t checked_mul(std::int32_t a, std::int32_t b) {
    return checked_narrow(std::int64_t(a) * b);
}

inline std::int32_t checked_abs(std::int32_t a) {
    return a < 0 ? checked_sub(0, a) : a;
}

/// |a - b|
inline std::int32_t checked_distance(std::int32_t a, std::int32_t b) {
    return checked_abs(checked_sub(a, b));
}

inline void check_division(std::int32_t a, std::int32_t b) {
    if (b == 0) throw_division_by_zero();
    if (b == -1 && a == std::numeric_limits<std::int32_t>::min()) throw_overflow();
}

/// Truncates toward zero.
inline std::int32_t checked_div(std::int32_t a, std::int32_t b) {
    check_division(a, b);
    return a / b;
}

/// The remainder has the sign of `a`.
inline std::int32_t checked_mod(std::int32_t a, std::int32_t b) {
    check_division(a, b);
    return a % b;
}

/// `value` if it lies in low..high, or the range error.
inline std::int32_t checked_range(std::int64_t value, std::int32_t low, std::int32_t high) {
    if (value < low || value > high) throw_range_error();
    return std::int32_t(value);
}

/// a / b + 0.5, truncated toward zero: 7 / 2 gives 4, and -7 / 2 gives -3.
inline std::int32_t rounded_quotient(std::int64_t a, std::int32_t b) {
    using Limits = std::numeric_limits<std::int32_t>;
    if (b == 0) throw_division_by_zero();
    return checked_range((2 * a + b) / (2 * std::int64_t(b)), Limits::min(), Limits::max());
}

}  // namespace lumora
