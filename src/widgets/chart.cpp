#include "widgets/chart.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numeric>

#include "widgets/colours.h"

namespace lumora {

ChartData::ChartData(std::vector<ChartSeries> series, ChartLabels labels)
    : series_(std::move(series)), labels_(std::move(labels)) {
    for (const ChartSeries& one : series_) {
        sums_.push_back(std::accumulate(one.values.begin(), one.values.end(), 0.0));
        if (one.values.empty()) continue;
        const auto [low, high] = std::ranges::minmax(one.values);
        lowest_ = count_ == 0 ? low : std::min(lowest_, low);
        highest_ = count_ == 0 ? high : std::max(highest_, high);
        count_ = std::max(count_, int(one.values.size()));
    }
}

QString ChartData::label(int index) const {
    return labels_ ? labels_(index) : QString::number(index);
}

QString ChartData::mark(int series, int index, ChartMarks marks) const {
    const double value = series_[series].values[index];
    const double share = sums_[series] == 0 ? 0 : value / sums_[series];
    const bool as_percent = marks == ChartMarks::percent || marks == ChartMarks::label_and_percent;
    const QString amount =
        as_percent ? QString::number(std::round(share * 10000) / 100) + '%' : QString::number(value, 'g', 12);
    return marks == ChartMarks::value || marks == ChartMarks::percent ? amount : label(index) + ": " + amount;
}

QRectF paint_chart_heading(QPainter& painter, const QRectF& area, const Chart& chart) {
    const QFontMetrics metrics = painter.fontMetrics();
    QRectF line(area.left() + 8, area.top() + 4, area.width() - 16, metrics.height() + 4);
    if (!chart.title.isEmpty()) {
        painter.setPen(colours::blue);
        painter.drawText(line, Qt::AlignCenter, metrics.elidedText(chart.title, Qt::ElideMiddle, int(line.width())));
        line.translate(0, line.height());
    }
    double x = line.left();
    for (const ChartSeries& series : chart.data.series()) {
        if (series.name.isEmpty()) continue;
        painter.fillRect(QRectF(x, line.center().y() - 5, 10, 10),
                         series.colour.isValid() ? series.colour : colour_from_value(chart.look.c_line));
        painter.setPen(colours::black);
        painter.drawText(line.adjusted(x - line.left() + 14, 0, 0, 0), Qt::AlignVCenter, series.name);
        x += metrics.horizontalAdvance(series.name) + 28;
    }
    return {QPointF(area.left(), x > line.left() ? line.bottom() : line.top()), area.bottomRight()};
}

void paint_chart_point(QPainter& painter, const QPointF& centre, const ChartSettings& look) {
    const double w = look.b_point_width;
    const double h = look.b_point_height;
    const auto at = [&](double x, double y) { return centre + QPointF(x * w, y * h); };
    const QColor fill = colour_from_value(look.c_point);
    const int border_width = std::max(1, look.b_pointborder_width);
    painter.setBrush(fill);
    painter.setPen(look.bln_showpointborder == 1 ? QPen(colour_from_value(look.c_pointborder), border_width)
                                                 : QPen(Qt::NoPen));
    const auto shape = PointShape(look.b_point_style);
    switch (shape) {
        case PointShape::square: painter.drawRect(QRectF(at(-1, -1), at(1, 1))); break;
        case PointShape::triangle: painter.drawPolygon(QPolygonF{at(0, -1), at(1, 1), at(-1, 1)}); break;
        case PointShape::down_triangle: painter.drawPolygon(QPolygonF{at(0, 1), at(1, -1), at(-1, -1)}); break;
        case PointShape::diamond: painter.drawPolygon(QPolygonF{at(0, -1), at(1, 0), at(0, 1), at(-1, 0)}); break;
        case PointShape::cross:
        case PointShape::diagonal_cross:
        case PointShape::star:
            painter.setPen(QPen(fill, border_width));
            if (shape != PointShape::diagonal_cross) {
                painter.drawLines(QList{at(-1, 0), at(1, 0), at(0, -1), at(0, 1)});
            }
            if (shape != PointShape::cross) painter.drawLines(QList{at(-1, -1), at(1, 1), at(-1, 1), at(1, -1)});
            break;
        default: painter.drawEllipse(centre, w, h);
    }
}

}  // namespace lumora
