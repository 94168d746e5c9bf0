#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace lumora {

inline constexpr int max_bets = 1'000'000;
inline constexpr int max_bet_width = 9;
inline constexpr int max_extra_bets = 100;

/// One bet. The numbers past the width of its list are 0.
struct bet_row {
    std::array<std::uint8_t, max_bet_width> numbers{};
    std::uint8_t prize = 0;  ///< written by the prize check

    /// Too many numbers, or one outside 0..255, throws the range error.
    static bet_row of(std::span<const std::int32_t> numbers);

    auto operator<=>(const bet_row&) const = default;
};

/// Bets that all have `width` numbers.
struct BetList {
    int width = 0;
    std::vector<bet_row> rows;

    int bet_count() const { return int(rows.size()); }
    bool is_full() const { return bet_count() >= max_bets; }
    std::span<const std::uint8_t> numbers(int index) const { return {rows[index].numbers.data(), std::size_t(width)}; }

    /// Appends a bet; a full list throws.
    void add(const bet_row& bet);

    bool operator==(const BetList&) const = default;
};

/// One or two special numbers.
using extra_bet_row = std::array<std::uint8_t, 2>;

}  // namespace lumora
