#include "widgets/balls.h"

#include <QPainter>
#include <array>
#include <map>
#include <optional>

#include "core/core.h"
#include "platform/text.h"
#include "widgets/colours.h"
#include "widgets/sprite_art.h"

namespace lumora {
namespace {

QRect sprite_target(const QRect& rect, int style) {
    if (style == square_sprite || style == number_tile) return rect;
    const int side = std::min(rect.width(), rect.height());
    const QRect square(rect.x() + (rect.width() - side) / 2, rect.y() + (rect.height() - side) / 2, side, side);
    return style == switch_sprite ? square.adjusted(1, 1, -1, -1) : square;
}

QImage cut_sprite(const QImage& strip, int style, int colour, const QSize& size) {
    const int side = sprite_cell_size(style);
    if (colour >= strip.width() / side) return {};
    QImage sprite = strip.copy(colour * side, 0, side, side);
    if (sprite_has_mask(style)) sprite.setAlphaChannel(strip.copy(sprite_colour_count * side, 0, side, side));
    return sprite.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

class BallSprites::Pictures {
public:
    explicit Pictures(QString folder) : folder_(std::move(folder)) {}

    const QImage& sprite(int style, int colour, const QSize& size) {
        // Resizing a window asks for ever new sizes.
        if (sprites_.size() > 256) sprites_.clear();
        const auto [place, is_new] = sprites_.try_emplace({style, colour, size.width(), size.height()});
        if (!is_new) return place->second;
        if (const QImage& strip = replaced_strip(style); !strip.isNull()) {
            place->second = cut_sprite(strip, style, colour, size);
        } else if (colour < sprite_colour_count) {
            place->second = draw_sprite(style, colour, size);
        }
        return place->second;
    }

private:
    /// Null unless the user put a picture of their own in the shipped one's place.
    const QImage& replaced_strip(int style) {
        std::optional<QImage>& strip = strips_[style - 1];
        if (!strip) {
            strip = QImage(folder_ + sprite_strip_file(style)).convertToFormat(QImage::Format_RGB32);
            if (*strip == draw_sprite_strip(style)) strip = QImage();
        }
        return *strip;
    }

    QString folder_;
    std::array<std::optional<QImage>, sprite_style_count> strips_;
    std::map<std::array<int, 4>, QImage> sprites_;
};

BallSprites::BallSprites(const Core& core) : pictures_(std::make_shared<Pictures>(core.path())) {}

void BallSprites::drawball(QPainter& painter, const QRect& rect, int style, int colour) const {
    const QRect target = sprite_target(rect, style);
    if (style < 1 || style > sprite_style_count || colour < 0 || target.isEmpty()) return;
    painter.drawImage(target, pictures_->sprite(style, colour, target.size() * painter.device()->devicePixelRatio()));
}

std::function<void(QPainter&, const QRect&)> BallSprites::decoration(int style, int colour) const {
    return [balls = *this, style, colour](QPainter& painter, const QRect& rect) {
        balls.drawball(painter, rect, style, colour);
    };
}

void BallSprites::draw_number_cell(QPainter& painter, const QPoint& top_left, int size, const NumberCell& cell) const {
    const QRect square(top_left, QSize(size, size));
    drawball(painter, square, number_tile, cell.colour);
    painter.save();
    if (cell.red_ring) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(colours::red);
        painter.drawEllipse(square.adjusted(2, 2, -2, -2));
    }
    if (cell.number != -1 && cell.number != 99) {
        QFont font = painter.font();
        font.setPixelSize(std::max(5, size * 11 / 20));
        painter.setFont(font);
        painter.setPen(cell.font_colour);
        painter.drawText(square, Qt::AlignCenter,
                         cell.no_leading_zero ? QString::number(cell.number) : inttostr2(cell.number));
    }
    painter.restore();
}

}  // namespace lumora
