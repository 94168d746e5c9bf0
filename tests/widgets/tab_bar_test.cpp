#include <QApplication>
#include <QTest>
#include <QWheelEvent>

#include "support/window_test.h"
#include "widgets/controls.h"
#include "widgets/tight_tabs.h"

namespace lumora {
namespace {

using TabBarTest = WindowTest;

void turn_wheel(QTabBar& bar, int steps) {
    const QPointF at = bar.tabRect(bar.currentIndex()).center();
    QWheelEvent wheel(at, bar.mapToGlobal(at), {}, {0, -120 * steps}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&bar, &wheel);
}

// Pages a, b, c and d, of which b and d are hidden.
TEST_F(TabBarTest, KeysAndTheWheelStepOverHiddenTabs) {
    struct Move {
        const char* from;
        std::function<void(QTabWidget&)> move;
        const char* to;
    };
    const auto key = [](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        return [=](QTabWidget& pages) { QTest::keyClick(pages.tabBar(), key, modifiers); };
    };
    const auto wheel = [](int steps) { return [=](QTabWidget& pages) { turn_wheel(*pages.tabBar(), steps); }; };
    const Move moves[] = {
        {"a", key(Qt::Key_Right), "c"},
        {"c", key(Qt::Key_Left), "a"},
        {"c", key(Qt::Key_Right), "c"},
        {"a", wheel(1), "c"},
        {"c", wheel(-1), "a"},
        {"a", key(Qt::Key_Tab, Qt::ControlModifier), "c"},
        {"c", key(Qt::Key_Tab, Qt::ControlModifier), "a"},
        {"a", key(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier), "c"},
    };
    for (auto* const pages : {tabs("pages"), static_cast<QTabWidget*>(new TightTabs("pages"))}) {
        const std::unique_ptr<QTabWidget> owner(pages);
        for (const char* name : {"a", "b", "c", "d"}) add_page(pages, name, name, new QWidget);
        pages->setTabVisible(1, false);
        pages->setTabVisible(3, false);
        pages->show();
        for (const auto& [from, move, to] : moves) {
            pages->setCurrentWidget(&find<QWidget>(*pages, from));
            move(*pages);
            EXPECT_EQ(pages->currentWidget()->objectName(), QString(to)) << "from " << from;
        }
        EXPECT_TRUE(pages->isTabEnabled(1) && pages->isTabEnabled(3));
    }
}

}  // namespace
}  // namespace lumora
