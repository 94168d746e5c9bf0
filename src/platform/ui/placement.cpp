#include "platform/ui/placement.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace lumora {

void centre_window(QWidget& window) {
    const QWidget* owner = window.parentWidget() ? window.parentWidget()->window() : nullptr;
    const bool over_owner = owner && owner->isVisible();
    const QRect room = (over_owner ? owner->screen() : window.screen())->availableGeometry();
    // A frame that is measured before the desktop has sized it comes out smaller than its window.
    QRect place(QPoint(), window.frameSize().expandedTo(window.size()));
    place.moveCenter((over_owner ? owner->geometry() : room).center());
    place.moveBottomRight({std::min(place.right(), room.right()), std::min(place.bottom(), room.bottom())});
    window.move(std::max(place.left(), room.left()), std::max(place.top(), room.top()));
}

}  // namespace lumora
