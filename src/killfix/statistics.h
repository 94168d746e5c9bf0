// The reports on which values the formulas of a scheme agree on.
#pragma once

#include <QStringList>
#include <functional>

#include "killfix/analysis.h"

namespace lumora::killfix {

/// A counter for each value of a small range.
class Tally {
public:
    explicit Tally(ValueRange range) : range_(range), counts_(range.size()) {}

    /// Values outside the range are skipped.
    void add(std::span<const std::int32_t> values);
    /// 0 outside the range.
    int count(std::int32_t value) const { return range_.contains(value) ? counts_[value - range_.min] : 0; }
    /// -1 for an empty range.
    int largest() const { return counts_.empty() ? -1 : std::ranges::max(counts_); }
    /// The values whose count lies in `wanted`, ascending.
    std::vector<std::int32_t> values_counted(ValueRange wanted) const;

    /// The total and the average, then for each count from 0 to the largest a line with its values.
    QStringList tally_summary(const std::function<QString(int value)>& value_text) const;

private:
    ValueRange range_;
    std::vector<int> counts_;
};

/// Throws unless the last `rows` rows, the prediction row included, lie in a window of so many draws.
void require_rows(int rows, int draw_count);

/// 多期统计: for each of the last rows the numbers that as many formulas gave as is `wanted`, then their summary.
QStringList window_statistics(const Analysis& analysis, int rows, ValueRange wanted);

/// 当前行频率统计: how many formulas gave each value in one row.
struct RowFrequencies {
    RowFrequencies(const Analysis& analysis, int row);

    QString by_value;
    QString by_count;
};

/// 随机统计演绎: analyses random schemes over and over, and sifts the numbers that they agree on in three passes.
struct Deduction {
    ValueRange schemes;  ///< from 1
    int formula_count = 0;
    int repetitions = 0;
    int rows = 0;
    QString indicator;  ///< only reported
    /// The counts that pass: in a row, in a repetition and in a scheme.
    std::array<ValueRange, 3> wanted;

    /// Is asked before each scheme and each repetition whether to go on.
    std::function<bool(int scheme)> proceed;
    /// Fills a scheme with random formulas and analyses it.
    std::function<const Analysis&(int scheme)> analyse_anew;
    std::function<void(const QStringList& lines)> print;

    void run(const Game& game) const;

private:
    QStringList parameter_lines() const;
    /// The numbers that pass the third pass; nothing when the run was stopped.
    std::optional<std::vector<std::int32_t>> run_scheme(int scheme, const Game& game) const;
};

/// 多方案统计: in how many schemes each value of an indicator stood out, for each of the last rows.
class SchemeFrequencies {
public:
    /// One row's counts (tjcs).
    struct ttjcs {
        Tally counts;
        std::int32_t draw_id = 0;
        QString draw_text;
        std::optional<std::int32_t> drawn;  ///< nothing in the prediction row
    };

    /// A value stands out when as many formulas gave it as is `wanted`; without that, when none was given by more.
    SchemeFrequencies(int rows, std::optional<ValueRange> wanted) : row_count_(rows), wanted_(wanted) {}

    /// Counts one more scheme. All analyses must end with the same draws.
    void add(const Analysis& analysis);

    const std::vector<ttjcs>& rows() const { return rows_; }
    QStringList report() const;

private:
    int row_count_;
    std::optional<ValueRange> wanted_;
    std::vector<ttjcs> rows_;
};

}  // namespace lumora::killfix
