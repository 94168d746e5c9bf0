#include "skin/ui/painters/painters.h"

#include <QApplication>
#include <QComboBox>

namespace lumora::skin {

StateCell PaintJob::state_cell(bool pressed, bool hot) const {
    if (!enabled()) return disabled_cell;
    return pressed ? pressed_cell : hot ? hot_cell : normal_cell;
}

bool PaintJob::has_own(QPalette::ColorRole role) const {
    return option.palette.color(QPalette::Active, role) != QApplication::palette().color(QPalette::Active, role);
}

QPalette PaintJob::palette_with(QPalette::ColorRole role, const QColor& colour) const {
    QPalette palette = option.palette;
    if (colour.isValid() && enabled() && !has_own(role)) palette.setColor(role, colour);
    return palette;
}

bool is_in_drop_down(const QWidget* widget) {
    return widget && qobject_cast<const QComboBox*>(widget->window()->parentWidget());
}

QRect PaintJob::place_of(QStyle::ComplexControl control, QStyle::SubControl part) const {
    return plain.proxy()->subControlRect(control, as<QStyleOptionComplex>(), part, widget);
}

}  // namespace lumora::skin
