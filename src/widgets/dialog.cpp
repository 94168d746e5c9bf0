#include "widgets/dialog.h"

#include <QEvent>
#include <QScreen>

#include "platform/ui/placement.h"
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
    if (event->type() == QEvent::Show && !event->spontaneous()) {
        if (!isMaximized()) centre_window(*this);
        if (std::exchange(shown_before_, true)) {
            give_keyboard_as_at_first();
        } else {
            first_focus_ = focusWidget();
        }
    }
    if (event->type() == QEvent::Hide && !event->spontaneous()) left_focus_ = focusWidget();
    return QDialog::event(event);
}

// Left as it was, the keyboard would stay where the last showing left it: on a button clicked, say, which shows no
// mark after a click.
void Dialog::give_keyboard_as_at_first() {
    if (focusWidget() != left_focus_) return;  // the program chose a control since
    if (first_focus_) return first_focus_->setFocus(Qt::OtherFocusReason);
    // As at the first showing, Qt chooses when the dialog becomes active.
    if (QWidget* control = focusWidget()) control->clearFocus();
}

}  // namespace lumora
