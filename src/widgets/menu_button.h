#pragma once

class QMenu;
class QPushButton;
class QString;

namespace lumora {

/// A menu that pops up at `button` when that is pressed: under it where there is room.
QMenu* button_menu(const QString& name, QPushButton* button);

}  // namespace lumora
