#include <QPainter>
#include <algorithm>
#include <cmath>

#include "widgets/chart.h"
#include "widgets/colours.h"

namespace lumora {
namespace {

constexpr QColor grid_colour(222, 226, 232);
constexpr QColor axis_colour(110, 118, 130);
constexpr QColor wall_colour(238, 241, 246);

/// The smallest of 1, 2, 5, 10, 20, ... that is at least `least`.
double round_step(double least) {
    for (double decade = 1;; decade *= 10) {
        for (const int factor : {1, 2, 5}) {
            if (!(decade * factor < least)) return decade * factor;
        }
    }
}

QString axis_text(double value) {
    return QString::number(value, 'f', 0);
}

class AxisChartPainter {
public:
    AxisChartPainter(QPainter& painter, const QRectF& room, const Chart& chart)
        : painter_(painter), chart_(chart), look_(chart.look), room_(room), metrics_(painter.font()) {
        mark_font_ = painter.font();
        mark_font_.setPointSize(std::clamp(look_.b_mark_font_size, 1, 200));
        lay_out();
    }

    ChartFrame paint() {
        if (frame_.plot.width() < 1 || frame_.plot.height() < 1) return frame_;
        paint_walls();
        paint_y_axis();
        paint_x_axis();
        painter_.setRenderHint(QPainter::Antialiasing);
        if (chart_.kind == ChartKind::bars) paint_bars();
        for (int series = 0; series < series_count(); ++series) {
            if (chart_.kind == ChartKind::line) paint_line(series);
        }
        if (look_.bln_showmark == 1) paint_marks();
        return frame_;
    }

private:
    int series_count() const { return int(chart_.data.series().size()); }
    const std::vector<double>& values(int series) const { return chart_.data.series()[series].values; }
    int end_of(int series) const { return std::min(frame_.end, int(values(series).size())); }
    QPointF back() const { return {frame_.depth, -frame_.depth}; }
    double bar_width() const { return std::min(frame_.slot_width * 0.7 / series_count(), 90.0); }

    QColor colour(int series) const {
        const QColor own = chart_.data.series()[series].colour;
        return own.isValid() ? own : colour_from_value(look_.c_line);
    }

    /// A value above a capped axis sits on its upper edge, where its mark still tells it.
    QPointF point(int series, int index) const {
        const double shift = chart_.kind == ChartKind::bars ? (series - (series_count() - 1) / 2.0) * bar_width() : 0;
        return {frame_.x(index) + shift, frame_.y(std::min(values(series)[index], frame_.y_max))};
    }

    void lay_out() {
        const ChartData& data = chart_.data;
        frame_.depth = look_.bln_show3d == 1 ? 10 : 0;
        const double mark_room = look_.bln_showmark == 1 ? QFontMetrics(mark_font_).height() : 0;
        const double top = room_.top() + frame_.depth + mark_room + 8;
        const double height = room_.bottom() - metrics_.height() - 10 - top;

        const bool from_zero = chart_.kind == ChartKind::bars;
        const double low = from_zero ? std::min(0.0, data.lowest()) : data.lowest();
        const double high = chart_.y_max.value_or(from_zero ? std::max(0.0, data.highest()) : data.highest());
        frame_.y_step = round_step((high - low) / std::max(1.0, height / (metrics_.height() * 1.6)));
        frame_.y_min = std::floor(std::min(low, chart_.y_max ? high - 1 : high) / frame_.y_step) * frame_.y_step;
        frame_.y_max =
            chart_.y_max.value_or(std::max(std::ceil(high / frame_.y_step) * frame_.y_step, frame_.y_min + 1));

        const double left = room_.left() + 14 +
                            std::max(metrics_.horizontalAdvance(axis_text(frame_.y_min)),
                                     metrics_.horizontalAdvance(axis_text(frame_.y_max)));
        frame_.plot = QRectF(left, top, room_.right() - frame_.depth - 12 - left, height);

        int slot_count = chart_.points_per_page > 0 ? chart_.points_per_page : data.count();
        if (chart_.kind == ChartKind::bars) slot_count = std::min(slot_count, data.count());
        frame_.first = chart_.first;
        frame_.end = std::min(data.count(), chart_.first + slot_count);
        frame_.slot_width = frame_.plot.width() / std::max(1, slot_count);
    }

    void paint_walls() {
        const QRectF& plot = frame_.plot;
        painter_.setPen(grid_colour);
        painter_.drawRect(plot.translated(back()));
        if (frame_.depth > 0) {
            painter_.setBrush(wall_colour);
            painter_.drawPolygon(QPolygonF{plot.topLeft(), plot.topLeft() + back(), plot.bottomLeft() + back(),
                                           plot.bottomRight() + back(), plot.bottomRight(), plot.bottomLeft()});
        }
        painter_.setPen(axis_colour);
        painter_.drawPolyline(QPolygonF{plot.topLeft(), plot.bottomLeft(), plot.bottomRight()});
    }

