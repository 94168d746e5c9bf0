#include "sheet.h"

#include "platform/code_page.h"
#include "skin/images.h"
#include "skin/packer.h"

namespace lumora::skin {

Sheet& Sheet::section(const QString& name) {
    section_ = name;
    ini_ += "[" + name + "]\r\n";
    return *this;
}

Sheet& Sheet::set(const QString& key, const QString& value) {
    ini_ += key + "=" + value + "\r\n";
    return *this;
}

Sheet& Sheet::set(const QString& key, int value) {
    return set(key, QString::number(value));
}

Sheet& Sheet::colour(const QString& key, const QColor& value) {
    return set(key, QString("%1 %2 %3").arg(value.red()).arg(value.green()).arg(value.blue()));
}

Sheet& Sheet::picture(const QString& key, const Strip& strip) {
    const QString name = section_ + "_" + key;
    bitmaps_.push_back({name + ".bmp", bitmap_file(render(strip, 1))});
    bitmaps_.push_back({name + "@2x.bmp", bitmap_file(render(strip, 2))});
    return set(key, name + ".bmp");
}

Sheet& Sheet::sliced(int sideways, int upright) {
    set("LeftWidth", sideways).set("RightWidth", sideways).set("TopHeight", upright).set("BottomHeight", upright);
    return set("Trans", 1);
}

QImage Sheet::render(const Strip& strip, int density) const {
    const QPoint step = strip.stacked ? QPoint(0, strip.cell.height()) : QPoint(strip.cell.width(), 0);
    const QSize size = strip.cell + QSize(step.x(), step.y()) * (strip.count - 1);
    QImage image(size * density, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    for (int index = 0; index < strip.count; ++index) {
        const QRect cell(QPoint(), strip.cell);
        QPainter painter(&image);
        painter.scale(density, density);
        painter.translate(step * index);
        painter.setClipRect(cell);
        painter.setRenderHint(QPainter::Antialiasing);
        strip.draw(painter, cell, index);
    }

    // A skin knows no half-transparent pixels.
    const QColor ground = strip.ground.isValid() ? strip.ground : design_.face;
    auto* pixels = reinterpret_cast<QRgb*>(image.bits());
    for (QRgb& pixel : std::span(pixels, image.width() * image.height())) {
        const auto over = [clear = 255 - qAlpha(pixel)](int own, int behind) { return own + behind * clear / 255; };
        pixel = qAlpha(pixel) < 16 ? key_colour
                                   : qRgb(over(qRed(pixel), ground.red()), over(qGreen(pixel), ground.green()),
                                          over(qBlue(pixel), ground.blue()));
    }
    return image;
}

QByteArray Sheet::skin_file() const {
    std::vector<SkinEntry> entries{{"skin.ini", encode_936(ini_)}};
    entries.insert(entries.end(), bitmaps_.begin(), bitmaps_.end());
    return compress_container(build_container(entries, 70000));
}

void draw_box(QPainter& painter, const QRectF& rect, qreal radius, const QBrush& fill, const QColor& line) {
    const bool has_line = line.alpha() > 0;
    const qreal inset = has_line ? 0.5 : 0;
    painter.setPen(has_line ? QPen(line, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin) : QPen(Qt::NoPen));
    painter.setBrush(fill);
    painter.drawRoundedRect(rect.adjusted(inset, inset, -inset, -inset), radius, radius);
}

void draw_stroke(QPainter& painter, QPointF origin, const QList<QPointF>& points, const QColor& colour, qreal width) {
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygonF(points).translated(origin));
}

void draw_chevron(QPainter& painter, QPointF centre, QPointF direction, qreal reach, const QColor& colour) {
    const QPointF tip = direction * reach / 2, across = direction.transposed() * reach;
    draw_stroke(painter, centre, {across - tip, tip, -across - tip}, colour, 1.3);
}

QBrush gradient(const QRectF& rect, const QColor& top, const QColor& bottom) {
    QLinearGradient ramp(rect.topLeft(), rect.bottomLeft());
    ramp.setStops({{0, top}, {1, bottom}});
    return ramp;
}

}  // namespace lumora::skin
