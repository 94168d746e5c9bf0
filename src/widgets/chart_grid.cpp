#include "widgets/chart_grid.h"

#include <numeric>

#include "platform/error.h"

namespace lumora {
namespace {

constexpr int default_row_height = 20;

int checked_index(int index, int count) {
    if (index < 0 || index >= count) throw_range_error();
    return index;
}

void set_border_widths(t_s_cell& cell, int top, int left, int bottom, int right) {
    if (top > 0) cell.border_top.width = top;
    if (left > 0) cell.border_left.width = left;
    if (bottom > 0) cell.border_bottom.width = bottom;
    if (right > 0) cell.border_right.width = right;
}

void copy_content(const t_s_cell& from, t_s_cell& to) {
    to.text = from.text;
    to.user_flag = from.user_flag;
    to.font = from.font;
    to.mark_kind = from.mark_kind;
    to.mark_brush = from.mark_brush;
    to.mark_pen = from.mark_pen;
    to.ball_style = from.ball_style;
    to.ball_colour = from.ball_colour;
}

}  // namespace

void t_s_cell::clear() {
    mark_kind = MarkKind::none;
    link_target.reset();
    text.clear();
    user_flag = false;
}

void t_s_cell::set_ball(int style, int colour, const QString& caption) {
    mark_kind = MarkKind::ball;
    ball_style = style;
    ball_colour = colour;
    text = caption;
}

t_s_grid::t_s_grid(BallSprites balls, int columns, int rows) : layout_cols(columns), balls_(std::move(balls)) {
    reserve(columns, rows);
}

void t_s_grid::reserve(int columns, int row_count) {
    if (row_count > rows()) row_heights_.resize(row_count, rows() == 0 ? default_row_height : int(row_heights_.back()));
    if (columns > cols()) columns_.resize(columns);
    for (GridColumn& column : columns_) {
        t_s_cell model = column.cells.empty() ? t_s_cell() : column.cells.back();
        model.clear();
        model.merge_end.reset();
        column.cells.resize(rows(), model);
    }
}

t_s_grid::GridColumn& t_s_grid::column_at(int column) {
    return columns_[checked_index(column, cols())];
}

t_s_cell& t_s_grid::cell(int column, int row) {
    return column_at(column).cells[checked_index(row, rows())];
}

const t_s_cell& t_s_grid::cell(int column, int row) const {
    return columns_[checked_index(column, cols())].cells[checked_index(row, rows())];
}

void t_s_grid::reset() {
    const int columns_in_use = layout_cols;
    *this = t_s_grid(balls_, cols(), rows());
    layout_cols = columns_in_use;
}

void t_s_grid::clearcells() {
    for (GridColumn& column : columns_) {
        for (t_s_cell& one : column.cells) {
            one.clear();
            one.visible = true;
            one.merge_end.reset();
        }
    }
}

int t_s_grid::colwidth(int column) const {
    return columns_[checked_index(column, cols())].width;
}

void t_s_grid::setcolwidth(int column, int width) {
    column_at(column).width = std::max(0, width);
}

int t_s_grid::rowheight(int row) const {
    return row_heights_[checked_index(row, rows())];
}

void t_s_grid::setrowheight(int row, int height) {
    row_heights_[checked_index(row, rows())] = std::max(1, height);
}

void t_s_grid::setcolcolor(int column, const QColor& colour) {
    for (t_s_cell& one : column_at(column).cells) one.background = colour;
}

void t_s_grid::setrowcolor(int row, const QColor& colour) {
    for (int column = 0; column < cols(); ++column) cell(column, row).background = colour;
}

void t_s_grid::setrowborderwidths(int row, int top, int left, int bottom, int right) {
    for (int column = 0; column < cols(); ++column) set_border_widths(cell(column, row), top, left, bottom, right);
}

void t_s_grid::setcolborderwidths(int column, int top, int left, int bottom, int right) {
    for (t_s_cell& one : column_at(column).cells) set_border_widths(one, top, left, bottom, right);
}

void t_s_grid::setcolborders(int column, const GridPen& pen) {
    for (t_s_cell& one : column_at(column).cells) {
        one.border_left = one.border_right = one.border_top = one.border_bottom = pen;
    }
}

void t_s_grid::setcolvisible(int column, bool visible) {
    for (t_s_cell& one : column_at(column).cells) one.visible = visible;
}

void t_s_grid::setcolshowborders(int column, bool shown) {
    for (t_s_cell& one : column_at(column).cells) one.show_borders = shown;
}

void t_s_grid::mergeinrow(int row, int first, int last, std::optional<GridPlace> end) {
    for (int column = first + 1; column <= last; ++column) cell(column, row).visible = false;
    cell(first, row).merge_end = end.value_or(GridPlace{last, row});
}

void t_s_grid::mergeincol(int column, int first, int last, std::optional<GridPlace> end) {
    for (int row = first + 1; row <= last; ++row) cell(column, row).visible = false;
    cell(column, first).merge_end = end.value_or(GridPlace{column, last});
}

void t_s_grid::saverow(int row) {
    for (int column = 0; column < cols(); ++column) copy_content(cell(column, row), columns_[column].spare);
}

void t_s_grid::restorerow(int row) {
    for (int column = 0; column < cols(); ++column) copy_content(columns_[column].spare, cell(column, row));
}

void t_s_grid::clearsparerow() {
    for (GridColumn& column : columns_) column.spare.clear();
}

int t_s_grid::column_x(int column) const {
    return std::accumulate(columns_.begin(), columns_.begin() + std::clamp(column, 0, cols()), 0,
                           [](int x, const GridColumn& one) { return x + one.width; });
}

int t_s_grid::row_y(int row) const {
    return std::accumulate(row_heights_.begin(), row_heights_.begin() + std::clamp(row, 0, rows()), 0);
}

void t_s_grid::setbounds(const QRect& bounds) {
    bounds_ = bounds;
    const int allocated = rows() - frozen_rows;
    visible_rows_ =
        allocated > 0 ? std::clamp((bounds.height() - row_y(frozen_rows)) / rowheight(frozen_rows), 0, allocated) : 0;
}

QRect t_s_grid::cell_rect(int column, int row) const {
    const GridPlace end = cell(column, row).merge_end.value_or(GridPlace{column, row});
    const QRect span(QPoint(column_x(column), row_y(row)),
                     QPoint(column_x(end.column + 1) - 1, row_y(end.row + 1) - 1));
    return span.translated(bounds_.topLeft() - QPoint(column < frozen_cols ? 0 : scroll_shift(), 0));
}

GridPlace t_s_grid::hittest(const QPoint& point) const {
    int x = point.x() - bounds_.left();
    int y = point.y() - bounds_.top();
    if (x >= frozen_width()) x += scroll_shift();
    GridPlace place;
    for (int column = 0; column < laid_out_columns() && x >= 0; ++column) {
        x -= colwidth(column);
        if (x < 0) place.column = column;
    }
    for (int row = 0; row < layout_rows() && y >= 0; ++row) {
        y -= rowheight(row);
        if (y < 0) place.row = row;
    }
    return place;
}

}  // namespace lumora
