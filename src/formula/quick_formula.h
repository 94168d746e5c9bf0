#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

#include "formula/draw_ref.h"
#include "formula/formula.h"

namespace lumora {

/// How deeply a quick formula lies within others. Bounding it keeps any text from exhausting the stack or the user.
struct QuickNesting {
    int depth = 0;
    double evaluations = 1;  ///< roughly how often it is evaluated for one value of the outermost formula

    QuickNesting inner(double repeats) const { return {depth + 1, evaluations * repeats}; }
};

/// A quick formula (gs): catalogue keys, offsets like "[-1]" and eleven functions, read from left to right without
/// priorities. It is parsed once, never changes, is cheap to copy and may be evaluated by several threads at once.
class tgs {
public:
    /// `text` is without the marker. Never throws: what is wrong with a text shows when it is evaluated.
    explicit tgs(QStringView text, QuickNesting nesting = {});

    /// Whether a formula as the user wrote it is a quick one: it holds the marker "[q]".
    static bool is_marked(const QString& text) { return text.contains("[q]"); }
    /// Drops the first three characters of a marked text.
    static tgs from_marked(const QString& text);

    /// Nothing, at every draw, for a faulty text. Overflow, division by zero, a malformed integer and more than five
    /// open parentheses throw.
    std::optional<std::int32_t> evaluate(DrawRef at) const;
    /// Whether the text is free of faults.
    bool ok() const;
    /// Why it is not.
    const QString& error_text() const;

    struct Program;

private:
    std::shared_ptr<const Program> program_;
};
using QuickFormula = tgs;

// The quick functions getzf, getylz, getylzzf and getzfylz on a text without the marker; a faulty one counts as 0 at
// every draw. For many draws, parse "getylz(...)" once instead.
std::int32_t formula_text_amplitude(const QString& text, DrawRef at);
std::int32_t formula_text_omission(const QString& text, DrawRef at);
std::int32_t formula_text_omission_change(const QString& text, DrawRef at);
std::int32_t formula_amplitude_omission(const QString& text, DrawRef at);

/// Over the record numbers from..to; a `from` that is no record number stands for the current draw. The text may be
/// marked. A faulty one leaves the start values.
FormulaRange tgs_formula_max_min_over_draws(const QString& text, const History& history, int from, int to);

}  // namespace lumora
