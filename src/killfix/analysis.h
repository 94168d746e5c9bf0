#pragma once

#include <QStringList>
#include <functional>

#include "killfix/judging.h"

namespace lumora::killfix {

/// What each formula of a scheme said about each draw of a window, and says about the next one.
///
/// Rows count from 1: the draws, then the prediction row. Formulas count from 0. A formula is evaluated at the draw
/// that it predicts, so it must look back by itself. The analysis holds all that it shows and never changes.
class Analysis {
public:
    /// From record `first` to the last real draw. Throws for a faulty indicator, but never for a faulty formula.
    /// `progress` hears how many formulas are done.
    Analysis(const Core& core, const Subject& subject, const QStringList& formulas, int first,
             const std::function<void(int done)>& progress = {});

    const Subject& subject() const { return subject_; }
    const Game& game() const { return game_; }
    int formula_count() const { return int(results_.size()); }
    int draw_count() const { return int(draws_.size()); }
    int prediction_row() const { return draw_count() + 1; }
    bool is_draw_row(int row) const { return row >= 1 && row <= draw_count(); }
    bool has_values(int row) const { return row >= 1 && row <= prediction_row(); }

    const draw_record& draw(int row) const { return draws_[row - 1]; }
    /// The draw number, or "预测期".
    QString row_caption(int row) const;
    /// What the row's values are compared with; empty in the prediction row.
    std::span<const std::int32_t> drawn(int row) const;
    bool is_drawn(int row, std::int32_t value) const { return is_draw_row(row) && judging_.is_drawn(row - 1, value); }

    /// As the formula gave it.
    std::int32_t result(int row, int formula) const { return results_[formula].values[row - 1]; }
    /// What the result stands for; see `Judging::meaning`.
    std::int32_t value(int row, int formula) const { return judging_.meaning(result(row, formula)); }
    /// The values of all formulas, those that failed counting as 1.
    std::vector<std::int32_t> values(int row) const;
    /// The same for those who act on them: throws when a formula shows no value.
    std::vector<std::int32_t> formula_cell_values(int row) const;
    /// The self-defined kill shows no value for a formula that does not compile.
    bool shows_value(int formula) const { return subject_.kind != scheme_kind::selfsh || results_[formula].compiles; }

    bool is_right(int row, int formula) const {
        return is_draw_row(row) && judging_.is_right(row - 1, result(row, formula));
    }
    /// In thousandths, halves rounded to even.
    int accuracy(int formula) const;

    /// Names the last formula that failed; empty when none did.
    QString failure_message() const;

    /// The formulas in a new order, in which equal ones keep theirs.
    std::vector<int> order_by_accuracy(bool descending) const;
    /// By how many formulas share their value in `row`. Throws for a value that cannot be counted.
    std::vector<int> order_by_frequency(int row, bool descending) const;

private:
    Subject subject_;
    Game game_;
    std::vector<draw_record> draws_;
    Judging judging_;
    std::vector<FormulaResults> results_;
    std::vector<int> hits_;
};

}  // namespace lumora::killfix
