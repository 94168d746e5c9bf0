#include "widgets/menu_button.h"

#include "widgets/controls.h"

namespace lumora {

QMenu* button_menu(const QString& name, QAbstractButton* button) {
    auto* menu = named(name, new QMenu(button));
    QObject::connect(button, &QAbstractButton::pressed, menu,
                     [menu, button] { menu->popup(button->mapToGlobal(QPoint(0, button->height()))); });
    // The menu takes the release that would have raised the button.
    QObject::connect(menu, &QMenu::aboutToHide, button, [button] { button->setDown(false); });
    return menu;
}

}  // namespace lumora
