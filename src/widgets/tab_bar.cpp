#include "widgets/tab_bar.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionTab>

#include "widgets/focus_mark.h"

namespace lumora {

TabBar::TabBar() {
    setFocusPolicy(Qt::StrongFocus);
}

QVariant TabBar::inputMethodQuery(Qt::InputMethodQuery query) const {
    if (query != Qt::ImCursorRectangle || currentIndex() < 0) return QTabBar::inputMethodQuery(query);
    const QRect tab = tabRect(currentIndex());
    return QRect(tab.left(), tab.bottom(), tab.width(), 1);  // under its caption
}

void TabBar::initStyleOption(QStyleOptionTab* option, int tab) const {
    QTabBar::initStyleOption(option, tab);
    option->state &= ~QStyle::State_HasFocus;
}

void TabBar::paintEvent(QPaintEvent* event) {
    QTabBar::paintEvent(event);
    QPainter painter(this);
    paint_focus(painter);
}

void TabBar::paint_focus(QPainter& painter) const {
    if (!hasFocus() || currentIndex() < 0) return;
    constexpr int inset = 3;
    paint_focus_mark(painter, tabRect(currentIndex()).adjusted(inset, inset, -inset, -inset));
}

template <typename Work>
void TabBar::keeping_focus(const Work& work) {
    const bool focused = hasFocus();
    work();
    if (focused && !hasFocus() && isVisible()) setFocus(Qt::OtherFocusReason);
}

void TabBar::close_current_tab() {
    setFocus(Qt::OtherFocusReason);
    keeping_focus([&] { setTabVisible(currentIndex(), false); });
}

void TabBar::mousePressEvent(QMouseEvent* event) {
    keeping_focus([&] { QTabBar::mousePressEvent(event); });
}

// Qt steps over the disabled tabs only.
void TabBar::keyPressEvent(QKeyEvent* event) {
    const bool round = event->modifiers().testFlag(Qt::ControlModifier) &&
                       (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab);
    if (!round) return keeping_focus([&] { skipping_hidden([&] { QTabBar::keyPressEvent(event); }); });
    const bool back = event->key() == Qt::Key_Backtab || event->modifiers().testFlag(Qt::ShiftModifier);
    keeping_focus([&] { step(back ? -1 : 1); });
}

void TabBar::wheelEvent(QWheelEvent* event) {
    keeping_focus([&] { skipping_hidden([&] { QTabBar::wheelEvent(event); }); });
}

void TabBar::step(int direction) {
    for (int tab = currentIndex(), passes = 1; passes <= count(); ++passes) {
        tab = (tab + direction + count()) % count();
        if (isTabVisible(tab) && isTabEnabled(tab)) return setCurrentIndex(tab);
    }
}

std::vector<int> TabBar::disable_hidden() {
    std::vector<int> hidden;
    for (int tab = 0; tab < count(); ++tab) {
        if (isTabVisible(tab) || !isTabEnabled(tab)) continue;
        hidden.push_back(tab);
        setTabEnabled(tab, false);
    }
    return hidden;
}

TabPages::TabPages(const QString& name, TabBar* bar) {
    setObjectName(name);
    setTabBar(bar);
}

}  // namespace lumora
