#pragma once

#include <QList>
#include <QObject>

class QAction;
class QContextMenuEvent;
class QEvent;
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
/// A window opened from the keyboard (by a menu item chosen with a key, a shortcut, or a button pressed with a key)
/// shows at once where the keyboard is, as a window does after Tab; one opened by a click shows it from the first key
/// that moves the keyboard, as the looks do by themselves.
class KeyboardRules : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// Follows whether the user last used the keyboard or a mouse button, and has a window opened from the keyboard
    /// show where the keyboard is.
    void follow_input(QObject* watched, const QEvent& event);
    /// Has the window give the control that has the keyboard its menu, and lights the menu's first item.
    void open_menu(QWindow& window, QContextMenuEvent& event);

    bool opening_menu_ = false;
    bool keyboard_used_last_ = false;  ///< rather than a mouse button
};

}  // namespace lumora
