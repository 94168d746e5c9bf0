#include "indicators/ui/dissection/frozen_grid.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <numeric>

#include "widgets/colours.h"

namespace lumora {
namespace {

constexpr QColor grid_line(200, 200, 200);

/// The fixed lines, then those from the scroll position on.
std::vector<int> visible_lines(int count, int fixed, const QScrollBar& bar) {
    std::vector<int> lines(fixed);
    std::iota(lines.begin(), lines.end(), 0);
    const int first = fixed + bar.value();
    for (int line = first; line < count && line <= first + bar.pageStep(); ++line) lines.push_back(line);
    return lines;
}

/// A bar that stands at its end stays there. So does a vertical one that had nothing to scroll: the last rows matter.
void fit_bar(QScrollBar& bar, int lines, int lines_in_sight) {
    const bool at_end = bar.value() == bar.maximum() && (bar.maximum() > 0 || bar.orientation() == Qt::Vertical);
    bar.setPageStep(std::max(lines_in_sight, 1));
    bar.setRange(0, std::max(lines - bar.pageStep(), 0));
    if (at_end) bar.setValue(bar.maximum());
}

void paint_background(QPainter& painter, const QRect& rect, const QColor& colour) {
    painter.fillRect(rect.adjusted(0, 0, 1, 1), grid_line);
    painter.fillRect(rect, colour.isValid() ? colour : colours::white);
}

/// A text too wide for its cell is written smaller, since a clipped number would read as another.
void paint_text(QPainter& painter, const QRect& rect, const QString& text, QFont font) {
    const int width = QFontMetrics(font).horizontalAdvance(text);
    if (width > rect.width()) font.setPixelSize(std::max(QFontInfo(font).pixelSize() * rect.width() / width, 5));
    painter.setFont(font);
    painter.drawText(rect, Qt::AlignCenter, text);
}

}  // namespace

FrozenGrid::FrozenGrid(const QString& name) {
    setObjectName(name);
}

void FrozenGrid::set_contents(Contents contents) {
    contents_ = std::move(contents);
    fit_scroll_bars();
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    horizontalScrollBar()->setValue(0);
    viewport()->update();
}

int FrozenGrid::width_for(const QString& sample) const {
    return fontMetrics().horizontalAdvance(sample) + 12;
}

QPoint FrozenGrid::body_corner() const {
    return {std::reduce(contents_.fixed_widths.begin(), contents_.fixed_widths.end()),
            contents_.fixed_rows * row_height};
}

QRect FrozenGrid::cell_rect(int row, int column) const {
    const int top = (row < contents_.fixed_rows ? row : row - verticalScrollBar()->value()) * row_height;
    const std::vector<int>& widths = contents_.fixed_widths;
    if (column < fixed_columns()) {
        return {std::reduce(widths.begin(), widths.begin() + column), top, widths[column] - 1, row_height - 1};
    }
    const int place = column - fixed_columns() - horizontalScrollBar()->value();
    return {body_corner().x() + place * contents_.cell_width, top, contents_.cell_width - 1, row_height - 1};
}

std::vector<int> FrozenGrid::visible_rows() const {
    return visible_lines(contents_.rows, contents_.fixed_rows, *verticalScrollBar());
}

std::vector<int> FrozenGrid::visible_columns() const {
    return visible_lines(contents_.columns, fixed_columns(), *horizontalScrollBar());
}

void FrozenGrid::fit_scroll_bars() {
    fit_bar(*verticalScrollBar(), contents_.rows - contents_.fixed_rows,
            (viewport()->height() - body_corner().y()) / row_height);
    fit_bar(*horizontalScrollBar(), contents_.columns - fixed_columns(),
            (viewport()->width() - body_corner().x()) / contents_.cell_width);
}

void FrozenGrid::resizeEvent(QResizeEvent*) {
    fit_scroll_bars();
}

void FrozenGrid::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), colours::white);
    struct Placed {
        Cell cell;
        QRect rect;
        bool bold;
    };
    std::vector<Placed> cells;
    const std::vector<int> rows = visible_rows();
    for (const int column : visible_columns()) {
        for (const int row : rows) {
            cells.push_back(
                {contents_.cell(row, column), cell_rect(row, column), contents_.bold && row >= contents_.fixed_rows});
            paint_background(painter, cells.back().rect, cells.back().cell.background);
        }
    }
    if (contents_.joined_column) paint_joining_line(painter, rows);
    QFont bold_font = font();
    bold_font.setBold(true);
    for (const auto& [cell, rect, bold] : cells) {
        if (cell.decoration) cell.decoration(painter, rect);
        if (cell.text.isEmpty()) continue;
        painter.setPen(cell.foreground.isValid() ? cell.foreground : colours::black);
        paint_text(painter, rect, cell.text, bold ? bold_font : font());
    }
    paint_bands(painter);
}

void FrozenGrid::paint_bands(QPainter& painter) const {
    const QRect heading(body_corner().x(), 0, viewport()->width() - body_corner().x(), row_height);
    painter.setPen(colours::black);
    for (const Band& band : contents_.bands) {
        const QRect rect =
            (cell_rect(0, band.first_column) | cell_rect(0, band.first_column + band.columns - 1)) & heading;
        if (rect.isEmpty()) continue;
        paint_background(painter, rect, contents_.cell(0, band.first_column).background);
        paint_text(painter, rect, band.title, font());
    }
}

void FrozenGrid::paint_joining_line(QPainter& painter, const std::vector<int>& rows) const {
    painter.save();
    painter.setClipRect(QRect(body_corner(), viewport()->size()));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(colours::black);
    for (const int row : rows) {
        if (row <= contents_.fixed_rows) continue;
        const std::optional<int> before = contents_.joined_column(row - 1);
        const std::optional<int> here = contents_.joined_column(row);
        if (before && here) painter.drawLine(cell_rect(row - 1, *before).center(), cell_rect(row, *here).center());
    }
    painter.restore();
}

void FrozenGrid::mousePressEvent(QMouseEvent* event) {
    for (const int row : visible_rows()) {
        for (const int column : visible_columns()) {
            if (!cell_rect(row, column).adjusted(0, 0, 1, 1).contains(event->pos())) continue;
            return emit pressed(row, column, event->button());
        }
    }
}

}  // namespace lumora
