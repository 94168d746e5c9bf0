#pragma once

#include <optional>
#include <vector>

#include "formula/catalogue.h"
#include "formula/quick_formula.h"
#include "platform/error.h"

namespace lumora {

inline constexpr int max_open_parentheses = 5;

/// One move of the accumulator that works a quick formula off.
struct QuickStep {
    enum class Kind { operand, open, close };

    Kind kind;
    /// The operator that joins the operand, or the group that opens, to the value so far; 0 for none.
    char16_t joint = 0;
    IndicatorEvaluator operand = {};
};

/// The steps of a text up to its end or its first fault.
struct tgs::Program {
    std::vector<QuickStep> steps;
    bool ok = true;
    QString error_text;
    /// A fault that is thrown, and not merely reported, once the steps have run.
    std::optional<Error> raised;

    std::int32_t run(DrawRef at) const;
};

tgs::Program parse_quick_formula(QStringView text, QuickNesting nesting);

}  // namespace lumora
