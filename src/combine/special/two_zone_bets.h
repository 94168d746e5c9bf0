#pragma once

#include <QStringList>
#include <random>
#include <span>
#include <vector>

#include "core/core.h"

// Complete bets of a game with special numbers: the main numbers of a play-way, then its special numbers.
namespace lumora {

inline constexpr int max_two_zone_bets = 50'000;

struct two_zone_row {
    std::vector<std::int32_t> numbers;
    int prize_level = 0;  ///< 1..6 from the prize check; 0 for no prize
};

using TwoZoneBets = std::vector<two_zone_row>;

/// 顺序匹配, 随机匹配, 全组合匹配.
enum class Matching { in_turn, at_random, every_pair };

/// Pairs `bet_list` with `extra_bet_list`. Throws when either is empty, or when the result would be too long.
TwoZoneBets match_zones(const Core& core, Matching matching, std::mt19937& random);

/// In each zone the numbers differ and ascend. Bets may repeat.
TwoZoneBets random_two_zone_bets(const Game& game, int count, std::mt19937& random);

/// 对奖: gives each bet its level, and puts the best first. `drawn` is laid out like a bet.
void check_two_zone_prizes(TwoZoneBets& bets, std::span<const std::int32_t> drawn, int main_count);
QString prize_level_text(int level);
/// "一等奖:0个;二等奖:1个;...未中奖:7个"
QString prize_summary(const TwoZoneBets& bets);

/// The bets for printing: `between_zones` after the last main number, `between_numbers` elsewhere.
QStringList printed_two_zone_lines(const TwoZoneBets& bets, int main_count, const QString& between_numbers,
                                   const QString& between_zones);

/// The rows of a result file, which holds one on each line.
struct NumberRows {
    std::vector<std::vector<std::int32_t>> rows;
    /// What the user should hear of the lines that were left out; empty when none was.
    QString problems;
};

/// Takes the first `width` numbers of each line, and at most `capacity` lines. Throws when there are lines, but none
/// can be used.
NumberRows parse_number_rows(const QStringList& lines, int width, int capacity);

}  // namespace lumora
