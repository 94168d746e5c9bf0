#include "widgets/dialog.h"

#include <QTest>

#include "support/desktop.h"
#include "support/window_test.h"

namespace lumora {
namespace {

using DesktopDialog = WindowTest;

struct EmptyDialog : Dialog {
    explicit EmptyDialog(QWidget* parent) : Dialog("f_empty", "空", parent) { prefer_size(300, 200); }
};

TEST_F(DesktopDialog, OpensOverItsOwnerEveryTimeAndStaysOnTheScreen) {
    QWidget owner;
    ASSERT_TRUE(show_skinned_owner(owner));
    EmptyDialog dialog(&owner);
    dialog.setWindowFlag(Qt::FramelessWindowHint);  // as under a skin

    const auto expect_opening_at = [&](QPoint corner) {
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        EXPECT_EQ(dialog.mapToGlobal(QPoint()), corner);
        dialog.reject();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&owner));
    };
    expect_opening_at({350, 250});
    expect_opening_at({350, 250});
    owner.setGeometry(0, 0, 100, 100);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown_geometry(owner).topLeft() == QPoint(); }));
    expect_opening_at({0, 0});
}

}  // namespace
}  // namespace lumora
