#include "skin/images.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>

namespace lumora::skin {
namespace {

template <typename Mix>
QColor mix_channels(const QColor& first, const QColor& second, Mix mix) {
    return {mix(first.red(), second.red()), mix(first.green(), second.green()), mix(first.blue(), second.blue())};
}

}  // namespace

QImage blank_like(const QImage& model, QSize size) {
    QImage blank(size * model.devicePixelRatio(), QImage::Format_RGB32);
    blank.setDevicePixelRatio(model.devicePixelRatio());
    blank.fill(key_colour);
    return blank;
}

QImage replace_key_colour(const QImage& image, const QColor& colour) {
    QImage result = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    auto* pixels = reinterpret_cast<QRgb*>(result.bits());
    std::replace(pixels, pixels + result.sizeInBytes() / sizeof(QRgb), key_colour, qPremultiply(colour.rgba()));
    return result;
}

QImage mirror_bitmap(const QImage& image) {
    return image.mirrored(true, false);
}

QImage flip_bitmap(const QImage& image) {
    return image.mirrored(false, true);
}

QImage rotate_bitmap_ccw(const QImage& image) {
    return image.transformed(QTransform().rotate(-90));
}

QImage rotate_bitmap_cw(const QImage& image) {
    return image.transformed(QTransform().rotate(90));
}

QColor blend_colours(const QColor& first, const QColor& second, int weight) {
    const int whole = weight < 100 ? 100 : 1000;
    return mix_channels(first, second,
                        [=](int a, int b) { return (b * (whole - weight) + a * weight + whole / 2) / whole; });
}

int colour_saturation(const QColor& colour) {
    const auto [low, high] = std::minmax({colour.red(), colour.green(), colour.blue()});
    return high < 160 ? 200 : int(std::nearbyint((high - low) * 255.0 / high));
}

std::vector<QColor> get_colour_ramp(int length, const QColor& from, const QColor& to) {
    if (length == 1) return {mix_channels(from, to, [](int a, int b) { return a + (b - a) / 2; })};
    std::vector<QColor> ramp;
    const int steps = length - 1;
    for (int step = 0; step < length; ++step) {
        ramp.push_back(mix_channels(from, to, [=](int a, int b) { return a + (steps / 2 + step * (b - a)) / steps; }));
    }
    return ramp;
}

void gradient_fill(QPainter& painter, const QRect& rect, const QColor& from, const QColor& to,
                   Qt::Orientation direction) {
    const bool downward = direction == Qt::Vertical;
    QRect band(rect.topLeft(), downward ? QSize(rect.width(), 1) : QSize(1, rect.height()));
    for (const QColor& colour : get_colour_ramp(downward ? rect.height() : rect.width(), from, to)) {
        painter.fillRect(band, colour);
        band.translate(downward ? QPoint(0, 1) : QPoint(1, 0));
    }
}

QColor parse_skin_colour(const QString& text) {
    std::array<int, 3> channels{};
    std::size_t found = 0;
    int number = -1;
    for (const QChar character : text.trimmed()) {
        if (character >= u'0' && character <= u'9') {
            number = (std::max(number, 0) * 10 + character.digitValue()) % 256;
        } else if (number >= 0 && found < channels.size()) {
            channels[found++] = std::exchange(number, -1);
        }
    }
    if (number >= 0 && found == 2) channels[2] = number;
    return {channels[0], channels[1], channels[2]};
}

}  // namespace lumora::skin
