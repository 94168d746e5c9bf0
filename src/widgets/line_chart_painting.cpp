#include <QPainter>
#include <algorithm>

#include "core/draw_table.h"
#include "widgets/coordinate.h"
#include "widgets/line_chart.h"

namespace lumora {
namespace {

int last_shown(const t_s_zsd& chart) {
    return std::min(chart.last_index(), chart.first_index + chart.points_per_page - 1);
}

int x_of(const t_s_zsd& chart, std::int64_t offset) {
    return chart.datatopoint(chart.first_index + int(offset), chart.axis_min).x();
}

QString value_text(const t_s_zsd& chart, std::int64_t value) {
    const bool has_name = chart.use_value_names && value >= 1 && value <= chart.value_names.size();
    return has_name ? chart.value_names[value - 1] : QString::number(value);
}

void write_centred(QPainter& painter, int x, int top, const QString& text, const QColor& colour) {
    const QFontMetrics metrics = painter.fontMetrics();
    painter.setPen(colour);
    painter.drawText(x - metrics.horizontalAdvance(text) / 2, top + metrics.ascent(), text);
}

/// Visits the multiples of `step` on the value axis with their y, thinned out where they would share a pixel.
template <typename Visit>
void each_multiple(const t_s_zsd& chart, std::int64_t step, Visit visit) {
    const std::int64_t range = std::int64_t(chart.axis_max) - chart.axis_min;
    while (range / step > std::max(1, chart.plot_bottom - chart.plot_top)) step *= 10;
    for (std::int64_t value = chart.axis_min / step * step; value <= chart.axis_max; value += step) {
        if (value >= chart.axis_min) visit(value, chart.datatopoint(chart.first_index, value).y());
    }
}

void paint_grid(const t_s_zsd& chart, QPainter& painter) {
    painter.setPen(chart.grid_colour);
    for (int i = 1; i < chart.x_minor_count; ++i) {
        painter.drawLine(x_of(chart, i), chart.plot_top, x_of(chart, i), chart.plot_bottom);
    }
    each_multiple(chart, chart.y_minor_step, [&](std::int64_t value, int y) {
        if (value > chart.axis_min) painter.drawLine(chart.plot_left, y, chart.plot_right, y);
    });
}

void paint_x_axis(const t_s_zsd& chart, QPainter& painter) {
    const auto tick = [&](int x, int length) {
        painter.setPen(QPen(chart.axis_colour, 2));
        painter.drawLine(x, chart.plot_bottom, x, chart.plot_bottom - length);
    };
    for (int i = 1; i < chart.x_minor_count; ++i) tick(x_of(chart, i), 5);

    const QFontMetrics metrics = painter.fontMetrics();
    const bool shorten = chart.x_label_step * chart.x_scale - 6 < metrics.horizontalAdvance("2008001");
    const int top = chart.label_position == t_s_zsd::LabelPosition::below ? chart.plot_bottom + 5
                                                                          : chart.plot_top - 5 - metrics.height();
    for (int i = 1; i < chart.x_label_count; ++i) {
        const int offset = i * chart.x_label_step;
        tick(x_of(chart, offset), 10);
        const int index = chart.first_index + offset;
        if (index < 1 || index > chart.last_index()) continue;
        const QString text = draw_caption(chart.at(index).draw);
        write_centred(painter, x_of(chart, offset), top, shorten ? text.right(5) : text, chart.x_label_colour);
    }
}

void paint_y_axis(const t_s_zsd& chart, QPainter& painter) {
    const auto tick = [&](int y, int length) {
        painter.setPen(QPen(chart.axis_colour, 2));
        painter.drawLine(chart.plot_left, y, chart.plot_left + length, y);
    };
    each_multiple(chart, chart.y_minor_step, [&](std::int64_t, int y) { tick(y, 5); });
    each_multiple(chart, chart.y_major_step, [&](std::int64_t value, int y) {
        tick(y, 10);
        painter.setPen(chart.y_label_colour);
        painter.drawText(QRect(chart.chart_left, y - 20, chart.plot_left - 5 - chart.chart_left, 40),
                         Qt::AlignRight | Qt::AlignVCenter, value_text(chart, value));
    });
}

void paint_frame(const t_s_zsd& chart, QPainter& painter) {
    const int text_height = painter.fontMetrics().height();
    const int title_lines = chart.label_position == t_s_zsd::LabelPosition::below ? 1 : 2;
    write_centred(painter, (chart.plot_left + chart.plot_right) / 2, chart.plot_top - title_lines * (text_height + 5),
                  chart.title, chart.axis_colour);
    if (chart.show_grid) paint_grid(chart, painter);
    if (chart.show_axes) {
        paint_x_axis(chart, painter);
        paint_y_axis(chart, painter);
    }
    painter.setPen(QPen(chart.axis_colour, 2));
    painter.drawRect(chart.plot_left, chart.plot_top, chart.plot_right - chart.plot_left,
                     chart.plot_bottom - chart.plot_top);
}

void paint_point(const t_s_zsd& chart, QPainter& painter, int index) {
    using enum t_s_zsd::PointStyle;
    const std::int32_t value = chart.at(index).value;
    const QPoint centre = chart.datatopoint(index, value);
    const int radius = chart.point_radius;
    const QRect mark(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    const bool hollow = chart.point_style == hollow_circle || chart.point_style == hollow_square;
    painter.setPen(QPen(chart.point_colour, hollow ? 2 : 1));
    painter.setBrush(hollow ? QColor(Qt::white) : chart.point_colour);
    if (chart.point_style == filled_circle || chart.point_style == hollow_circle) {
        painter.drawEllipse(mark);
    } else {
        painter.drawRect(mark);
    }
    if (!chart.show_point_labels) return;
    write_centred(painter, centre.x(), mark.top() - 2 - painter.fontMetrics().height(), value_text(chart, value),
                  chart.point_label_colour);
}

}  // namespace

void t_s_zsd::paint(QImage& canvas) const {
    const QRect area(chart_left, chart_top, chart_right - chart_left, chart_bottom - chart_top);
    if (!enabled || area.isEmpty()) return;
    QImage page = canvas.copy(area);
    const int first = std::max(first_index, 1);
    const int last = last_shown(*this);
    {
        QPainter painter(&page);
        painter.translate(-area.topLeft());
        paint_frame(*this, painter);
    }
    const auto on_page = [&](int index) { return datatopoint(index, at(index).value) - area.topLeft(); };
    for (int index = first; index < last; ++index) aaline(line_colour, page, on_page(index), on_page(index + 1));
    {
        QPainter painter(&page);
        painter.translate(-area.topLeft());
        painter.setRenderHint(QPainter::Antialiasing);
        for (int index = first; index <= last; ++index) paint_point(*this, painter, index);
        if (last >= first && last == last_index() && at(last).draw == PREDICTION_DRAW_ID) {
            draw_prediction_band(painter, x_of(*this, last - first_index), int(x_scale / 2), plot_top, plot_bottom);
        }
    }
    QPainter(&canvas).drawImage(area.topLeft(), page);
}

}  // namespace lumora
