#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <variant>

#include "formula/draw_ref.h"
#include "formula/formula_fault.h"

namespace lumora {

class tbtreenode_float;

/// A formula computed in real numbers. It has the variables and operators of `Formula`, except "!", and only the
/// keywords `abs`, `ref` and `roundto`. It never changes and is cheap to copy.
class RealFormula {
public:
    /// Nothing for a text that is no formula. Throws for a malformed number ("3-2", "1.2.3") and for a call with more
    /// than 2005 arguments.
    static std::optional<RealFormula> float_compile(const QString& text);
    /// Also tries each variable at the working set's cursor, and gives nothing if one has no value there.
    static std::optional<RealFormula> float_compile(const QString& text, const Core& core);
    /// Never throws: with the reason for a text that is no formula, malformed numbers included.
    static std::variant<RealFormula, FormulaFault> compile_explained(const QString& text);

    /// Always finite: a failure throws an `Error`.
    double value(DrawRef at) const;

private:
    explicit RealFormula(std::shared_ptr<const tbtreenode_float> root) : root_(std::move(root)) {}

    std::shared_ptr<const tbtreenode_float> root_;
};

}  // namespace lumora
