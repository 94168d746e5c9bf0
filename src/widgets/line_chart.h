#pragma once

#include <QColor>
#include <QImage>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace lumora {

/// A trend chart (zsd) of one value per draw, painted into a picture one page at a time. Points count from 1.
struct t_s_zsd {
    struct Point {
        std::int32_t draw = 0;
        std::int32_t value = 0;
    };
    struct Extremes {
        std::int32_t max = -9999999;
        std::int32_t min = 9999999;

        bool operator==(const Extremes&) const = default;
    };
    /// Run lengths in steps: two equal values in a row are a run of 1.
    struct Runs {
        int current = 0;
        int longest = 0;
        int shortest = 99999;

        bool operator==(const Runs&) const = default;
    };
    enum class PointStyle { filled_circle = 1, filled_square, hollow_circle, hollow_square };
    enum class LabelPosition { below = 1, above };

    void reset() { *this = {}; }
    int last_index() const { return int(points.size()); }
    /// An index outside the series throws the range error.
    const Point& at(int index) const;

    void choosesteps();
    /// Call it after setting the rectangles, the value range and the page size.
    void computescale();
    QPoint datatopoint(int index, std::int64_t value) const;
    /// Paints over what `canvas` shows in the chart's rectangle.
    void paint(QImage& canvas) const;

    Extremes minmax(int start, int end) const;
    Runs equalruns(int start, int end) const;
    Runs riseruns(int start, int end) const;
    Runs nonriseruns(int start, int end) const;

    std::vector<Point> points;
    int first_index = 1;
    int points_per_page = 61;
    std::int32_t axis_min = 0;
    std::int32_t axis_max = 0;
    bool use_value_names = false;
    QStringList value_names;  ///< for the values from 1 on
    QString title;

    int plot_left = 0, plot_top = 0, plot_right = 0, plot_bottom = 0;
    int chart_left = 0, chart_top = 0, chart_right = 0, chart_bottom = 0;  ///< the plot and its labels

    bool enabled = true;
    bool show_axes = true;
    bool show_grid = true;
    bool show_point_labels = true;
    int point_radius = 4;
    PointStyle point_style = PointStyle::hollow_circle;
    LabelPosition label_position = LabelPosition::below;
    QColor y_label_colour = Qt::black, x_label_colour = Qt::black, point_label_colour = Qt::black;
    QColor line_colour = Qt::black, axis_colour = Qt::black;
    QColor point_colour = Qt::blue;
    QColor grid_colour{230, 230, 230};

    // Set by `computescale`.
    int x_label_step = 1, x_minor_step = 1, y_major_step = 1, y_minor_step = 1;
    std::int64_t x_label_count = 0, x_minor_count = 0, y_major_count = 0, y_minor_count = 0;
    double x_scale = 0, y_scale = 0;  ///< pixels per point and per unit
    double y_minor_px = 0;
};

/// How many points lie between `index` and the previous one of its value; all before it when there is none.
int zsd_omission_at(const t_s_zsd& chart, int index);
int zsd_omission_amplitude(const t_s_zsd& chart, int index);
/// The distance from the previous value; the first point's own value.
std::int64_t zsd_amplitude_at(const t_s_zsd& chart, int index);

/// `fraction` of `first` and the rest of `second`.
QColor blendcolor(const QColor& first, const QColor& second, double fraction);
/// An anti-aliased line, blended into the pixels it crosses; those outside the canvas are skipped.
void aaline(const QColor& colour, QImage& canvas, const QPointF& from, const QPointF& to);

}  // namespace lumora
