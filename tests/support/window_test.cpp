#include "support/window_test.h"

#include <QApplication>
#include <QTest>

namespace lumora {

void WindowTest::dock(BigWindow& window) {
    const QSize room(1010, 620);
    QObject::connect(&core().broadcasts, &Broadcasts::broadcast_message, &window, &BigWindow::receive);
    for (const Broadcast message : {WM_PLAYWAY_CHANGED, WM_DRAWS_CHANGED, WM_COLLECTIONS_RELOADED}) {
        window.receive(message);
    }
    window.resize(room);
    window.show();
    QApplication::processEvents();
    EXPECT_LE(window.minimumSizeHint().width(), room.width()) << "too wide for the smallest screen";
    EXPECT_LE(window.minimumSizeHint().height(), room.height()) << "too high for the smallest screen";
}

bool WindowTest::show_skinned_owner(QWidget& owner) {
    owner.setWindowFlag(Qt::FramelessWindowHint);
    owner.setGeometry(200, 150, 600, 400);
    owner.show();
    return QTest::qWaitForWindowActive(&owner);
}

}  // namespace lumora
