#include "widgets/tab_bar.h"

namespace lumora {

// Qt steps over the disabled tabs only.
void TabBar::keyPressEvent(QKeyEvent* event) {
    skipping_hidden([&] { QTabBar::keyPressEvent(event); });
}

void TabBar::wheelEvent(QWheelEvent* event) {
    skipping_hidden([&] { QTabBar::wheelEvent(event); });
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

void TabPages::keyPressEvent(QKeyEvent* event) {
    static_cast<TabBar*>(tabBar())->skipping_hidden([&] { QTabWidget::keyPressEvent(event); });
}

}  // namespace lumora
