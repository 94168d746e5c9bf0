#include "platform/ui/keyboard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

namespace lumora {
namespace {

bool steps_tabs(const QKeyEvent& key) {
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::ShiftModifier;
    return modifiers == Qt::ControlModifier && (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab);
}

/// The strip of the pages that hold `widget`, or the strip that stands beside the part of the window that holds it.
QTabBar* nearest_strip(QWidget* widget) {
    for (QWidget* around = widget; around && !around->isWindow(); around = around->parentWidget()) {
        if (auto* strip = qobject_cast<QTabBar*>(around)) return strip;
        if (auto* pages = qobject_cast<QTabWidget*>(around)) return pages->tabBar();
        for (auto* strip : around->findChildren<QTabBar*>(Qt::FindDirectChildrenOnly)) {
            if (strip->isVisible()) return strip;
        }
    }
    return nullptr;
}

/// A button that Qt lets Enter pass by: one that is neither the default button nor stands in for it.
bool passes_enter_by(QObject* watched) {
    if (auto* button = qobject_cast<QPushButton*>(watched)) return !button->autoDefault() && !button->isDefault();
    return qobject_cast<QToolButton*>(watched);
}

}  // namespace

bool KeyboardRules::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || watched != QApplication::focusWidget()) return false;
    auto& key = static_cast<QKeyEvent&>(*event);
    if (steps_tabs(key)) {
        QTabBar* strip = nearest_strip(static_cast<QWidget*>(watched));
        if (!strip || strip == watched) return false;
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

}  // namespace lumora
