#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "formula/draw_ref.h"
#include "formula/formula_fault.h"

namespace lumora {

class tbtreenode;

/// Divides the arguments of some keywords into groups; formulas write it as `jgf`.
inline constexpr std::int32_t group_separator = 2'000'000'000;

/// A compiled formula. It never changes, is cheap to copy, and may be evaluated by several threads at once.
/// An evaluation that fails (overflow, division by zero, a value out of range) throws an `Error`.
class Formula {
public:
    /// Nothing for a text that is no formula, "[q]" texts included. Throws for a malformed number ("3-2", "1.5") and
    /// for a call with more than 2005 arguments.
    static std::optional<Formula> compile(const QString& text);
    /// Also tries each variable at the working set's cursor, and gives nothing if one has no value there.
    static std::optional<Formula> compile(const QString& text, const Core& core);
    /// As `compile`, but what would throw gives nothing too.
    static std::optional<Formula> try_compile(const QString& text);
    /// As `try_compile`, with the reason for a text that is no formula, "[q]" texts included.
    static std::variant<Formula, FormulaFault> compile_explained(const QString& text);
    static std::variant<Formula, FormulaFault> compile_explained(const QString& text, const Core& core);
    /// As `compile`, but a text that is no formula throws "公式有误" with the reason.
    static Formula require(const QString& text);
    /// As `try_compile`, but a text that is no formula throws `message` with the reason.
    static Formula require(const QString& text, const QString& message);
    static Formula require(const QString& text, const Core& core, const QString& message);
    /// As `compile`, but a text with "[q]" goes to the quick evaluator; where that fails, `value` throws.
    static std::optional<Formula> compile_either(const QString& text);

    const QString& text() const { return text_; }

    std::int32_t value(DrawRef at) const;
    /// At the cursor of the working set.
    std::int32_t value(const Core& core) const;
    /// Nothing where `value` throws.
    std::optional<std::int32_t> try_value(DrawRef at) const;

    /// The values at all draws, oldest first. Much faster than `value` at each for a formula that looks far back.
    std::vector<std::int32_t> series(const History& history) const;
    std::vector<std::int32_t> series(const Core& core) const;
    /// The values at the record numbers from..to, as far as they exist.
    std::vector<std::int32_t> series(const History& history, int from, int to) const;
    /// As `series`, with nothing for each draw at which the formula fails.
    std::vector<std::optional<std::int32_t>> try_series(const History& history, int from, int to) const;

    /// The same formula for many evaluations within one history: it remembers what it learns about the draws. Use it
    /// at places of that history only, and drop it when the draws, the settings or the chart cell change.
    Formula prepared_for(const History& history) const;
    /// As `prepared_for`, for a run that tests any number of `Candidate`s of that history, on any number of threads.
    Formula prepared_for_candidates(const History& history) const;

private:
    Formula(QString text, std::shared_ptr<const tbtreenode> root, bool is_prepared = false);
    static std::variant<Formula, FormulaFault> compiled(const QString& text, std::optional<DrawRef> current,
                                                        bool malformed_throws);

    QString text_;
    std::shared_ptr<const tbtreenode> root_;
    bool needs_tables_;
};

/// The extremes of a formula's values. Over no draws they keep these start values.
struct FormulaRange {
    std::int32_t min = 999'999'999;
    std::int32_t max = -999'999'999;

    bool operator==(const FormulaRange&) const = default;
};

/// Over the record numbers from..to; a `from` that is no record number stands for the current draw.
FormulaRange formula_max_min_over_draws(const Formula& formula, const History& history, int from, int to);
/// Over all draws.
FormulaRange formula_max_min_over_draws(const Formula& formula, const History& history);
/// Throws "公式有误", with the reason, for a text that is no formula.
FormulaRange formula_text_max_min_over_draws(const QString& text, const History& history, int from, int to);

}  // namespace lumora
