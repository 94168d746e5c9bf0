#pragma once

#include <QColor>
#include <QRect>
#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "widgets/balls.h"
#include "widgets/chart_definitions.h"

namespace lumora {

struct t_s_font {
    QString name;  ///< empty: the window's own
    int size = 8;  ///< points
    QColor colour = Qt::black;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike_out = false;

    bool operator==(const t_s_font&) const = default;
};

struct GridPen {
    QColor colour = Qt::black;
    int width = 0;  ///< 0 draws one pixel
    Qt::PenStyle style = Qt::SolidLine;
};

/// Names a cell of a grid; -1 for a coordinate outside it.
struct GridPlace {
    int column = -1;
    int row = -1;

    bool operator==(const GridPlace&) const = default;
};

enum class MarkKind { none, ball, ellipse, rectangle };

/// One cell of the chart grid.
struct t_s_cell {
    /// Removes what changes from one filling to the next: mark, link, text and flag.
    void clear();
    /// Gives the cell a ball and its text.
    void set_ball(int style, int colour, const QString& caption = {});

    QString text;
    bool left_aligned = false;
    bool user_flag = false;  ///< free for the grid's users
    t_s_font font;
    QColor background = Qt::white;
    bool visible = true;
    bool show_borders = true;
    GridPen border_left, border_right, border_top, border_bottom;

    MarkKind mark_kind = MarkKind::none;
    QColor mark_brush = Qt::black;
    GridPen mark_pen;
    int ball_style = 0;  ///< 0 a square, 1 a ball, 2 a switch
    int ball_colour = 0;

    std::optional<GridPlace> link_target;  ///< a line runs to this cell, under all marks and texts
    QColor link_colour = Qt::black;
    int link_width = 1;

    std::optional<GridPlace> merge_end;  ///< the cell spans to this one's right and bottom edges
};

/// The chart grid: a matrix of cells that is filled with one screenful and painted. Its left columns stay put while
/// the others scroll. A column or row outside the matrix throws the range error.
class t_s_grid {
public:
    t_s_grid(BallSprites balls, int columns, int rows);

    int cols() const { return int(columns_.size()); }
    int rows() const { return int(row_heights_.size()); }
    /// Enlarges the matrix where it is smaller. New rows look like the last one.
    void reserve(int columns, int rows);

    t_s_cell& cell(int column, int row);
    const t_s_cell& cell(int column, int row) const;

    /// Everything as after construction, but for the matrix's size and `layout_cols`.
    void reset();
    /// Clears every cell and undoes the merges. Sizes, colours and borders stay.
    void clearcells();

    QString getcelltext(int column, int row) const { return cell(column, row).text; }
    void setcelltext(int column, int row, const QString& text) { cell(column, row).text = text; }
    int colwidth(int column) const;
    void setcolwidth(int column, int width);
    int rowheight(int row) const;
    void setrowheight(int row, int height);
    void setcolcolor(int column, const QColor& colour);
    void setrowcolor(int row, const QColor& colour);
    /// Widths of 0 or less leave that border as it is.
    void setrowborderwidths(int row, int top, int left, int bottom, int right);
    void setcolborderwidths(int column, int top, int left, int bottom, int right);
    void setcolborders(int column, const GridPen& pen);
    void setcolvisible(int column, bool visible);
    void setcolshowborders(int column, bool shown);
    /// Joins the cells first..last; the span ends at `end`, by default the last of them.
    void mergeinrow(int row, int first, int last, std::optional<GridPlace> end = {});
    void mergeincol(int column, int first, int last, std::optional<GridPlace> end = {});

    /// The spare row keeps one row's texts, flags, marks and fonts from one filling to the next.
    void saverow(int row);
    void restorerow(int row);
    void clearsparerow();

    /// Sets where the grid is painted, and from that `visible_rows` and `layout_rows`.
    void setbounds(const QRect& bounds);
    /// The number of data rows that fit.
    int visible_rows() const { return visible_rows_; }
    int layout_rows() const { return std::min(rows(), frozen_rows + visible_rows_); }
    int total_width() const { return column_x(laid_out_columns()); }

    void paint(QPainter& painter) const;
    GridPlace hittest(const QPoint& point) const;
    /// Where a cell, with its span, is painted.
    QRect cell_rect(int column, int row) const;

    /// Backgrounds for the column groups, in turn.
    static constexpr std::array<QColor, 7> group_colours{
        QColor(255, 228, 225), QColor(255, 202, 202), QColor(209, 221, 233), QColor(240, 254, 239),
        QColor(216, 156, 248), QColor(255, 228, 225), QColor(252, 235, 154)};

    tdata_info definitions;  ///< for the grid's users
    int layout_cols = 0;     ///< the columns in use; at first, all
    int frozen_rows = 1;
    int frozen_cols = 1;
    int scroll_x = 0;        ///< pixels; 0 and 1 both show the scrolling part from its start
    int first_data_row = 0;  ///< the data item in the first row below the frozen ones
    int highlight_row = 0;   ///< the data item shown white on blue; 0: none
    int highlight_cell_col = -1;
    int highlight_cell_row = -1;  ///< the data item whose text in that column is red; 0 or less: none

private:
    class Painting;

    struct GridColumn {
        std::vector<t_s_cell> cells;
        t_s_cell spare;
        int width = 0;
    };

    GridColumn& column_at(int column);
    int laid_out_columns() const { return std::clamp(layout_cols, 0, cols()); }
    int column_x(int column) const;
    int row_y(int row) const;
    int frozen_width() const { return column_x(std::min(frozen_cols, laid_out_columns())); }
    int scroll_shift() const { return std::max(0, scroll_x - 1); }

    BallSprites balls_;
    std::vector<GridColumn> columns_;
    std::vector<int> row_heights_;
    QRect bounds_;
    int visible_rows_ = 0;
};

}  // namespace lumora
