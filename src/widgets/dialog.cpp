#include "widgets/dialog.h"

#include <QEvent>
#include <QScreen>
#include <algorithm>

#include "widgets/controls.h"

namespace lumora {

Dialog::Dialog(const QString& name, const QString& caption, QWidget* parent) : QDialog(parent) {
    setObjectName(name);
    setWindowTitle(caption);
}

void Dialog::accept() {
    guarded([this] {
        if (confirm()) QDialog::accept();
    });
}

void Dialog::set_content(const LayoutItem& content, const LayoutItem& beside_buttons) {
    b_ok = button("b_ok", "确定");
    b_cancel = button("b_cancel", "取消");
    set_layout(this, Column{grow(content), Space{4}, Row{beside_buttons, Stretch{}, b_ok, b_cancel}}, 12);
    b_ok->setDefault(true);
    connect(b_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(b_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void Dialog::prefer_size(int width, int height) {
    const QSize room_for_frame(24, 64);
    resize(QSize(width, height).boundedTo(screen()->availableSize() - room_for_frame));
}

bool Dialog::event(QEvent* event) {
    if (event->type() == QEvent::Show && !event->spontaneous() && !isMaximized()) centre_on_owner();
    return QDialog::event(event);
}

// Left to itself, QDialog allows for a desktop frame that a skinned window lacks, and one that is shown again can
// come up in the screen's corner.
void Dialog::centre_on_owner() {
    const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    const QRect room = (owner ? owner->screen() : screen())->availableGeometry();
    // A frame that is measured before the desktop has sized it comes out smaller than its window.
    QRect place(QPoint(), frameSize().expandedTo(size()));
    place.moveCenter((owner && owner->isVisible() ? owner->geometry() : room).center());
    place.moveBottomRight({std::min(place.right(), room.right()), std::min(place.bottom(), room.bottom())});
    move(std::max(place.left(), room.left()), std::max(place.top(), room.top()));
}

}  // namespace lumora
