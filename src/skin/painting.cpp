#include "skin/painting.h"

#include <QPainter>
#include <QPixmapCache>
#include <array>
#include <cmath>

#include "skin/images.h"

namespace lumora::skin {
namespace {

/// Anything larger is quicker to paint piece by piece than to keep.
constexpr qint64 largest_kept_area = 128 * 1024;

QRect in_pixels(const QImage& image, const QRect& rect) {
    const int density = int(image.devicePixelRatio());
    return {rect.topLeft() * density, rect.size() * density};
}

/// The corners, the edges and the middle, row by row.
std::array<QRect, 9> nine_pieces(const QRect& rect, const QMargins& margins) {
    const QRect middle = rect.marginsRemoved(margins);
    const int xs[] = {rect.left(), middle.left(), middle.right() + 1, rect.right() + 1};
    const int ys[] = {rect.top(), middle.top(), middle.bottom() + 1, rect.bottom() + 1};
    std::array<QRect, 9> pieces;
    for (int piece = 0; piece < 9; ++piece) {
        const int column = piece % 3, row = piece / 3;
        pieces[piece] = QRect(xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]);
    }
    return pieces;
}

void tile_bitmap(QPainter& painter, const QRect& target, QImage tile, Middle middle) {
    if (middle == Middle::tiled_across) tile = tile.scaled(tile.width(), in_pixels(tile, target).height());
    painter.drawTiledPixmap(target, QPixmap::fromImage(tile));
}

void paint_pieces(QPainter& painter, const QRect& rect, const QImage& strip, StripCell cell, const Slicing& slicing) {
    QMargins margins = slicing.margins;
    if (rect.width() < margins.left() + margins.right()) margins = {0, margins.top(), 0, margins.bottom()};
    if (rect.height() < margins.top() + margins.bottom()) margins = {margins.left(), 0, margins.right(), 0};

    const QImage image = slicing.transparent ? replace_key_colour(strip, Qt::transparent) : strip;
    const QRect whole = cell_rect(image, cell);
    const auto sources = nine_pieces(whole, margins);
    const auto targets = nine_pieces(rect, margins);
    for (int piece = 0; piece < 9; ++piece) {
        if (sources[piece].isEmpty() || targets[piece].isEmpty()) continue;
        const QRect source = in_pixels(image, sources[piece] & whole) & image.rect();
        if (source.isEmpty()) continue;
        if (piece == 4 && slicing.middle != Middle::stretched) {
            tile_bitmap(painter, targets[piece], image.copy(source), slicing.middle);
        } else {
            painter.drawImage(targets[piece], image, source);
        }
    }
}

QString cache_key(QSize size, const QImage& image, StripCell cell, const Slicing& slicing) {
    const QMargins& margins = slicing.margins;
    return QString::asprintf("skin %llx %d %d %d %d %d %d %d %d %d %d %d", qulonglong(image.cacheKey()), size.width(),
                             size.height(), cell.count, cell.number, cell.stacked, margins.left(), margins.top(),
                             margins.right(), margins.bottom(), int(slicing.middle), slicing.transparent);
}

bool is_key(QRgb pixel) {
    return qRed(pixel) == 255 && qGreen(pixel) <= 1 && qBlue(pixel) == 255;
}

}  // namespace

QRect cell_rect(const QImage& image, StripCell cell) {
    const QSize size = point_size(image);
    const int count = std::max(cell.count, 1);
    const int before = std::clamp(cell.number, 1, count) - 1;
    if (cell.stacked) return {0, before * (size.height() / count), size.width(), size.height() / count};
    return {before * (size.width() / count), 0, size.width() / count, size.height()};
}

QImage build_skin_frame(QSize size, const QImage& image, StripCell cell, const Slicing& slicing) {
    if (size.isEmpty()) return {};
    QImage frame(size * image.devicePixelRatio(), QImage::Format_ARGB32_Premultiplied);
    frame.setDevicePixelRatio(image.devicePixelRatio());
    frame.fill(Qt::transparent);
    QPainter painter(&frame);
    paint_pieces(painter, QRect(QPoint(), size), image, cell, slicing);
    return frame;
}

void draw_skin_frame(QPainter& painter, const QRect& rect, const QImage& image, StripCell cell,
                     const Slicing& slicing) {
    if (rect.isEmpty() || image.isNull()) return;
    if (qint64(rect.width()) * rect.height() > largest_kept_area)
        return paint_pieces(painter, rect, image, cell, slicing);

    const QString key = cache_key(rect.size(), image, cell, slicing);
    QPixmap frame;
    if (!QPixmapCache::find(key, &frame)) {
        frame = QPixmap::fromImage(build_skin_frame(rect.size(), image, cell, slicing));
        QPixmapCache::insert(key, frame);
    }
    const bool was_smooth = painter.testRenderHint(QPainter::SmoothPixmapTransform);
    const bool pixels_fit = std::fmod(painter.device()->devicePixelRatio(), image.devicePixelRatio()) == 0;
    painter.setRenderHint(QPainter::SmoothPixmapTransform, !pixels_fit);
    painter.drawPixmap(rect, frame);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, was_smooth);
}

void draw_frame_tiled_bar(QPainter& painter, const QRect& rect, const QImage& image, StripCell cell, QMargins caps,
                          bool transparent) {
    const bool has_middle = cell_rect(image, cell).width() > caps.left() + caps.right();
    const QMargins ends = has_middle ? QMargins(caps.left(), 0, caps.right(), 0) : QMargins();
    draw_skin_frame(painter, rect, image, cell,
                    {ends, has_middle ? Middle::tiled_across : Middle::stretched, transparent});
}

void draw_frame_stretched(QPainter& painter, const QRect& rect, const QImage& image, StripCell cell) {
    draw_skin_frame(painter, rect, image, cell, {});
}

void draw_frame_centred(QPainter& painter, const QRect& rect, const QImage& image, StripCell cell) {
    if (rect.isEmpty()) return;
    const QSize size = cell_rect(image, cell).size();
    const QPoint inset((rect.width() - size.width()) / 2, (rect.height() - size.height()) / 2);
    draw_frame_stretched(painter, QRect(rect.topLeft() + inset, size), image, cell);
}

void draw_frame_three_part(QPainter& painter, const QRect& rect, const QImage& image, StripCell cell, QMargins caps) {
    const bool squeezed = rect.width() < cell_rect(image, cell).width();
    draw_skin_frame(painter, rect, image, cell, {squeezed ? QMargins() : QMargins(caps.left(), 0, caps.right(), 0)});
}

// Filled strips, since a pen falls between the pixels of a dense screen.
void draw_outline(QPainter& painter, const QRect& rect, const QColor& colour) {
    for (const QRect& strip : QRegion(rect) - QRegion(rect.adjusted(1, 1, -1, -1))) painter.fillRect(strip, colour);
}

QRegion region_from_bitmap(const QImage& image, QPoint offset) {
    if (image.isNull()) return {};
    const QImage points = image.scaled(point_size(image)).convertToFormat(QImage::Format_RGB32);
    QRegion region;
    for (int y = 0; y < points.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(points.constScanLine(y));
        const QRgb* row_end = row + points.width();
        for (const QRgb* run = std::find_if_not(row, row_end, is_key); run != row_end;) {
            const QRgb* run_end = std::find_if(run, row_end, is_key);
            region += QRect(int(run - row), y, int(run_end - run), 1);
            run = std::find_if_not(run_end, row_end, is_key);
        }
    }
    return region.translated(offset);
}

}  // namespace lumora::skin
