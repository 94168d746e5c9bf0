#include "widgets/menu_button.h"

#include "widgets/controls.h"

namespace lumora {

QMenu* button_menu(const QString& name, QPushButton* button) {
    auto* menu = named(name, new QMenu(button));
    button->setMenu(menu);
    return menu;
}

}  // namespace lumora
