#pragma once

#include <map>

#include "stats/more_charts/ball_charts.h"
#include "widgets/chart_grid_view.h"

namespace lumora::stats {

/// Shows a `BallChart` of the working set. Under the newest draw lies the selection row (选号区), in which the user
/// may put one ball into each block; a click on a draw highlights it.
class BallChartView : public ChartGridView {
public:
    /// The view is named i_<stem>, and its bars sb_<stem>_h and sb_<stem>_v.
    BallChartView(const QString& stem, const Core& core);

    /// Takes a copy of the working set. The scroll position, the highlight and the selection stay.
    void show_chart(BallChart chart);
    /// Back to the newest draws, with nothing highlighted or selected.
    void start_over();
    void clear_selection();

private:
    int draw_count() const { return int(draws_.size()); }
    int lead_columns() const { return 1 + chart_.shows_numbers + chart_.shows_sum; }
    int block_stride() const { return chart_.block_width() + chart_.separated; }
    int block_start(int block) const { return lead_columns() + block * block_stride(); }

    void size_columns();
    void style_cells();
    void fill_header();
    void fill_rows(int first_item, int count);
    void fill_lead_columns(int row, DrawRef at);
    std::optional<BallChart::Ball> ball_at(const History& history, int item, int block) const;
    void press(int column, int item, Qt::MouseButton button);

    const Core& core_;
    BallChart chart_;
    Game game_;
    std::vector<draw_record> draws_;
    std::map<int, int> selection_row;  ///< for a block, the offset of its ball
};

}  // namespace lumora::stats
