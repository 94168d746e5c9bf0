#include "widgets/coordinate.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "core/draw_table.h"
#include "widgets/colours.h"

namespace lumora {
namespace {

/// Halves go to the even neighbour. What lies far outside any screen is held where pixel arithmetic is still safe.
int nearest(double pixels) {
    return int(std::nearbyint(std::clamp(pixels, -1e6, 1e6)));
}

/// Ticks closer than this would be a solid bar, and there could be billions of them.
constexpr double closest_ticks = 2;

void draw_x_scale(const tcoordinate& axes, QPainter& painter) {
    const auto tick = [&](double offset, int length) {
        const int x = axes.origin_x + nearest(offset);
        painter.drawLine(x, axes.origin_y, x, axes.origin_y - length);
        return x;
    };
    for (qint64 i = 1; i <= axes.x_minor_ticks && axes.x_step_minor_px >= closest_ticks; ++i) {
        tick(double(i) * axes.x_step_minor_px, axes.tick_minor_len);
    }
    const QFontMetrics metrics = painter.fontMetrics();
    const QString prediction = QString::number(PREDICTION_DRAW_ID);
    // From the right, so that the newest label is the one that always shows.
    int free_up_to = std::numeric_limits<int>::max();
    for (qint64 i = std::min<qint64>(axes.x_major_ticks, axes.x_labels.size() + 1); i >= 1; --i) {
        const int x = tick(double(i) * axes.x_step_major_px, axes.tick_major_len);
        QString text = axes.x_labels.value(i - 1);
        if (text == prediction) text = draw_caption(PREDICTION_DRAW_ID);
        const int half = metrics.horizontalAdvance(text) / 2;
        if (text.isEmpty() || x + half > free_up_to) continue;
        painter.drawText(x - half, axes.origin_y + 5 + metrics.ascent(), text);
        free_up_to = x - half - 6;
    }
}

void draw_y_scale(const tcoordinate& axes, QPainter& painter) {
    const auto tick = [&](double offset, int length) {
        const int y = axes.origin_y - nearest(offset);
        painter.drawLine(axes.origin_x, y, axes.origin_x + length, y);
        return y;
    };
    for (qint64 i = 1; i <= axes.y_minor_ticks && axes.y_step_minor_px >= closest_ticks; ++i) {
        tick(double(i) * axes.y_step_minor_px, axes.tick_minor_len);
    }
    const QFontMetrics metrics = painter.fontMetrics();
    int free_up_to = std::numeric_limits<int>::max();
    for (qint64 i = 1; i <= std::min<qint64>(axes.y_major_ticks, axes.y_labels.size() + 1); ++i) {
        const int y = tick(double(i) * axes.y_step_major_px, axes.tick_major_len);
        const QString text = axes.y_labels.value(i - 1);
        if (text.isEmpty() || y > free_up_to) continue;
        painter.drawText(axes.origin_x - metrics.horizontalAdvance(text) - 7,
                         y - metrics.height() / 2 + metrics.ascent(), text);
        free_up_to = y - metrics.capHeight() - 1;
    }
}

}  // namespace

void coordinate_compute_scale(tcoordinate& axes) {
    const qint64 x_range = std::abs(axes.x_to - axes.x_from);
    const qint64 y_range = std::abs(axes.y_to - axes.y_from);
    axes.x_px_per_unit = x_range == 0 ? 0 : axes.plot_width / double(x_range);
    axes.y_px_per_unit = y_range == 0 ? 0 : axes.plot_height / double(y_range);
    axes.x_step_minor_px = double(axes.x_step_minor) * axes.x_px_per_unit;
    axes.x_step_major_px = double(axes.x_step_major) * axes.x_px_per_unit;
    axes.y_step_minor_px = double(axes.y_step_minor) * axes.y_px_per_unit;
    axes.y_step_major_px = double(axes.y_step_major) * axes.y_px_per_unit;
    const auto ticks = [](qint64 range, qint64 step) { return step > 0 ? range / step : 0; };
    axes.x_minor_ticks = ticks(x_range, axes.x_step_minor);
    axes.x_major_ticks = ticks(x_range, axes.x_step_major);
    axes.y_minor_ticks = ticks(y_range, axes.y_step_minor);
    axes.y_major_ticks = ticks(y_range, axes.y_step_major);
}

void coordinate_draw_axes(tcoordinate& axes, QPainter& painter, const QString& title) {
    coordinate_compute_scale(axes);
    const QFontMetrics metrics = painter.fontMetrics();
    const int top = axes.origin_y - nearest(axes.plot_height);
    painter.drawText(axes.origin_x + nearest(axes.plot_width / 2) - metrics.horizontalAdvance(title) / 2,
                     top - 20 + metrics.ascent(), title);
    draw_x_scale(axes, painter);
    draw_y_scale(axes, painter);
    painter.drawLine(axes.origin_x, axes.origin_y, axes.origin_x, top);
    painter.drawLine(axes.origin_x, axes.origin_y, axes.origin_x + nearest(axes.plot_width), axes.origin_y);
}

QPoint coordinate_position(const tcoordinate& axes, qint64 x, qint64 y) {
    return {axes.origin_x + nearest(double(std::abs(x - axes.x_from)) * axes.x_px_per_unit),
            axes.origin_y - nearest(double(std::abs(y - axes.y_from)) * axes.y_px_per_unit)};
}

QPoint coordinate_plot_point(const tcoordinate& axes, QPainter& painter, qint64 x, qint64 y, int radius,
                             bool is_prediction) {
    const QPoint point = coordinate_position(axes, x, y);
    if (is_prediction) {
        draw_prediction_band(painter, point.x(), nearest(axes.x_step_minor_px / 2),
                             axes.origin_y - nearest(axes.plot_height), axes.origin_y);
    }
    if (radius > 0) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(colours::black);
        painter.setBrush(colours::blue);
        painter.drawEllipse(point, radius, radius);
        painter.restore();
    }
    return point;
}

void draw_prediction_band(QPainter& painter, int centre_x, int half_width, int top, int bottom) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(colours::red, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(centre_x - half_width, top, 2 * half_width, bottom - top);
    painter.restore();
}

}  // namespace lumora
