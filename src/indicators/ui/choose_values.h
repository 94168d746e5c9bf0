#pragma once

#include <optional>
#include <vector>

#include "indicators/indicators.h"

class QWidget;

// One call for each way of asking the user for values. Each shows a modal dialog, and gives nothing after 取消.
// Chosen values are ascending. None of them moves the working set's cursor.
namespace lumora {

/// What the windows say of an indicator that does not compile.
inline constexpr const char* bad_indicator_message = "无权限使用该指标，或指标有误";

/// What to offer in the value choice `Tf_getchoiceextend_plus`.
struct ValueRequest {
    /// Serves 过滤助手, 振幅 and 升降; may be empty when there is a `range`.
    QString formula;
    /// The condition's name, which the user may edit; it also selects pattern labels ("组选奇偶").
    QString name;
    /// Lowest and highest value. Without it: those of the formula over the working set.
    std::optional<std::pair<int, int>> range;
    /// Ticked at the start. When one lies outside the range, the offer widens to 0..2000 and keeps it.
    std::vector<std::int32_t> values;
    bool tolerant = false;
    bool offer_tolerance = true;      ///< shows 是否容错
    bool offer_filter_helper = true;  ///< shows 过滤助手
    /// The window's caption; the name and "(取值选择)" when empty.
    QString title;
    /// Thrown as an `Error` when the range is to come from a formula that does not compile.
    QString compile_failure = bad_indicator_message;
};

/// Returns the condition made of the name as edited, the formula, the tolerance flag and the ticked values.
std::optional<tselfzbnode> choose_values(Indicators& indicators, QWidget* parent, const ValueRequest& request);

/// Asks for typed values or a range in `Tf_quickqz`, starting from `values`. Throws `bad_indicator_message` when
/// the code does not compile.
std::optional<std::vector<std::int32_t>> quick_values(Indicators& indicators, QWidget* parent,
                                                      const IndicatorEntry& indicator,
                                                      const std::vector<std::int32_t>& values);

/// Offers `candidates` in the plain check list `Tf_xtqz`, and returns the condition as `choose_values` does.
std::optional<tselfzbnode> tick_values(Indicators& indicators, QWidget* parent, const IndicatorEntry& indicator,
                                       const std::vector<std::int32_t>& candidates);

/// Offers the numbers from..to (within 0..99) as the squares of `Tf_getchoiceextend`, `selected` picked already.
std::optional<std::vector<std::int32_t>> pick_numbers(QWidget* parent, int from, int to,
                                                      const std::vector<std::int32_t>& selected);

}  // namespace lumora
