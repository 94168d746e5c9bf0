#pragma once

#include <QColor>
#include <QImage>
#include <vector>

class QPainter;

// Routines on the pictures and colours of skins. A picture for dense screens has a pixel ratio of 2; lengths are
// always given in points, so they are the same for both kinds.
namespace lumora::skin {

/// Magenta: marks the transparent pixels of every skin picture.
constexpr QRgb key_colour = 0xFFFF00FF;

inline QSize point_size(const QImage& image) {
    return image.deviceIndependentSize().toSize();
}

/// A picture of `size` points, as dense as `model`, filled with the key colour.
QImage blank_like(const QImage& model, QSize size);

/// `colour` may be transparent.
QImage replace_key_colour(const QImage& image, const QColor& colour);

QImage mirror_bitmap(const QImage& image);
QImage flip_bitmap(const QImage& image);
/// A quarter turn counter-clockwise.
QImage rotate_bitmap_ccw(const QImage& image);
/// A quarter turn clockwise.
QImage rotate_bitmap_cw(const QImage& image);

/// `weight` is the share of `first`: in hundredths below 100, else in thousandths.
QColor blend_colours(const QColor& first, const QColor& second, int weight);
/// 0 to 255; 200 for every dark colour.
int colour_saturation(const QColor& colour);

std::vector<QColor> get_colour_ramp(int length, const QColor& from, const QColor& to);
/// Bands of one point each, in the given direction.
void gradient_fill(QPainter& painter, const QRect& rect, const QColor& from, const QColor& to,
                   Qt::Orientation direction);

/// Red, green and blue as decimal numbers with anything between them. A number at the very end counts only as blue.
QColor parse_skin_colour(const QString& text);

}  // namespace lumora::skin
