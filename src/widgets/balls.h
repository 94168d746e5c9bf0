#pragma once

#include <QColor>
#include <QRect>
#include <functional>
#include <memory>

class QPainter;

namespace lumora {

struct Core;

/// The sprite strips pic/pic1.bmp to pic/pic5.bmp. Each holds the colours 0 to 8.
enum BallStyle {
    square_sprite = 1,  ///< fills the whole rectangle
    large_ball = 2,
    number_tile = 3,  ///< fills the whole rectangle
    small_ball = 4,
    switch_sprite = 5,  ///< the tick boxes and buttons of a grid
};

/// Draws the number balls. Cheap to make and to copy, and copies share their pictures.
/// A strip that is missing, or is still the shipped one, is drawn afresh at the screen's own resolution.
class BallSprites {
public:
    explicit BallSprites(const Core& core);

    /// `style` is a `BallStyle`; any other style, or a colour that the strip lacks, draws nothing.
    void drawball(QPainter& painter, const QRect& rect, int style, int colour) const;

    /// A `Cell::decoration` that draws this sprite.
    std::function<void(QPainter&, const QRect&)> decoration(int style, int colour) const;

    struct NumberCell {
        int number = -1;  ///< -1 and 99 are not written
        int colour = 0;
        QColor font_colour = Qt::black;
        bool no_leading_zero = false;
        bool red_ring = false;
    };
    /// One square cell of a number table.
    void draw_number_cell(QPainter& painter, const QPoint& top_left, int size, const NumberCell& cell) const;

private:
    class Pictures;
    std::shared_ptr<Pictures> pictures_;
};

}  // namespace lumora
