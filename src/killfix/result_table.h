#pragma once

#include "killfix/analysis.h"

namespace lumora::killfix {

/// An analysis laid out as texts, each worked out when it is asked for.
/// Row 0 holds the headings; the rows of the analysis follow, then the headings again and the accuracies.
class ResultTable {
public:
    enum class Role {
        sequence,
        draw,
        drawn,
        outcome,  ///< the indicator's value, or whether a base number won
        formula,
        kill_list,
        // The formulas whose value was drawn, and those values: the wrong kills, or the right bankers.
        hit_formula_count,
        hit_formulas,
        hit_value_count,
        hit_values,
    };

    ResultTable(Analysis analysis, ListDisplay display);

    const Analysis& analysis() const { return analysis_; }
    scheme_kind kind() const { return analysis_.subject().kind; }

    int row_count() const { return accuracy_row() + 1; }
    int repeated_heading_row() const { return analysis_.prediction_row() + 1; }
    int accuracy_row() const { return analysis_.prediction_row() + 2; }
    int column_count() const;
    Role role(int column) const;
    int formula_at(int column) const { return column - first_formula_column(); }

    QString text(int row, int column) const;
    QStringList row_texts(int row) const;

    /// The values of the row's list, and how the list writes one.
    std::vector<std::int32_t> kill_list(int row) const;
    QString list_item(std::int32_t value) const;
    /// The numbers, from 1, of the formulas whose value was drawn.
    std::vector<std::int32_t> hit_formulas(int row) const;
    /// 是否中奖 of a draw row.
    QString base_verdict(int row) const;

    /// What a click on the row lists; nothing where a click has no effect.
    std::optional<QString> clicked_list(int row) const;

    /// All rows, without the marks of the right formulas.
    QList<QStringList> spreadsheet_rows() const;
    /// The values of all formulas as the lines of a text file.
    QStringList kill_data_lines() const;

private:
    int first_formula_column() const;
    QString heading(int column, bool repeated) const;
    QString accuracy_text(int column) const;
    QString value_text(int row, int formula) const;
    QString drawn_text(int row) const;
    QString list_text(int row) const;
    QString hit_text(int row, Role role) const;

    Analysis analysis_;
    ListDisplay display_;
};

}  // namespace lumora::killfix
