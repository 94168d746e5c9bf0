#include "widgets/sprite_art.h"

#include <QPainter>
#include <array>

#include "widgets/balls.h"

namespace lumora {
namespace {

/// All dark enough to carry white digits.
constexpr std::array<QRgb, sprite_colour_count> sprite_colours{0xd93a3a, 0x2563c9, 0x1f8f4e, 0x8a42b8, 0xd9700f,
                                                               0x0e8794, 0xc9337f, 0x85603a, 0x55637a};

void paint_ball(QPainter& painter, const QRectF& rect, const QColor& colour) {
    QLinearGradient shade(rect.topLeft(), rect.bottomLeft());
    shade.setColorAt(0, colour.lighter(118));
    shade.setColorAt(1, colour.darker(115));
    painter.setBrush(shade);
    painter.drawEllipse(rect);
}

/// Colour 0 is an empty box, 1 a ticked one, and the others are buttons with three dots.
void paint_switch(QPainter& painter, const QSizeF& size, int colour) {
    painter.scale(size.width() / 18, size.height() / 18);
    const QColor accent(sprite_colours[colour <= 2 ? 1 : colour]);
    painter.setPen(QPen(colour == 0 ? QColor(120, 130, 145) : accent, 1.1));
    painter.setBrush(colour == 1 ? accent : QColor(Qt::white));
    painter.drawRoundedRect(QRectF(2, 2, 14, 14), 2.5, 2.5);
    if (colour == 1) {
        painter.setPen(QPen(Qt::white, 1.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(QPolygonF{QPointF(5.3, 9.3), QPointF(8, 12), QPointF(12.8, 6.2)});
    } else if (colour > 1) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(accent);
        for (const double x : {5.4, 9.0, 12.6}) painter.drawEllipse(QPointF(x, 9), 1.2, 1.2);
    }
}

}  // namespace

QString sprite_strip_file(int style) {
    return QString("pic/pic%1.bmp").arg(style);
}

int sprite_cell_size(int style) {
    return style == large_ball ? 46 : style == number_tile ? 25 : 18;
}

bool sprite_has_mask(int style) {
    return style == large_ball || style == small_ball;
}

QImage draw_sprite(int style, int colour, const QSize& size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QRectF inner = QRectF(image.rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (style == switch_sprite) {
        paint_switch(painter, size, colour);
    } else if (sprite_has_mask(style)) {
        paint_ball(painter, inner, sprite_colours[colour]);
    } else {
        const double corner = std::min(size.width(), size.height()) / 8.0;
        painter.setBrush(QColor(sprite_colours[colour]));
        painter.drawRoundedRect(inner, corner, corner);
    }
    return image;
}

QImage draw_sprite_strip(int style) {
    const int side = sprite_cell_size(style);
    QImage strip(side * (sprite_colour_count + sprite_has_mask(style)), side, QImage::Format_RGB32);
    strip.fill(Qt::white);
    QPainter painter(&strip);
    for (int colour = 0; colour < sprite_colour_count; ++colour) {
        painter.drawImage(colour * side, 0, draw_sprite(style, colour, {side, side}));
    }
    if (sprite_has_mask(style)) {
        const QRectF cell(sprite_colour_count * side, 0, side, side);
        painter.fillRect(cell, Qt::black);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawEllipse(cell.adjusted(0.5, 0.5, -0.5, -0.5));
    }
    return strip;
}

}  // namespace lumora
