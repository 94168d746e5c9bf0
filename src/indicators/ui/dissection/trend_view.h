#pragma once

#include <QScrollBar>

#include "indicators/ui/dissection/dissection_view.h"
#include "indicators/ui/dissection/scroll_menus.h"
#include "widgets/coordinate.h"

namespace lumora {

/// A page that paints a stretch of a long series, chosen with a scroll bar that counts from 1.
class TrendView : public DissectionView {
protected:
    TrendView(const QString& picture_name, const QString& bar_name);

    void lay_out(const LayoutItem& tools);
    /// Gives the picture the menu that lets it scroll by itself.
    void scroll_by(AutoScrollMenu& menu, const QString& timer_name);

    /// Must not throw. The painter starts black on white.
    virtual void paint(QPainter& painter, const QRect& area) const = 0;
    void redraw() { picture_->update(); }

    /// Scrolls over `count` items, with the one at index `first` leftmost.
    void scroll_to(int first, int count);
    int first_shown() const { return bar_->value() - 1; }

    /// Writes a title clear of the labels of the highest points, and returns the room left below it.
    static QRect draw_title(QPainter& painter, const QRect& area, const QString& title);
    /// Axes that fill `area` but for the room that `y_labels` need, and `lines_below` lines of text.
    static tcoordinate axes_in(const QPainter& painter, const QRect& area, const QStringList& y_labels,
                               int lines_below);
    /// Axes for `places` evenly spaced points, and ten steps of values that take in `lowest`, 0 and `highest`.
    static tcoordinate stepped_axes_in(const QPainter& painter, const QRect& area, int places, qint64 lowest,
                                       qint64 highest, int lines_below);
    /// A dashed purple line across the plot, at the height of a value.
    static void draw_level(QPainter& painter, const tcoordinate& axes, double y);
    static void draw_label_above(QPainter& painter, const QPoint& point, const QString& text);
    /// Joined and labelled dots at x = 1, 2, ..., over a line through the middle of the plot.
    static void draw_numbered_points(QPainter& painter, const tcoordinate& axes, const std::vector<qint64>& values);
    /// Lines of text under x = 1, 2, ...; where they would overlap, under every second or third.
    static void draw_captions(QPainter& painter, const tcoordinate& axes, const QList<QStringList>& captions);

private:
    class Picture;

    QWidget* const picture_;
    QScrollBar* const bar_;
};

/// A trend with one point for each of the draws shown.
class DrawTrendView : public TrendView {
protected:
    DrawTrendView(const QString& picture_name, const QString& bar_name, const QString& combo_name);

    /// Goes to the latest draws.
    void refill() override;

    DrawSpan shown_draws() const;
    /// As `axes_in`, with the shown draws along the x axis.
    tcoordinate draw_axes_in(const QPainter& painter, const QRect& area, const QStringList& y_labels) const;
    /// The pixels of the shown draws at the heights that `y_of` gives for their indices, with a dot of `radius` each.
    QPolygon plot(QPainter& painter, const tcoordinate& axes, int radius, const std::function<qint64(int)>& y_of) const;
    /// The shown draws as joined balls, in the rows that `row_of` gives for their values.
    void draw_balls(QPainter& painter, const tcoordinate& axes, const std::function<int(std::int32_t)>& row_of) const;

    QComboBox* const shown_count_;

private:
    int shown_count() const;
};

}  // namespace lumora
