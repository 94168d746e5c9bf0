#include "skin/ui/message_icon.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>

namespace lumora::skin {

QIcon message_icon(QChar sign, const QColor& colour) {
    constexpr int side = 144;  // scaled down to what the screen needs
    QFont font = QApplication::font();
    font.setPixelSize(side / 2);
    font.setBold(true);
    QPainterPath outline;
    outline.addText({}, font, sign);

    QPixmap picture(side, side);
    picture.fill(Qt::transparent);
    const QRectF disc = picture.rect().adjusted(18, 18, -18, -18);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(disc);
    painter.fillPath(outline.translated(disc.center() - outline.boundingRect().center()), Qt::white);
    painter.end();
    return picture;
}

}  // namespace lumora::skin
