#pragma once

#include <QStringList>
#include <vector>

#include "indicators/collection.h"
#include "indicators/conditions.h"

namespace lumora {

inline constexpr int max_common_rows = 1800;

/// One indicator (zb) of the 常用指标 grid, and what the user set for it.
struct tloadzbinfo_data {
    tselfzbnode condition;
    bool selected = false;

    IndicatorEntry indicator() const { return {condition.formula, condition.caption}; }
};

/// One row of the grid: a group's title or an indicator.
struct tloadallinfo_data {
    int index = -1;  ///< of the indicator; -1 for a title
    QString caption;

    bool is_title() const { return index < 0; }
};

/// A catalogue of indicators that can be ticked as conditions.
struct CommonIndicators {
    /// Replaces the catalogue by the lines of a .zbc file. Each position keeps its two flags and loses its values.
    /// False when there were more than `max_common_rows` rows: those are left out.
    bool load(const QStringList& lines);
    /// Unticks everything and drops the values.
    void reset();

    /// The ticked indicators, in grid order.
    std::vector<tselfzbnode> selected_conditions() const;
    /// The index of the last ticked indicator that has no values; -1 when there is none.
    int last_unvalued() const;
    /// Ticks the indicator that has the condition's formula, with its values and flag. False when there is none.
    bool select(const tselfzbnode& condition);
    /// 取值汇总: how many indicators are ticked, in all and in each group.
    QStringList summary() const;

    std::vector<tloadzbinfo_data> tloadzbinfo;    ///< the indicators
    std::vector<tloadallinfo_data> tloadallinfo;  ///< the rows
};

}  // namespace lumora
