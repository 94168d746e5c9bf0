#include "stats/ui/more_charts/ball_chart_view.h"

#include <QScrollBar>

#include "platform/error.h"
#include "platform/ui/guard.h"
#include "stats/more_charts/draw_wording.h"
#include "widgets/colours.h"

namespace lumora::stats {
namespace {

constexpr int font_size = 10;
constexpr int ball_colour_count = 9;
constexpr int round_ball = 1;
constexpr int label_width = 60;
constexpr int sum_width = 40;
constexpr int separator_width = 20;
constexpr QColor caption_background(29, 108, 103);
constexpr QColor value_background(2, 122, 185);
constexpr QColor border_colour(163, 204, 207);

}  // namespace

BallChartView::BallChartView(const QString& stem, const Core& core) : ChartGridView("i_" + stem, core, 1), core_(core) {
    horizontalScrollBar()->setObjectName("sb_" + stem + "_h");
    verticalScrollBar()->setObjectName("sb_" + stem + "_v");
    scroll_to_end();
    on(this, &ChartGridView::cell_pressed, this, &BallChartView::press);
}

void BallChartView::show_chart(BallChart chart) {
    chart_ = std::move(chart);
    game_ = core_.game;
    draws_.assign(core_.working_set.records().begin(), core_.working_set.records().end());
    const bool past_the_end = first_item() > draw_count();
    if (grid().highlight_row > draw_count()) grid().highlight_row = 0;

    size_columns();
    set_scrolling({.last_first_item = std::max(1, draw_count()), .page_items = 10, .page_pixels = 50});
    set_contents(draw_count() + 1, [this](t_s_grid&, int first, int count) {
        style_cells();
        fill_header();
        fill_rows(first, count);
    });
    if (past_the_end) scroll_to_end();
}

void BallChartView::start_over() {
    selection_row.clear();
    grid().highlight_row = 0;
    horizontalScrollBar()->setValue(1);
    scroll_to_end();
}

void BallChartView::clear_selection() {
    selection_row.clear();
    refresh();
}

void BallChartView::size_columns() {
    t_s_grid& cells = grid();
    cells.layout_cols = block_start(chart_.block_count());
    cells.frozen_cols = 1 + chart_.shows_numbers;
    cells.frozen_rows = 1 + int(chart_.column_captions.size());
    cells.reserve(cells.layout_cols, cells.frozen_rows);

    QFont cell_font = font();
    cell_font.setPointSize(font_size);
    const auto width_of = [metrics = QFontMetrics(cell_font)](const QString& text) {
        return metrics.horizontalAdvance(text) + 8;
    };
    const auto newest = std::find_if(draws_.rbegin(), draws_.rend(), std::mem_fn(&draw_record::is_real));
    const draw_record sample = newest == draws_.rend() ? draw_record() : *newest;
    cells.setcolwidth(0, std::max(label_width, width_of(draw_caption(sample.id()))));
    if (chart_.shows_numbers) {
        cells.setcolwidth(
            1, std::max(width_of("   01 02 03 04 05 06 | 07   "), width_of(spaced_draw(game_, sample, "- "))));
    }
    if (chart_.shows_sum) cells.setcolwidth(2, sum_width);
    for (int column = lead_columns(); column < cells.layout_cols; ++column) {
        const bool in_block = (column - lead_columns()) % block_stride() < chart_.block_width();
        cells.setcolwidth(column, in_block ? chart_.column_width : separator_width);
    }
}

void BallChartView::style_cells() {
    t_s_grid& cells = grid();
    for (int column = 0; column < cells.layout_cols; ++column) {
        const int block = column < lead_columns() ? -1 : (column - lead_columns()) / block_stride();
        const QColor background =
            block < 0 ? colours::white : t_s_grid::group_colours[block % t_s_grid::group_colours.size()];
        const QColor text = block >= 0 ? colours::white : column == 1 ? colours::red : colours::black;
        cells.setcolborders(column, {border_colour, chart_.border_width});
        cells.setcolshowborders(column, column > 0);
        cells.setcolvisible(column, block < 0 || column < block_start(block) + chart_.block_width());
        for (int row = 0; row < cells.rows(); ++row) {
            t_s_cell& cell = cells.cell(column, row);
            const bool is_header = column > 0 && row < cells.frozen_rows;
            cell.background = !is_header ? background : row == 0 ? caption_background : value_background;
            cell.font = {.size = font_size, .colour = is_header ? colours::white : text};
        }
    }
}

void BallChartView::fill_header() {
    t_s_grid& cells = grid();
    if (chart_.shows_numbers) cells.setcelltext(1, 0, "开奖号");
    if (chart_.shows_sum) cells.setcelltext(2, 0, "和值");
    for (int block = 0; block < chart_.block_count(); ++block) {
        const int start = block_start(block);
        cells.mergeinrow(0, start, start + chart_.block_width() - 1);
        cells.setcelltext(start, 0, chart_.block_captions[block]);
        for (int row = 1; row < cells.frozen_rows; ++row) {
            for (int offset = 0; offset < chart_.block_width(); ++offset) {
                cells.setcelltext(start + offset, row, chart_.column_captions[row - 1][offset]);
            }
        }
    }
}

void BallChartView::fill_rows(int first_item, int count) {
    t_s_grid& cells = grid();
    const History history(game_, draws_);
    std::vector<t_s_cell*> balls_above(chart_.block_count());
    for (int item = first_item; item < first_item + count; ++item) {
        const int row = cells.frozen_rows + item - first_item;
        if (item <= draw_count()) {
            fill_lead_columns(row, history.at(item));
        } else {
            cells.setcelltext(0, row, "选号区");
        }
        for (int block = 0; block < chart_.block_count(); ++block) {
            t_s_cell* const above = std::exchange(balls_above[block], nullptr);
            const std::optional<BallChart::Ball> ball = ball_at(history, item, block);
            if (!ball) continue;
            const int column = block_start(block) + ball->offset;
            balls_above[block] = &cells.cell(column, row);
            balls_above[block]->set_ball(round_ball, ball->colour.value_or(block) % ball_colour_count, ball->text);
            if (above) above->link_target = GridPlace{column, row};
        }
    }
}

void BallChartView::fill_lead_columns(int row, DrawRef at) {
    grid().setcelltext(0, row, draw_caption(at.record().id()));
    if (chart_.shows_numbers) grid().setcelltext(1, row, spaced_draw(game_, at.record(), "- "));
    if (chart_.shows_sum) grid().setcelltext(2, row, QString::number(main_sum(at)));
}

std::optional<BallChart::Ball> BallChartView::ball_at(const History& history, int item, int block) const {
    if (item > draw_count()) {
        const auto selected = selection_row.find(block);
        if (selected == selection_row.end()) return std::nullopt;
        const int offset = selected->second;
        return BallChart::Ball{offset, chart_.captioned_selection ? chart_.column_captions.first()[offset] : QString()};
    }
    try {
        return chart_.ball(history.at(item), block);
    } catch (const Error&) {
        return std::nullopt;  // a box at every scroll step would lock the user out
    }
}

void BallChartView::press(int column, int item, Qt::MouseButton button) {
    if (item <= draw_count()) {
        grid().highlight_row = item;
    } else if (button == Qt::LeftButton && column >= lead_columns()) {
        const auto [block, offset] = std::div(column - lead_columns(), block_stride());
        if (offset >= chart_.block_width()) return;
        const auto selected = selection_row.find(block);
        if (selected != selection_row.end() && selected->second == offset) {
            selection_row.erase(selected);
        } else {
            selection_row[block] = offset;
        }
    }
    refresh();
}

}  // namespace lumora::stats
