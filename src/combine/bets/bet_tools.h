#pragma once

#include <QStringList>

#include "core/bet_list.h"
#include "core/game.h"

// Operations on a whole bet list. One that throws leaves the list as it was.
namespace lumora {

/// 对奖: writes how many numbers of each bet were drawn into its prize byte, and puts the best bets first.
void check_prizes(BetList& bets, std::span<const std::int32_t> drawn);

/// 滤除组号: removes the bets that equal a line, read as two-digit numbers. A line that is too short throws.
void remove_listed_bets(BetList& bets, const QStringList& lines);

/// 滤除复式邻号: removes the bets whose numbers stand side by side, in any order, in one of the lines.
void remove_adjacent_bets(BetList& bets, const QStringList& lines);

/// 直转组: sorts the numbers of each bet, and keeps the first of equal bets.
void group_bets(BetList& bets);

/// 组转直: replaces each bet by all orderings of its numbers. Throws when they do not fit.
void order_bets(BetList& bets);

/// Replaces each number v by field v of `ranking`, and sorts the numbers of each bet. A number outside the game's range
/// is no rank, and stays.
void restore_original_numbers(BetList& bets, const draw_record& ranking, const Game& game);

/// Keeps at most the first `width` numbers of each bet.
void cut_bets(BetList& bets, int width);

/// 交集, 并集, 加集, 差集.
enum class SetOperation { intersection, union_of, concatenation, difference };

/// Combines `result` with `other`, keeping its order. Lines are compared whole, ignoring the case of ASCII letters.
void combine_lines(QStringList& result, const QStringList& other, SetOperation operation);

}  // namespace lumora
