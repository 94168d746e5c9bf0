#include "platform/ui/keyboard.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QWindow>
#include <algorithm>

namespace lumora {
namespace {

bool steps_tabs(const QKeyEvent& key) {
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::ShiftModifier;
    return modifiers == Qt::ControlModifier && (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab);
}

/// Whether a strip has another tab to turn to.
bool steps(const QTabBar* strip) {
    int shown = 0;
    for (int tab = 0; tab < strip->count(); ++tab) shown += strip->isTabVisible(tab) && strip->isTabEnabled(tab);
    return shown > 1 && strip->isVisible();
}

/// The nearest strip around `widget` that has another tab to turn to: `widget` itself, that of the pages that hold it,
/// or one that stands beside the part of the window that holds it.
QTabBar* nearest_strip(QWidget* widget) {
    for (QWidget* around = widget; around && !around->isWindow(); around = around->parentWidget()) {
        QList<QTabBar*> strips = around->findChildren<QTabBar*>(Qt::FindDirectChildrenOnly);
        if (auto* strip = qobject_cast<QTabBar*>(around)) strips.prepend(strip);
        if (auto* pages = qobject_cast<QTabWidget*>(around)) strips.prepend(pages->tabBar());
        for (QTabBar* strip : strips) {
            if (steps(strip)) return strip;
        }
    }
    return nullptr;
}

/// A button that Qt lets Enter pass by: one that is neither the default button nor stands in for it.
bool passes_enter_by(QObject* watched) {
    if (auto* button = qobject_cast<QPushButton*>(watched)) return !button->autoDefault() && !button->isDefault();
    return qobject_cast<QToolButton*>(watched);
}

bool opens_menu(const QKeyEvent& key) {
    return key.key() == Qt::Key_F10 && (key.modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier;
}

}  // namespace

QAction* first_choosable(const QList<QAction*>& items) {
    const auto choosable = [](const QAction* item) {
        return item->isVisible() && item->isEnabled() && !item->isSeparator();
    };
    const auto found = std::ranges::find_if(items, choosable);
    return found == items.end() ? nullptr : *found;
}

bool KeyboardRules::eventFilter(QObject* watched, QEvent* event) {
    follow_input(watched, *event);
    // The Menu key reaches the window as a menu event of its own, which the window hands to the control.
    if (event->type() == QEvent::ContextMenu && watched->isWindowType() && !opening_menu_) {
        auto& request = static_cast<QContextMenuEvent&>(*event);
        if (request.reason() != QContextMenuEvent::Keyboard) return false;
        open_menu(static_cast<QWindow&>(*watched), request);
        return true;
    }
    if (event->type() != QEvent::KeyPress || watched != QApplication::focusWidget()) return false;
    auto& key = static_cast<QKeyEvent&>(*event);
    if (opens_menu(key)) {
        if (QWindow* window = static_cast<QWidget*>(watched)->window()->windowHandle()) {
            QContextMenuEvent request(QContextMenuEvent::Keyboard, {}, {}, Qt::NoModifier);
            open_menu(*window, request);
        }
        return true;
    }
    if (steps_tabs(key)) {
        QTabBar* strip = nearest_strip(static_cast<QWidget*>(watched));
        if (!strip || strip == watched) return false;
        // The strip keeps the keyboard, so that the next of these keys steps it again, or back, even where the page
        // it turned to has a strip of its own.
        strip->setFocus(Qt::TabFocusReason);
        QCoreApplication::sendEvent(strip, &key);
        return true;
    }
    const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    if (enter && modifiers == Qt::NoModifier && passes_enter_by(watched)) {
        auto* button = static_cast<QAbstractButton*>(watched);
        if (button->isEnabled() && !key.isAutoRepeat()) button->click();
        return true;
    }
    return false;
}

void KeyboardRules::follow_input(QObject* watched, const QEvent& event) {
    const QEvent::Type type = event.type();
    // A shortcut acts on its override, before the key press.
    if (type == QEvent::ShortcutOverride || type == QEvent::KeyPress) keyboard_used_last_ = true;
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) keyboard_used_last_ = false;
    if (type != QEvent::Show || event.spontaneous() || !keyboard_used_last_) return;
    // The looks mark the control that has the keyboard only in a window where a key has moved the keyboard.
    auto* window = qobject_cast<QWidget*>(watched);
    if (window && window->isWindow()) window->setAttribute(Qt::WA_KeyboardFocusChange);
}

void KeyboardRules::open_menu(QWindow& window, QContextMenuEvent& event) {
    const QWidget* const before = QApplication::activePopupWidget();
    opening_menu_ = true;
    QCoreApplication::sendEvent(&window, &event);
    opening_menu_ = false;
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu && menu != before && !menu->activeAction()) menu->setActiveAction(first_choosable(menu->actions()));
}

}  // namespace lumora
