#pragma once

#include <QStringView>
#include <vector>

#include "formula/catalogue.h"

namespace lumora {

/// A call of a quick function whose arguments are still texts.
struct QuickCall {
    std::vector<QStringView> texts;  ///< at least one
    /// Parses an argument that one call evaluates about `repeats` times.
    std::function<IndicatorEvaluator(QStringView text, double repeats)> parse;
    QuickNesting nesting;  ///< of the arguments
};

using QuickFunction = IndicatorEvaluator (*)(const QuickCall& call);

/// Null for an unknown name.
QuickFunction find_quick_function(QStringView name);

}  // namespace lumora
