#pragma once

#include <QList>
#include <QObject>

class QAction;
class QContextMenuEvent;
class QWindow;

namespace lumora {

/// The first item of a menu that can be chosen: shown, enabled and no separator; none if there is no such item.
QAction* first_choosable(const QList<QAction*>& items);

/// The keys that mean the same in every window, whichever control has the keyboard:
/// - Ctrl+Tab and Ctrl+Shift+Tab go to the nearest tab strip around the control that has another tab to show, even
///   where the control would keep them to itself (a drop-down list does), and leave the keyboard on that strip;
/// - Enter presses a focused button, as Space does; a default button and the fields keep Qt's own handling;
/// - Shift+F10 opens the menu of the control, as the Menu key does. Qt shows it where the control says that its
///   keyboard is (`Qt::ImCursorRectangle`); the first item of a menu that either key opens is lit, for Return.
class KeyboardRules : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// Has the window give the control that has the keyboard its menu, and lights the menu's first item.
    void open_menu(QWindow& window, QContextMenuEvent& event);

    bool opening_menu_ = false;
};

}  // namespace lumora
