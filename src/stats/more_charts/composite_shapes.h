#pragma once

#include <QStringList>
#include <optional>
#include <vector>

#include "core/core.h"

namespace lumora::stats {

/// How a number, or a gap between numbers, becomes a shape digit.
struct ShapeRule {
    enum Kind { big_small, big_middle_small, odd_even, prime_composite, remainder };

    Kind kind = big_small;
    int divisor = 3;    ///< of `remainder`; at least 1
    bool tails = true;  ///< judges last digits, and takes in the special numbers

    int digit_of(std::int32_t value, const Game& game) const;
};

/// How many numbers lie between neighbouring positions; the last gap is counted round the ends of the range.
std::vector<std::int32_t> gaps_of(const Game& game, const draw_record& draw);

/// The table of the composite shapes (综合形态): a row for each draw of the working set, of which it keeps a copy.
class CompositeShapes {
public:
    CompositeShapes(const Core& core, const ShapeRule& rule);

    const QStringList& headings() const { return headings_; }
    int row_count() const { return int(draws_.size()); }
    /// The column that lists the gaps. The shapes of the numbers stand before it, and those of the gaps after it.
    int gap_column() const { return gap_column_; }

    QString text(int row, int column) const;
    /// Nothing in a column that holds no shapes.
    std::optional<int> shape(int row, int column) const;

private:
    Game game_;
    ShapeRule rule_;
    std::vector<draw_record> draws_;
    QStringList headings_{"期号", "开奖号码"};
    int gap_column_ = 0;
};

}  // namespace lumora::stats
