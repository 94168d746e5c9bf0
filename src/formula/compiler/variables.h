#pragma once

#include <QStringView>
#include <cstdint>
#include <optional>
#include <span>

#include "formula/draw_ref.h"

namespace lumora {

/// What a variable answers when the draw cannot give it a value.
inline constexpr std::int32_t no_variable_value = -999'999'999;

/// A name that stands for a measure of the draw.
struct FormulaVariable {
    const char* name;
    std::int32_t (*value)(DrawRef at);
    /// After the first draw, its value is a sum to which each main number adds a share that the others do not affect.
    bool is_additive = false;
    /// Its value, if that is the same at every draw.
    std::optional<std::int32_t> constant;
};

std::span<const FormulaVariable> formula_variables();

/// Null for an unknown name.
const FormulaVariable* find_formula_variable(QStringView name);

}  // namespace lumora
