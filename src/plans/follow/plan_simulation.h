#pragma once

#include <functional>
#include <optional>

#include "core/streak.h"
#include "plans/follow/plan_formula.h"
#include "plans/follow/plan_table.h"

namespace lumora::plans {

/// The record of the plans that have ended.
struct PlanTally {
    int plans = 0;
    int wrong = 0;
    Streak right_run;
    Streak wrong_run;

    void count(bool hit);
    /// In percent, to one decimal; 0 without plans.
    double accuracy() const;

    bool operator==(const PlanTally&) const = default;
};

/// One plan, from the draw at which it was made to the draw at which it ended or still stands.
struct PlanRound {
    PlanValues values;
    int first_record = 0;
    int last_record = 0;

    int draws_used() const { return last_record - first_record + 1; }
};

struct PlanOutcome {
    PlanTally tally;
    /// The plan that stands for the next draw; nothing when the formula failed on the way.
    std::optional<PlanRound> open;
};

/// How the plans name a draw within its day or year: the last three digits of its number, "2026040" and "240310040"
/// alike as "040". The start at a day's first draw (从001期开始显示) looks for the label "001".
QString plan_draw_label(std::int64_t draw_number);

/// The record number at which a plan starts; one more than there are draws stands for the next draw.
int plan_start_record(const tzhgl_ssjh_item_data& item, bool only_today, std::span<const draw_record> draws);

/// Follows a plan item's formulas through a history. The draws must stay as they are while it lives.
class PlanSimulation {
public:
    /// Throws when the plan cannot be run: see `PlanRules`.
    PlanSimulation(const tzhgl_ssjh_item_data& item, bool sorts, const History& history);

    const PlanRules& rules() const { return rules_; }
    /// The history that ends with a blank row for the next draw.
    const History& history() const { return next_draw_.history(); }

    /// Makes a plan at `start`, keeps it until it hits or its period is over, makes the next, and so on.
    PlanOutcome run(const PlanFormula& formula, int start,
                    const std::function<void(const PlanRound&, bool hit)>& on_ended = {}) const;

private:
    void make_plan(const PlanFormula& formula, int record, PlanValues& values) const;

    PlanRules rules_;
    Candidate next_draw_;
    int value_count_;
    int period_;
    bool kills_;
    bool sorts_;
};

}  // namespace lumora::plans
