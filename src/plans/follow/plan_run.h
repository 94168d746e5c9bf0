#pragma once

#include <QStringList>

#include "plans/follow/plan_simulation.h"

namespace lumora {
struct Core;
}

namespace lumora::plans {

/// What a plan says of the next draw.
struct PlanPrediction {
    PlanType type;
    bool kills = false;
    PlanValues plan_next_values;
    QString text;  ///< its values as the plan text writes them, but never shortened
};

struct PlanRun {
    QStringList lines;  ///< the plan text
    PlanTally tally;
    std::optional<PlanPrediction> prediction;
    QString failure;  ///< for the user, when there is no prediction
};

/// Replays a plan over the working set and writes its text. The item must have been repaired.
PlanRun ssjh_run(const tzhgl_ssjh_item_data& item, const PlanOptions& options, const Core& core);

/// The two lines of statistics under a plan text.
QStringList plan_statistics_lines(const PlanTally& tally);

/// How a plan's values are written.
struct PlanValueFormat {
    int width = 0;                           ///< filled with zeros to this many digits
    std::map<std::int32_t, QString> labels;  ///< for the values of the first section

    /// "01,05-03,07"
    QString text(const PlanValues& values) const;
};

/// Zeros in front, up to the length of the range's largest value.
PlanValueFormat padded_plan_format(const PlanRules& rules);

}  // namespace lumora::plans
