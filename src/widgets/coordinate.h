#pragma once

#include <QPoint>
#include <QStringList>

class QPainter;

namespace lumora {

/// The axes of a simple line chart. The owner fills the first group of fields.
struct tcoordinate {
    int origin_x = 0;  ///< the bottom left corner of the plot, in pixels
    int origin_y = 0;
    double plot_width = 0;
    double plot_height = 0;
    qint64 x_from = 0;
    qint64 x_to = 1;
    qint64 y_from = 0;
    qint64 y_to = 1;
    qint64 x_step_minor = 1;  ///< in value units
    qint64 x_step_major = 1;
    qint64 y_step_minor = 1;
    qint64 y_step_major = 1;
    int tick_minor_len = 5;
    int tick_major_len = 10;
    /// For the major ticks after the origin. The ticks end one after the labels do.
    QStringList x_labels;
    QStringList y_labels;

    // Set by `coordinate_compute_scale`.
    double x_px_per_unit = 0;
    double y_px_per_unit = 0;
    double x_step_minor_px = 0;
    double x_step_major_px = 0;
    double y_step_minor_px = 0;
    double y_step_major_px = 0;
    qint64 x_minor_ticks = 0;
    qint64 x_major_ticks = 0;
    qint64 y_minor_ticks = 0;
    qint64 y_major_ticks = 0;
};

/// An empty range gets the scale 0.
void coordinate_compute_scale(tcoordinate& axes);

/// Computes the scale, then draws axes, ticks, labels and title with the painter's pen and font. Labels are measured
/// one by one, and those that would overlap a neighbour are left out. The prediction row's number reads "预测区".
void coordinate_draw_axes(tcoordinate& axes, QPainter& painter, const QString& title = {});

/// The pixel of a pair of values.
QPoint coordinate_position(const tcoordinate& axes, qint64 x, qint64 y);

/// Draws a blue dot (none for radius 0), on a dotted red band when it stands for the prediction row, and returns its
/// pixel. The painter's pen and brush stay as they were.
QPoint coordinate_plot_point(const tcoordinate& axes, QPainter& painter, qint64 x, qint64 y, int radius,
                             bool is_prediction = false);

/// The dotted red frame that marks the prediction row in a chart.
void draw_prediction_band(QPainter& painter, int centre_x, int half_width, int top, int bottom);

}  // namespace lumora
