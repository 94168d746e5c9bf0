#pragma once

#include <QImage>
#include <QMargins>
#include <QRegion>

class QPainter;

// Every skin picture is a strip of equal cells, one for each state. These routines fit one cell to a rectangle.
namespace lumora::skin {

struct StripCell {
    int count = 1;
    int number = 1;        ///< from 1
    bool stacked = false;  ///< the cells lie one above the other, not side by side
};

/// How the part between the margins fills its room.
enum class Middle { stretched, tiled, tiled_across };

/// How a cell is fitted: the margins keep their size, unless the target is too small for them.
struct Slicing {
    QMargins margins;
    Middle middle = Middle::stretched;
    bool transparent = true;  ///< pixels of the key colour are left out
};

/// Where a cell lies in its picture.
QRect cell_rect(const QImage& image, StripCell cell);

QImage build_skin_frame(QSize size, const QImage& image, StripCell cell, const Slicing& slicing);
/// Keeps what it builds for the next time.
void draw_skin_frame(QPainter& painter, const QRect& rect, const QImage& image, StripCell cell, const Slicing& slicing);

/// A bar with fixed ends (the left and right of `caps`) and a repeated middle.
void draw_frame_tiled_bar(QPainter& painter, const QRect& rect, const QImage& image, StripCell cell, QMargins caps,
                          bool transparent);
void draw_frame_stretched(QPainter& painter, const QRect& rect, const QImage& image, StripCell cell = {});
/// At its own size.
void draw_frame_centred(QPainter& painter, const QRect& rect, const QImage& image, StripCell cell = {});
/// Fixed ends and a stretched middle; a rectangle narrower than the cell gets the whole cell squeezed.
void draw_frame_three_part(QPainter& painter, const QRect& rect, const QImage& image, StripCell cell, QMargins caps);

/// A line of one point just inside `rect`.
void draw_outline(QPainter& painter, const QRect& rect, const QColor& colour);

/// All that is not of the key colour, give or take one step in each channel.
QRegion region_from_bitmap(const QImage& image, QPoint offset);

}  // namespace lumora::skin
