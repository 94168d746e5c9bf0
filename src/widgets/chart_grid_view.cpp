#include "widgets/chart_grid_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>

#include "widgets/focus_mark.h"

namespace lumora {

ChartGridView::ChartGridView(const QString& name, const Core& core, int columns)
    : grid_(BallSprites(core), columns, 40) {
    setObjectName(name);
    viewport()->setMouseTracking(true);
    verticalScrollBar()->setRange(1, 1);
    horizontalScrollBar()->setRange(1, 1);
    horizontalScrollBar()->setSingleStep(10);
}

void ChartGridView::set_contents(int item_count, Filler filler) {
    item_count_ = item_count;
    filler_ = std::move(filler);
    refresh();
}

void ChartGridView::refresh() {
    const QScopedValueRollback adjusting(adjusting_, true);
    fit_rows();
    QScrollBar& down = *verticalScrollBar();
    const int page = std::max(1, grid_.visible_rows());
    const int last_page = std::max(1, item_count_ - page + 1);
    down.setRange(1, scrolling_.last_first_item > 0 ? scrolling_.last_first_item : last_page);
    down.setPageStep(scrolling_.page_items > 0 ? scrolling_.page_items : page);
    if (at_end_) down.setValue(last_page);
    fill();

    // After the filling, which may set the widths.
    QScrollBar& across = *horizontalScrollBar();
    across.setRange(1, std::max(1, grid_.total_width() - viewport()->width() + 1));
    across.setPageStep(scrolling_.page_pixels > 0 ? scrolling_.page_pixels : viewport()->width() / 2);
    grid_.scroll_x = across.value();
}

void ChartGridView::fit_rows() {
    grid_.reserve(grid_.layout_cols, grid_.frozen_rows + 1);
    grid_.reserve(grid_.layout_cols, grid_.frozen_rows + viewport()->height() / grid_.rowheight(grid_.frozen_rows));
    grid_.setbounds(viewport()->rect());
}

void ChartGridView::fill() {
    grid_.first_data_row = first_item();
    grid_.clearcells();
    if (filler_) filler_(grid_, first_item(), std::clamp(item_count_ - first_item() + 1, 0, grid_.visible_rows()));
    viewport()->update();
}

int ChartGridView::first_item() const {
    return verticalScrollBar()->value();
}

void ChartGridView::scroll_to_item(int item) {
    at_end_ = false;
    verticalScrollBar()->setValue(item);
}

void ChartGridView::scroll_to_end() {
    at_end_ = true;
    refresh();
}

GridPlace ChartGridView::item_at(const QPoint& point) const {
    GridPlace place = grid_.hittest(point);
    if (place.row >= 0) place.row = place.row < grid_.frozen_rows ? 0 : first_item() + place.row - grid_.frozen_rows;
    if (place.row > item_count_) place.row = -1;
    return place;
}

QRect ChartGridView::item_rect(int column, int item) const {
    return grid_.cell_rect(column, grid_.frozen_rows + item - first_item());
}

void ChartGridView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    grid_.paint(painter);
    // It has no current cell: the keys scroll the whole chart.
    if (hasFocus()) paint_focus_mark(painter, viewport()->rect());
}

void ChartGridView::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
}

void ChartGridView::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

void ChartGridView::resizeEvent(QResizeEvent*) {
    refresh();
}

void ChartGridView::scrollContentsBy(int, int dy) {
    if (adjusting_) return;
    grid_.scroll_x = horizontalScrollBar()->value();
    if (dy != 0) {
        at_end_ = false;
        fill();
    }
    viewport()->update();
}

void ChartGridView::mousePressEvent(QMouseEvent* event) {
    const GridPlace place = item_at(event->pos());
    if (place.column >= 0 && place.row >= 1) emit cell_pressed(place.column, place.row, event->button());
}

void ChartGridView::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}

void ChartGridView::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();  // the press was ours
}

void ChartGridView::mouseMoveEvent(QMouseEvent* event) {
    const GridPlace place = item_at(event->pos());
    emit cell_pointed(place.column, place.row);
}

void ChartGridView::leaveEvent(QEvent*) {
    emit cell_pointed(-1, -1);
}

}  // namespace lumora
