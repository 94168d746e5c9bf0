#pragma once

#include <functional>

#include "combine/combine.h"
#include "plans/follow/plan_run.h"

// A plan's prediction as a condition on bets.
namespace lumora::plans {

/// The condition that the plan's own bets must meet; nothing for the types that have no bets.
std::optional<tselfzbnode> plan_bet_condition(const PlanPrediction& prediction, const Game& game);

/// Appends the prediction to the matching condition list of the combining window, and returns the message that says
/// so. `ask_tolerant` is called only when there is a condition to add. Throws for a type that has none, or a full list.
QString add_plan_condition(Combine& combine, const PlanPrediction& prediction,
                           const std::function<bool()>& ask_tolerant);

}  // namespace lumora::plans
