#pragma once

#include <QAbstractScrollArea>
#include <functional>

#include "widgets/chart_grid.h"

namespace lumora {

/// Scrolls a `t_s_grid` over any number of data items, numbered from 1, and asks only for those that are visible.
///
/// Set the grid's columns, widths and `frozen_rows` through `grid()`, then call `set_contents`. The view keeps
/// `first_data_row`, `scroll_x` and the bounds, and adds rows to the grid when it is tall enough for more.
class ChartGridView : public QAbstractScrollArea {
    Q_OBJECT

public:
    /// Fills a grid whose cells have just been cleared: the frozen rows, and the `count` items from `first_item` on,
    /// which go into the rows from `frozen_rows` on. Must not throw, and must stay valid until it is replaced.
    using Filler = std::function<void(t_s_grid& grid, int first_item, int count)>;

    /// How far the bars reach and step. What is 0 is fitted to the view.
    struct Scrolling {
        int last_first_item = 0;  ///< the last item that can stand at the top
        int page_items = 0;
        int page_pixels = 0;
    };

    ChartGridView(const QString& name, const Core& core, int columns);

    t_s_grid& grid() { return grid_; }
    const t_s_grid& grid() const { return grid_; }

    /// Takes effect with the next filling.
    void set_scrolling(const Scrolling& scrolling) { scrolling_ = scrolling; }
    /// Keeps the scroll position as far as it can.
    void set_contents(int item_count, Filler filler);
    /// Fills and paints again, after the grid or the values behind it changed.
    void refresh();

    int first_item() const;
    void scroll_to_item(int item);
    /// Shows the last items, and goes on doing so through resizing until the view is scrolled.
    void scroll_to_end();

    /// The column and, as `row`, the item under a point of the viewport: 0 in a frozen row, -1 outside.
    GridPlace item_at(const QPoint& point) const;
    /// Where a visible item's cell lies in the viewport.
    QRect item_rect(int column, int item) const;

signals:
    /// A mouse button went down on the cell of an item.
    void cell_pressed(int column, int item, Qt::MouseButton button);
    /// The pointer moved; as `item_at`, and both -1 when it left.
    void cell_pointed(int column, int item);

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void fit_rows();
    void fill();

    t_s_grid grid_;
    Filler filler_;
    Scrolling scrolling_;
    int item_count_ = 0;
    bool at_end_ = false;
    bool adjusting_ = false;
};

}  // namespace lumora
