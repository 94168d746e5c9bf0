#include "widgets/focus_mark.h"

#include <QPainter>

#include "widgets/colours.h"

namespace lumora {

void paint_focus_mark(QPainter& painter, const QRect& rect) {
    painter.save();
    painter.setBrush(Qt::NoBrush);
    const QRect outer = rect.adjusted(0, 0, -1, -1);
    painter.setPen(QPen(colours::white, 1));
    painter.drawRect(outer);
    painter.setPen(QPen(colours::black, 1, Qt::DotLine));
    painter.drawRect(outer);
    painter.setPen(QPen(colours::black, 1));
    painter.drawRect(outer.adjusted(1, 1, -1, -1));
    painter.restore();
}

}  // namespace lumora
