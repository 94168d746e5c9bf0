#include "platform/ui/placement.h"

#include <QtGui/qguiapplication_platform.h>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

// Last, because the X11 headers define macros with common names.
#include <X11/Xlib.h>

namespace lumora {
namespace {

/// Where the desktop has the top left of a window's client area. Qt's own record of it can lag behind for a while
/// after the window has lost or gained its frame, as it does when the skin is switched.
QPoint desktop_position(const QWidget& window) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    Display* display = x11 ? x11->display() : nullptr;
    if (display && window.internalWinId()) {
        int x = 0, y = 0;
        ::Window child = 0;
        const auto id = ::Window(window.internalWinId());
        if (XTranslateCoordinates(display, id, DefaultRootWindow(display), 0, 0, &x, &y, &child)) return {x, y};
    }
    return window.geometry().topLeft();
}

}  // namespace

void centre_window(QWidget& window) {
    const QWidget* owner = window.parentWidget() ? window.parentWidget()->window() : nullptr;
    const bool over_owner = owner && owner->isVisible();
    const QRect room = (over_owner ? owner->screen() : window.screen())->availableGeometry();
    // A frame that is measured before the desktop has sized it comes out smaller than its window, and one that the
    // window has just lost is still measured.
    const bool frameless = window.windowFlags().testFlag(Qt::FramelessWindowHint);
    QRect place(QPoint(), frameless ? window.size() : window.frameSize().expandedTo(window.size()));
    place.moveCenter(over_owner ? desktop_position(*owner) + owner->rect().center() : room.center());
    place.moveBottomRight({std::min(place.right(), room.right()), std::min(place.bottom(), room.bottom())});
    window.move(std::max(place.left(), room.left()), std::max(place.top(), room.top()));
}

}  // namespace lumora
