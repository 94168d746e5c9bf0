#pragma once

#include <QColor>
#include <QRectF>
#include <functional>
#include <optional>
#include <vector>

#include "core/settings.h"

class QPainter;

// What a line, bar or pie chart shows, and how it is painted. `ChartView` is the widget around it.
namespace lumora {

enum class ChartKind { line, bars, pie };

/// What is written at a point, a bar or a slice. A percentage is of the sum of the series.
enum class ChartMarks { value, percent, label_and_value, label_and_percent };

/// The values of `ChartSettings::b_point_style`.
enum class PointShape { square, circle, triangle, down_triangle, cross, diagonal_cross, star, diamond };

struct ChartSeries {
    std::vector<double> values;  ///< point i stands at x = i
    QColor colour;               ///< when unset, the look's line colour
    QString name;                ///< a chart with named series shows a legend
};

/// The text under point `index`, or on its slice. Asked only for what is shown; must not throw.
using ChartLabels = std::function<QString(int index)>;

/// Series with what must be known about them as a whole, so that painting a page never walks them.
class ChartData {
public:
    ChartData() = default;
    ChartData(std::vector<ChartSeries> series, ChartLabels labels);

    const std::vector<ChartSeries>& series() const { return series_; }
    /// The length of the longest series.
    int count() const { return count_; }
    double lowest() const { return lowest_; }
    double highest() const { return highest_; }
    QString label(int index) const;
    QString mark(int series, int index, ChartMarks marks) const;

private:
    std::vector<ChartSeries> series_;
    ChartLabels labels_;
    std::vector<double> sums_;
    int count_ = 0;
    double lowest_ = 0;
    double highest_ = 0;
};

struct Chart {
    ChartKind kind = ChartKind::line;
    QString title;
    ChartData data;  ///< a pie shows the first series, with its largest slice pulled out
    ChartMarks marks = ChartMarks::value;
    ChartSettings look;
    int points_per_page = 0;      ///< 0: all
    int first = 0;                ///< the index of the leftmost point
    std::optional<double> y_max;  ///< when unset, the values decide
};

/// Where a page of a line or bar chart lies.
struct ChartFrame {
    QRectF plot;
    int first = 0;  ///< the points shown are first .. end - 1
    int end = 0;
    double slot_width = 1;
    double y_min = 0;
    double y_max = 1;
    double y_step = 1;
    double depth = 0;  ///< how far the back wall lies to the right and up

    double x(double index) const { return plot.left() + (index - first + 0.5) * slot_width; }
    double y(double value) const { return plot.bottom() - (value - y_min) / (y_max - y_min) * plot.height(); }
};

/// Paints a line or bar chart, title and all, into `area`.
ChartFrame paint_axis_chart(QPainter& painter, const QRectF& area, const Chart& chart);
void paint_pie_chart(QPainter& painter, const QRectF& area, const Chart& chart);

/// Writes the title and the legend, and returns the room left below them.
QRectF paint_chart_heading(QPainter& painter, const QRectF& area, const Chart& chart);

/// Paints one point of a line in the shape, size and colours of `look`.
void paint_chart_point(QPainter& painter, const QPointF& centre, const ChartSettings& look);

}  // namespace lumora
