#include "widgets/tight_tabs.h"

#include <QStyleOptionTab>
#include <QStylePainter>

namespace lumora {
namespace {

class TightTabBar : public TabBar {
protected:
    QSize minimumTabSizeHint(int index) const override {
        constexpr int least_padding = 6;
        return {fontMetrics().horizontalAdvance(tabText(index)) + least_padding, tabSizeHint(index).height()};
    }

    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        for (int index = 0; index < count(); ++index) {
            if (index != currentIndex()) paint_tab(painter, index);
        }
        if (currentIndex() >= 0) paint_tab(painter, currentIndex());  // it overlaps its neighbours
        paint_focus(painter);
    }

private:
    void paint_tab(QStylePainter& painter, int index) const {
        QStyleOptionTab tab;
        initStyleOption(&tab, index);
        tab.text = tabText(index);
        painter.drawControl(QStyle::CE_TabBarTabShape, tab);
        // The style keeps its padding free, and would clip the caption to what is left.
        const int padding = style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &tab, this) / 2;
        tab.rect.adjust(-padding, 0, padding, 0);
        painter.drawControl(QStyle::CE_TabBarTabLabel, tab);
    }
};

}  // namespace

TightTabs::TightTabs(const QString& name) : TabPages(name, new TightTabBar) {}

}  // namespace lumora
