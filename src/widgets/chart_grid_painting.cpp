#include <QPainter>

#include "widgets/chart_grid.h"
#include "widgets/colours.h"

namespace lumora {
namespace {

constexpr QColor highlight_background(0, 128, 192);

QPen pen_of(const GridPen& pen) {
    return {pen.colour, double(std::max(1, pen.width)), pen.style, Qt::FlatCap};
}

QFont font_of(const t_s_font& wanted, QFont font) {
    if (!wanted.name.isEmpty()) font.setFamily(wanted.name);
    font.setPointSize(std::max(1, wanted.size));
    font.setBold(wanted.bold);
    font.setItalic(wanted.italic);
    font.setUnderline(wanted.underline);
    font.setStrikeOut(wanted.strike_out);
    return font;
}

}  // namespace

/// One painting of a grid, in the grid's own coordinates.
class t_s_grid::Painting {
public:
    Painting(const t_s_grid& grid, QPainter& painter) : grid_(grid), painter_(painter), base_font_(painter.font()) {
        for (int column = 0; column < grid.cols(); ++column) xs_.push_back(xs_.back() + grid.colwidth(column));
        for (int row = 0; row < grid.rows(); ++row) ys_.push_back(ys_.back() + grid.rowheight(row));
    }

    /// Paints the part of the grid that `target` shows when the grid is moved left by `shift`.
    void paint_strip(const QRect& target, int shift) {
        if (target.isEmpty()) return;
        const QPoint origin = grid_.bounds_.topLeft() - QPoint(shift, 0);
        shown_ = target.translated(-origin).adjusted(-2, 0, 2, 0);
        painter_.save();
        painter_.setClipRect(target, Qt::IntersectClip);
        painter_.translate(origin);
        font_.reset();
        painter_.setRenderHint(QPainter::Antialiasing, false);
        each_shown(&Painting::drawbackground);
        each_shown(&Painting::drawborders);
        painter_.setRenderHint(QPainter::Antialiasing);
        drawlinks();
        each_shown(&Painting::drawmark);
        each_shown(&Painting::drawtext);
        painter_.restore();
    }

private:
    struct Shown {
        const t_s_cell& cell;
        GridPlace place;
        QRect rect;
    };

    QRect span(GridPlace from, GridPlace to) const {
        const auto edge = [](const std::vector<int>& edges, int index) {
            return edges[std::clamp(index, 0, int(edges.size()) - 1)];
        };
        return {QPoint(edge(xs_, from.column), edge(ys_, from.row)),
                QPoint(edge(xs_, to.column + 1) - 1, edge(ys_, to.row + 1) - 1)};
    }

    template <typename Visit>
    void each_cell(Visit visit) const {
        for (int column = 0; column < grid_.laid_out_columns(); ++column) {
            for (int row = 0; row < grid_.layout_rows(); ++row) {
                const t_s_cell& cell = grid_.cell(column, row);
                const GridPlace place{column, row};
                visit(Shown{cell, place, span(place, cell.merge_end.value_or(place))});
            }
        }
    }

    void each_shown(void (Painting::*draw)(const Shown&)) {
        each_cell([&](const Shown& one) {
            if (one.cell.visible && one.rect.intersects(shown_)) (this->*draw)(one);
        });
    }

    bool shows_item(int row, int item) const {
        return row >= grid_.frozen_rows && row - grid_.frozen_rows == item - grid_.first_data_row;
    }
    bool is_highlighted(int row) const { return grid_.highlight_row != 0 && shows_item(row, grid_.highlight_row); }

    void drawbackground(const Shown& one) {
        painter_.fillRect(one.rect, is_highlighted(one.place.row) ? highlight_background : one.cell.background);
    }

    void drawborders(const Shown& one) {
        if (!one.cell.show_borders) return;
        const QRect frame = one.rect.adjusted(0, 0, 1, 1);
        const auto line = [this](const GridPen& pen, QPoint from, QPoint to) {
            painter_.setPen(pen_of(pen));
            painter_.drawLine(from, to);
        };
        line(one.cell.border_left, frame.topLeft(), frame.bottomLeft());
        line(one.cell.border_right, frame.topRight(), frame.bottomRight());
        line(one.cell.border_top, frame.topLeft(), frame.topRight());
        line(one.cell.border_bottom, frame.bottomLeft(), frame.bottomRight());
    }

    /// A link may cross the strip though neither of its cells lies in it.
    void drawlinks() {
        each_cell([this](const Shown& one) {
            const std::optional<GridPlace>& target = one.cell.link_target;
            if (!target) return;
            painter_.setPen(pen_of({one.cell.link_colour, one.cell.link_width}));
            painter_.drawLine(QRectF(one.rect).center(), QRectF(span(*target, *target)).center());
        });
    }

    void drawmark(const Shown& one) {
        const t_s_cell& cell = one.cell;
        if (cell.mark_kind == MarkKind::none) return;
        if (cell.mark_kind == MarkKind::ball) {
            const int style = cell.ball_style == 0 ? square_sprite : cell.ball_style == 1 ? small_ball : switch_sprite;
            grid_.balls_.drawball(painter_, one.rect, style, cell.ball_colour);
            return;
        }
        const QRectF shape(one.rect.x() + 0.5, one.rect.y() + 0.5, one.rect.width() / 2 * 2 - 1,
                           one.rect.height() / 2 * 2 - 1);
        painter_.setPen(pen_of(cell.mark_pen));
        painter_.setBrush(cell.mark_brush);
        if (cell.mark_kind == MarkKind::ellipse) {
            painter_.drawEllipse(shape);
        } else {
            painter_.drawRect(shape);
        }
    }

    void drawtext(const Shown& one) {
        const t_s_cell& cell = one.cell;
        if (cell.text.isEmpty()) return;
        if (font_ != cell.font) {
            font_ = cell.font;
            painter_.setFont(font_of(cell.font, base_font_));
        }
        const bool is_red = grid_.highlight_cell_row > 0 && one.place.column == grid_.highlight_cell_col &&
                            shows_item(one.place.row, grid_.highlight_cell_row);
        painter_.setPen(is_red ? colours::red : is_highlighted(one.place.row) ? colours::white : cell.font.colour);
        if (cell.left_aligned) {
            painter_.drawText(one.rect.adjusted(2, 0, 0, 0), Qt::AlignVCenter | Qt::TextSingleLine, cell.text);
        } else {
            painter_.drawText(one.rect, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip, cell.text);
        }
    }

    const t_s_grid& grid_;
    QPainter& painter_;
    QFont base_font_;
    std::optional<t_s_font> font_;
    std::vector<int> xs_{0};
    std::vector<int> ys_{0};
    QRect shown_;
};

void t_s_grid::paint(QPainter& painter) const {
    painter.fillRect(bounds_, colours::white);
    Painting painting(*this, painter);
    const int frozen = std::min(frozen_width(), bounds_.width());
    painting.paint_strip({bounds_.topLeft(), QSize(frozen, bounds_.height())}, 0);
    painting.paint_strip(bounds_.adjusted(frozen, 0, 0, 0), scroll_shift());
}

}  // namespace lumora