    void paint_y_axis() {
        for (double value = frame_.y_min; value <= frame_.y_max; value += frame_.y_step) {
            const QPointF tick(frame_.plot.left(), frame_.y(value));
            if (look_.bln_shownet == 1 && value > frame_.y_min) {
                painter_.setPen(grid_colour);
                painter_.drawPolyline(QPolygonF{tick, tick + back(), QPointF(frame_.plot.right(), tick.y()) + back()});
            }
            painter_.setPen(axis_colour);
            painter_.drawLine(tick, tick - QPointF(4, 0));
            painter_.setPen(colours::black);
            painter_.drawText(QRectF(room_.left(), tick.y() - 20, tick.x() - room_.left() - 7, 40),
                              Qt::AlignRight | Qt::AlignVCenter, axis_text(value + 0.0));
        }
    }

    void paint_x_axis() {
        double widest = 0;
        const int sample_step = std::max(1, (frame_.end - frame_.first) / 100);
        for (int index = frame_.first; index < frame_.end; index += sample_step) {
            widest = std::max(widest, metrics_.horizontalAdvance(chart_.data.label(index)));
        }
        const int step = int(std::ceil((widest + 8) / frame_.slot_width));
        // Counted from the end, so that the newest point is always labelled.
        for (int index = frame_.end - 1; index >= frame_.first; index -= step) {
            const QPointF tick(frame_.x(index), frame_.plot.bottom());
            if (look_.bln_shownet == 1) {
                painter_.setPen(grid_colour);
                painter_.drawLine(tick + back(), QPointF(tick.x(), frame_.plot.top()) + back());
            }
            painter_.setPen(axis_colour);
            painter_.drawLine(tick, tick + QPointF(0, 4));
            const QString text = chart_.data.label(index);
            const double width = metrics_.horizontalAdvance(text);
            const double left = std::min(tick.x() - width / 2, room_.right() - width - 1);
            painter_.setPen(colours::black);
            if (left >= room_.left()) painter_.drawText(QPointF(left, tick.y() + 5 + metrics_.ascent()), text);
        }
    }

    void paint_bars() {
        const double base = frame_.y(0);
        for (int index = frame_.first; index < frame_.end; ++index) {
            for (int series = 0; series < series_count(); ++series) {
                if (index >= end_of(series) || values(series)[index] == 0) continue;
                const QPointF tip = point(series, index);
                paint_bar(QRectF(tip.x() - bar_width() / 2, tip.y(), bar_width(), base - tip.y()).normalized(),
                          colour(series));
            }
        }
    }

    void paint_bar(const QRectF& bar, const QColor& fill) {
        painter_.setPen(Qt::NoPen);
        if (frame_.depth > 0) {
            painter_.setBrush(fill.lighter(145));
            painter_.drawPolygon(
                QPolygonF{bar.topLeft(), bar.topLeft() + back(), bar.topRight() + back(), bar.topRight()});
            painter_.setBrush(fill.darker(145));
            painter_.drawPolygon(
                QPolygonF{bar.topRight(), bar.topRight() + back(), bar.bottomRight() + back(), bar.bottomRight()});
        }
        painter_.fillRect(bar, fill);
    }

    void paint_line(int series) {
        QPolygonF line;
        for (int index = frame_.first; index < end_of(series); ++index) line << point(series, index);
        if (frame_.depth > 0) {
            QColor ribbon = colour(series);
            ribbon.setAlpha(70);
            painter_.setPen(Qt::NoPen);
            painter_.setBrush(ribbon);
            for (int i = 1; i < line.size(); ++i) {
                painter_.drawPolygon(QPolygonF{line[i - 1], line[i], line[i] + back(), line[i - 1] + back()});
            }
        }
        painter_.setPen(QPen(colour(series), std::max(1, look_.b_line_width), Qt::SolidLine, Qt::RoundCap));
        for (int i = 1; i < line.size(); ++i) painter_.drawLine(line[i - 1], line[i]);
        if (look_.bln_showpoint != 1) return;
        for (const QPointF& centre : line) paint_chart_point(painter_, centre, look_);
    }

    /// A mark that would run into the one before it is left out.
    void paint_marks() {
        painter_.setFont(mark_font_);
        painter_.setPen(colour_from_value(look_.c_mark_font));
        const QFontMetricsF metrics(mark_font_);
        const QPointF lift = chart_.kind == ChartKind::bars ? QPointF(frame_.depth / 2, -frame_.depth - 3)
                                                            : QPointF(0, -3.0 - look_.b_point_height);
        QRectF previous;
        for (int index = frame_.first; index < frame_.end; ++index) {
            for (int series = 0; series < series_count(); ++series) {
                if (index >= end_of(series)) continue;
                const QString text = chart_.data.mark(series, index, chart_.marks);
                const double width = metrics.horizontalAdvance(text);
                const QPointF start = point(series, index) + lift - QPointF(width / 2, 0);
                const QRectF box(start.x(), start.y() - metrics.capHeight(), width, metrics.capHeight());
                if (box.intersects(previous)) continue;
                painter_.drawText(start, text);
                previous = box;
            }
        }
    }

    QPainter& painter_;
    const Chart& chart_;
    const ChartSettings& look_;
    QRectF room_;
    QFontMetricsF metrics_;
    QFont mark_font_;
    ChartFrame frame_;
};

}  // namespace

ChartFrame paint_axis_chart(QPainter& painter, const QRectF& area, const Chart& chart) {
    painter.save();
    const ChartFrame frame = AxisChartPainter(painter, paint_chart_heading(painter, area, chart), chart).paint();
    painter.restore();
    return frame;
}

}  // namespace lumora
