#pragma once

class QAbstractButton;
class QMenu;
class QString;

namespace lumora {

/// A menu that pops up under `button` when that is pressed.
QMenu* button_menu(const QString& name, QAbstractButton* button);

}  // namespace lumora
