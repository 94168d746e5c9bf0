#pragma once

#include <optional>

#include "indicators/indicators.h"

class QWidget;

// The questions that make and change formula conditions, for any list of them. Each gives nothing after 取消.
namespace lumora {

/// Asks for an indicator of the main or the special numbers. Its caption is its formula when the user gave none.
std::optional<IndicatorEntry> ask_condition_indicator(Indicators& indicators, QWidget* parent, IndicatorArea area);
/// Offers a condition's values, name and tolerance for change. With the tolerance hidden, the result is not tolerant.
std::optional<tselfzbnode> ask_condition_values(Indicators& indicators, QWidget* parent, const tselfzbnode& condition,
                                                bool hide_tolerance = false);

}  // namespace lumora
