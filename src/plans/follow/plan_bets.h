#pragma once

#include <QStringList>

#include "core/core.h"
#include "plans/follow/plan_run.h"

// The bets of the plans window. They are texts, "01 05 12" or "305", because the user may edit them.
namespace lumora::plans {

/// Whether the game is small enough to list a plan's bets; `wanted` counts only for combination games.
bool lists_plan_bets(const Core& core, bool wanted);

/// Every bet of the play-way that agrees with the prediction; none for the types that have no bets.
QStringList ssjh_to_bets(const PlanPrediction& prediction, const Core& core);

/// The bets in a text: each line of a combination game, read in pairs of digits, or each word of a digit game.
QStringList parse_bet_lines(const QStringList& lines, const Game& game);

/// One bet a line, or `per_row` in a digit game.
QStringList plan_bet_lines(const QStringList& bets, const Game& game, int per_row);

/// 直转组, 组转直 and 滤除组号. Each throws for a bet with too few numbers.
QStringList grouped_plan_bets(const QStringList& bets, const Game& game);
QStringList ordered_plan_bets(const QStringList& bets, const Game& game);
QStringList plan_bets_without(const QStringList& bets, const QStringList& unwanted_lines, const Game& game);

}  // namespace lumora::plans
