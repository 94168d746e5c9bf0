#include "widgets/link_label.h"

#include "widgets/controls.h"

namespace lumora {

LinkLabel::LinkLabel(const QString& name, const QString& text, const QColor& colour, const QColor& pointed_colour)
    : QLabel(text), colour_(colour), pointed_colour_(pointed_colour) {
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    setCursor(Qt::PointingHandCursor);
    QFont link_font = font();
    link_font.setBold(true);
    link_font.setUnderline(true);
    setFont(link_font);
    set_text_colour(this, colour_);
}

void LinkLabel::enterEvent(QEnterEvent*) {
    set_text_colour(this, pointed_colour_);
}

void LinkLabel::leaveEvent(QEvent*) {
    set_text_colour(this, colour_);
}

void LinkLabel::mousePressEvent(QMouseEvent*) {
    emit pressed();
}

}  // namespace lumora
