#pragma once

#include <QPainter>
#include <functional>

#include "design.h"
#include "skin/container.h"

namespace lumora::skin {

/// A picture of equal cells. What `draw` leaves untouched becomes transparent.
struct Strip {
    QSize cell;
    int count;
    /// Gets the cell's rectangle and its index, from 0.
    std::function<void(QPainter&, const QRectF&, int)> draw;
    QColor ground;  ///< what soft edges fade into; the face if not given
    bool stacked = false;
};

/// A skin file in the making: the INI text, section by section, and the bitmaps that it names.
class Sheet {
public:
    explicit Sheet(const Design& design) : design_(design) {}

    Sheet& section(const QString& name);
    Sheet& set(const QString& key, const QString& value);
    Sheet& set(const QString& key, int value);
    Sheet& colour(const QString& key, const QColor& value);
    /// Drawn twice: for ordinary and for dense screens.
    Sheet& picture(const QString& key, const Strip& strip);
    /// The picture is transparent and keeps these margins when it is stretched.
    Sheet& sliced(int sideways, int upright);

    QByteArray skin_file() const;

private:
    QImage render(const Strip& strip, int density) const;

    const Design& design_;
    QString section_;
    QString ini_;
    std::vector<SkinEntry> bitmaps_;
};

/// A rounded box with a line of one point; either colour may be transparent.
void draw_box(QPainter& painter, const QRectF& rect, qreal radius, const QBrush& fill,
              const QColor& line = Qt::transparent);
/// A line through points that are given from `origin`.
void draw_stroke(QPainter& painter, QPointF origin, const QList<QPointF>& points, const QColor& colour, qreal width);
/// An arrowhead that points in `direction`, a unit vector.
void draw_chevron(QPainter& painter, QPointF centre, QPointF direction, qreal reach, const QColor& colour);
QBrush gradient(const QRectF& rect, const QColor& top, const QColor& bottom);

void draw_window_frame(Sheet& sheet, const Design& design);
void draw_controls(Sheet& sheet, const Design& design);

}  // namespace lumora::skin
