#include <QBuffer>
#include <QFileInfo>
#include <QPainter>

#include "media.h"
#include "platform/error.h"
#include "platform/files.h"
#include "widgets/sprite_art.h"

namespace lumora {
namespace {

constexpr QColor night(20, 38, 74);
constexpr QColor sea(28, 104, 140);
constexpr QColor glow(255, 200, 97);

QLinearGradient gradient(const QPointF& end, const QColor& from, const QColor& to) {
    QLinearGradient shade({0, 0}, end);
    shade.setColorAt(0, from);
    shade.setColorAt(1, to);
    return shade;
}

/// The emblem: a trend line that rises to a glowing ball.
void paint_emblem(QPainter& painter, const QRectF& rect) {
    painter.save();
    painter.translate(rect.topLeft());
    painter.scale(rect.width() / 100, rect.height() / 100);
    const QPolygonF line{QPointF(20, 72), QPointF(38, 48), QPointF(54, 63), QPointF(74, 32)};
    QRadialGradient halo(line.back(), 25);
    halo.setColorAt(0.3, QColor(glow.red(), glow.green(), glow.blue(), 130));
    halo.setColorAt(1, QColor(glow.red(), glow.green(), glow.blue(), 0));
    painter.fillRect(QRectF(0, 0, 100, 100), halo);
    painter.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(line);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    for (const QPointF& point : line) painter.drawEllipse(point, 6, 6);
    painter.setBrush(glow);
    painter.drawEllipse(line.back(), 11, 11);
    painter.restore();
}

void paint_icon(QPainter& painter, const QRect& rect) {
    painter.setBrush(gradient(rect.bottomRight(), night, sea));
    painter.drawRoundedRect(rect.adjusted(8, 8, -8, -8), 52, 52);
    paint_emblem(painter, rect.adjusted(14, 10, -10, -14));
}

void paint_splash(QPainter& painter, const QRect& rect) {
    painter.fillRect(rect, gradient(rect.bottomRight(), night, sea));
    paint_emblem(painter, {148, 36, 110, 110});
    QFont font("WenQuanYi Micro Hei");
    font.setPixelSize(42);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 146, rect.width(), 56), Qt::AlignCenter, "Lumora");
    font.setPixelSize(14);
    painter.setFont(font);
    painter.setPen(QColor(190, 216, 232));
    painter.drawText(QRect(0, 204, rect.width(), 24), Qt::AlignCenter, "开奖数据分析工作台");
}

void paint_trend_background(QPainter& painter, const QRect& rect) {
    painter.fillRect(rect, gradient(rect.bottomLeft(), Qt::white, QColor(232, 241, 250)));
}

/// Pure blue is cut away from the pop-up, so its edge must not be blended.
void paint_popup_face(QPainter& painter, const QRect& rect) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(rect, QColor(0, 0, 255));
    painter.setPen(sea);
    painter.setBrush(gradient(rect.bottomLeft(), QColor(214, 232, 246), Qt::white));
    painter.drawRoundedRect(rect.adjusted(0, 0, -1, -1), 10, 10);
}

QImage picture(const QSize& size, void (*paint)(QPainter&, const QRect&)) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    paint(painter, image.rect());
    return image;
}

void save(const QString& path, const QImage& image) {
    QBuffer file;
    if (!image.save(&file, qPrintable(QFileInfo(path).suffix()))) throw Error("cannot encode " + path);
    write_bytes(path, file.data());
}

}  // namespace

void ship_pictures(const ProgramFolder& shipped) {
    for (int style = 1; style <= sprite_style_count; ++style) {
        save(shipped.path(sprite_strip_file(style)), draw_sprite_strip(style));
    }
    save(shipped.path("pic/zbzs_bg.bmp"), picture({400, 300}, paint_trend_background));
    save(shipped.path("pic/inform_form.bmp"), picture({300, 140}, paint_popup_face));
    save(shipped.path("pic/splash.png"), picture({400, 295}, paint_splash));
    save(shipped.path("pic/icon.png"), picture({256, 256}, paint_icon));
}

}  // namespace lumora
