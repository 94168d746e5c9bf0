#include "stats/ui/area/long_table.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QWheelEvent>

#include "widgets/controls.h"

namespace lumora::stats {
namespace {

constexpr int max_bar_steps = 1'000'000'000;
constexpr int wheel_angle_per_row = 40;

}  // namespace

LongTable::LongTable(const QString& name) : TableView(name), bar(named(name + "_bar", new QScrollBar(Qt::Vertical))) {
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(bar, &QScrollBar::valueChanged, this, [this](int step) { scroll_to(step * rows_per_step()); });
}

void LongTable::set_rows(const QStringList& headings, std::int64_t row_count, RowSource source) {
    source_ = std::move(source);
    row_count_ = row_count;
    first_ = 0;
    fit_page(headings);
}

int LongTable::rows_in_sight() const {
    const int room = std::max(viewport()->height() / verticalHeader()->defaultSectionSize(), 1);
    return int(std::min<std::int64_t>(room, row_count_));
}

std::int64_t LongTable::rows_per_step() const {
    return row_count_ / max_bar_steps + 1;
}

void LongTable::fit_page(const QStringList& headings) {
    const int rows = rows_in_sight();
    first_ = std::min(first_, row_count_ - rows);
    set_contents(headings, rows, [this](int row, int column) { return source_(first_ + row, column); });

    const QSignalBlocker not_scrolling(bar);
    bar->setRange(0, int((last_first() + rows_per_step() - 1) / rows_per_step()));
    bar->setPageStep(int(std::max<std::int64_t>(rows / rows_per_step(), 1)));
    bar->setValue(int(first_ / rows_per_step()));
}

void LongTable::scroll_to(std::int64_t first) {
    first = std::clamp<std::int64_t>(first, 0, last_first());
    const std::int64_t selected = current_row() < 0 ? -1 : first_ + current_row() - first;
    first_ = first;
    selected >= 0 && selected < contents().rowCount() ? selectRow(int(selected)) : clearSelection();
    refresh();

    const QSignalBlocker not_scrolling(bar);
    bar->setValue(first_ == last_first() ? bar->maximum() : int(first_ / rows_per_step()));
}

void LongTable::resizeEvent(QResizeEvent* event) {
    TableView::resizeEvent(event);
    if (rows_in_sight() != contents().rowCount()) fit_page(QStringList(contents().headings()));
}

void LongTable::wheelEvent(QWheelEvent* event) {
    if (event->angleDelta().y() == 0) return TableView::wheelEvent(event);
    wheel_rest_ += event->angleDelta().y();
    scroll_to(first_ - wheel_rest_ / wheel_angle_per_row);
    wheel_rest_ %= wheel_angle_per_row;
}

void LongTable::keyPressEvent(QKeyEvent* event) {
    const int page = contents().rowCount();
    std::int64_t row = first_ + std::max(current_row(), 0);
    switch (event->key()) {
        case Qt::Key_Up: --row; break;
        case Qt::Key_Down: ++row; break;
        case Qt::Key_PageUp: row -= page; break;
        case Qt::Key_PageDown: row += page; break;
        case Qt::Key_Home: row = 0; break;
        case Qt::Key_End: row = row_count_; break;
        default: return TableView::keyPressEvent(event);
    }
    if (page == 0) return;
    row = std::clamp<std::int64_t>(row, 0, row_count_ - 1);
    scroll_to(std::clamp(first_, row - page + 1, row));
    selectRow(int(row - first_));
}

}  // namespace lumora::stats
