#include <QPainter>
#include <QtMath>
#include <algorithm>

#include "widgets/chart.h"
#include "widgets/colours.h"

namespace lumora {
namespace {

constexpr double pull_out = 0.2;  ///< of the radius, for the largest slice

struct Slice {
    int index;
    double start;  ///< degrees, counter-clockwise from three o'clock
    double span;
    QRectF disc;
    QColor colour;

    /// The point in the middle of the slice's arc, `reach` radii from its centre.
    QPointF outward(double reach) const {
        const double angle = qDegreesToRadians(start + span / 2);
        return disc.center() + QPointF(std::cos(angle) * disc.width(), -std::sin(angle) * disc.height()) * reach / 2;
    }
};

std::vector<Slice> cut_slices(const std::vector<double>& values, const QRectF& disc) {
    double total = 0;
    for (const double value : values) total += std::max(0.0, value);
    std::vector<Slice> slices;
    double start = 0;
    for (int index = 0; index < std::ssize(values); ++index) {
        if (values[index] <= 0) continue;
        // Steps of the golden angle keep neighbouring hues apart, however many there are.
        const QColor colour = QColor::fromHsv(int(slices.size() * 137 + 210) % 360, 150, 230);
        slices.push_back({index, start, 360 * values[index] / total, disc, colour});
        start += slices.back().span;
    }
    if (slices.size() > 1) {
        Slice& largest = *std::ranges::max_element(slices, {}, &Slice::span);
        largest.disc.moveCenter(largest.outward(pull_out));
    }
    return slices;
}

void paint_layer(QPainter& painter, const std::vector<Slice>& slices, int below_top) {
    for (const Slice& slice : slices) {
        painter.setPen(below_top == 0 && slice.span > 2 ? QPen(colours::white) : QPen(Qt::NoPen));
        painter.setBrush(below_top == 0 ? slice.colour : slice.colour.darker(140));
        const QRectF disc = slice.disc.translated(0, below_top);
        if (slices.size() == 1) {
            painter.drawEllipse(disc);
        } else {
            painter.drawPie(disc, qRound(slice.start * 16), qCeil(slice.span * 16));
        }
    }
}

/// Where marks would overlap, the larger slice keeps its own.
void paint_marks(QPainter& painter, std::vector<Slice> slices, const Chart& chart, const QRectF& room, int thickness) {
    std::ranges::stable_sort(slices, std::greater{}, &Slice::span);
    std::vector<QRectF> taken;
    for (const Slice& slice : slices) {
        const QString text = chart.data.mark(0, slice.index, chart.marks);
        const QPointF drop(0, slice.outward(1).y() > slice.disc.center().y() ? thickness : 0);
        const QPointF anchor = slice.outward(1.12) + drop;
        const QPointF direction = (slice.outward(1) - slice.disc.center()) * 2;
        QRectF box(QPointF(), QFontMetricsF(painter.font()).size(0, text) + QSizeF(4, 0));
        box.moveCenter(anchor + QPointF(std::clamp(2 * direction.x() / slice.disc.width(), -1.0, 1.0) * box.width(),
                                        direction.y() / slice.disc.height() * box.height()) /
                                    2);
        box.moveLeft(std::max(room.left(), std::min(box.left(), room.right() - box.width())));
        if (std::ranges::any_of(taken, [&](const QRectF& other) { return other.intersects(box); })) continue;
        taken.push_back(box);
        painter.setPen(slice.colour.darker(140));
        painter.drawLine(slice.outward(1) + drop, anchor);
        painter.setPen(colour_from_value(chart.look.c_mark_font));
        painter.drawText(box, Qt::AlignCenter, text);
    }
}

void paint_pie(QPainter& painter, const QRectF& room, const Chart& chart) {
    const bool deep = chart.look.bln_show3d == 1;
    const int thickness = deep ? 14 : 0;
    const double flattening = deep ? 0.62 : 1;
    const double text_height = painter.fontMetrics().height();
    const double radius =
        std::min(room.width() / 2 - 3 * text_height, (room.height() / 2 - text_height - thickness / 2) / flattening) /
        (1.12 + pull_out);
    if (radius < 2) return;
    QRectF disc(0, 0, 2 * radius, 2 * radius * flattening);
    disc.moveCenter(room.center() - QPointF(0, thickness / 2));
    const std::vector<Slice> slices = cut_slices(chart.data.series().front().values, disc);
    for (int below_top = thickness; below_top >= 0; --below_top) paint_layer(painter, slices, below_top);
    if (chart.look.bln_showmark == 1) paint_marks(painter, slices, chart, room, thickness);
}

}  // namespace

void paint_pie_chart(QPainter& painter, const QRectF& area, const Chart& chart) {
    painter.save();
    const QRectF room = paint_chart_heading(painter, area, chart);
    QFont font = painter.font();
    font.setPointSize(std::clamp(chart.look.b_mark_font_size, 1, 200));
    painter.setFont(font);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!chart.data.series().empty()) paint_pie(painter, room, chart);
    painter.restore();
}

}  // namespace lumora
