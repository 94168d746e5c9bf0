#pragma once

#include <QStringView>
#include <cstdint>

#include "formula/catalogue.h"

// The composite indicators, whose keys carry their parameters. Each function takes the text after the key's name and
// its separator, and throws for a malformed parameter.
namespace lumora {

/// A parameter that must lie in 0..255.
std::int32_t byte_parameter(QStringView text);

/// Empty for a key that starts with the name of no composite.
IndicatorEvaluator composite_evaluator(QStringView key, QuickNesting nesting);

/// "A|B:mode": the pattern of two quick formulas.
IndicatorEvaluator c_2zbzh(QStringView parameters, QuickNesting nesting);
/// "A|B|C:mode": the pattern, or a measure, of three.
IndicatorEvaluator c_3zbzh(QStringView parameters, QuickNesting nesting);
/// "F1|...|Fk:mode": a statistic of up to 20.
IndicatorEvaluator c_zhfx(QStringView parameters, QuickNesting nesting);

}  // namespace lumora
