#pragma once

#include <QStringList>
#include <functional>
#include <vector>

#include "core/core.h"
#include "formula/draw_ref.h"
#include "stats/more_charts/field_styles.h"

namespace lumora::stats {

/// A trend chart made of equal blocks of columns, in each of which every draw puts one ball.
struct BallChart {
    struct Ball {
        int offset = 0;  ///< the column within the block
        QString text;
        /// Counts on through the sprite colours; that of the block when left out.
        std::optional<int> colour;
    };

    int block_count() const { return int(block_captions.size()); }
    int block_width() const { return int(column_captions.first().size()); }

    QStringList block_captions;
    /// The header rows under a block's caption; at least one, with a text for each column of the block.
    QList<QStringList> column_captions;
    /// May throw, as formulas do.
    std::function<Ball(DrawRef at, int block)> ball;
    /// Whether a ball of the selection row shows the caption of its column.
    bool captioned_selection = true;

    int column_width = 20;
    int border_width = 2;
    bool separated = true;       ///< a gap follows each block
    bool shows_numbers = false;  ///< a column with the drawn numbers comes before the blocks
    bool shows_sum = false;      ///< and after it one with their sum
};

// A block for each position.
BallChart tail_chart(const Core& core);
BallChart parity_chart(const Core& core);
BallChart prime_chart(const Core& core);
BallChart remainder_chart(const Core& core, int divisor);
BallChart field_chart(const Core& core, const FieldMatrix& matrix, bool tails);

// Properties of the whole draw. A count above 6 stands in the column of 6, under its own value.
BallChart class_count_chart();
BallChart zone_count_chart(int zones);
BallChart sum_chart();

std::int64_t main_sum(DrawRef at);

}  // namespace lumora::stats
