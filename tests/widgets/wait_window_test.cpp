#include "widgets/wait_window.h"

#include <QScreen>
#include <QTest>

#include "support/window_test.h"

namespace lumora {
namespace {

class DesktopWaitWindow : public WindowTest {
protected:
    void SetUp() override {
        owner.resize(600, 400);
        owner.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&owner));
    }

    /// Whether the screen itself has the window's colour at its upper edge. Asking runs no event loop.
    bool is_on_screen() {
        const QPoint spot = find<QWidget>(owner, "f_formwait").geometry().topLeft() + QPoint(60, 2);
        return owner.screen()->grabWindow(0, spot.x(), spot.y(), 1, 1).toImage().pixelColor(0, 0) ==
               QColor(192, 220, 192);
    }

    QWidget owner;
};

TEST_F(DesktopWaitWindow, PaintsAtOnceAndMakesWayForABox) {
    const showwait busy(&owner, configuring_text);
    EXPECT_TRUE(is_on_screen());

    user.otherwise = [&](QDialog& box) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return !is_on_screen(); }));
        { const showwait inner(&box, "正保存配置..."); }
        EXPECT_FALSE(find<QWidget>(owner, "f_formwait").isVisible());
        box.reject();
    };
    ask_yes_no(&owner, "继续吗？");
    user.take_messages();

    busy.set_text("正在载入中，请稍候...");
    EXPECT_TRUE(is_on_screen());
}

}  // namespace
}  // namespace lumora
