#pragma once

#include <cstdint>

namespace lumora {

/// 1 counts as prime throughout the program; 0 and negative numbers do not.
constexpr bool is_prime(std::int32_t n) {
    constexpr std::uint64_t primes_below_64 = 0x28208A20A08A28AE;
    if (n < 64) return n > 0 && (primes_below_64 >> n & 1);
    if (n % 2 == 0) return false;
    for (std::int32_t divisor = 3; divisor <= n / divisor; divisor += 2) {
        if (n % divisor == 0) return false;
    }
    return true;
}

/// 0 (yin) for the last digits 1, 2, 5, 8 and 9; 1 (yang) for the others.
constexpr int tail_yinyang(std::int32_t n) {
    const int tail = n % 10;
    return tail == 1 || tail == 2 || tail == 5 || tail == 8 || tail == 9 ? 0 : 1;
}

}  // namespace lumora
