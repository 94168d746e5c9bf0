#include "indicators/ui/dissection/cross_hair.h"

#include <QMouseEvent>
#include <QPainter>

namespace lumora {

CrossHair::CrossHair(QWidget* widget) : QObject(widget) {
    widget->setMouseTracking(true);
    widget->installEventFilter(this);
}

void CrossHair::draw(QPainter& painter, const QRect& extent) const {
    if (!position_) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.drawLine(position_->x(), extent.top(), position_->x(), extent.bottom());
    painter.drawLine(extent.left(), position_->y(), extent.right(), position_->y());
    painter.restore();
}

bool CrossHair::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        position_ = static_cast<QMouseEvent*>(event)->pos();
    } else if (event->type() == QEvent::Leave) {
        position_.reset();
    } else {
        return false;
    }
    static_cast<QWidget*>(watched)->update();
    return false;
}

}  // namespace lumora
