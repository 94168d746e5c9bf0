#include "widgets/held_controls.h"

#include <algorithm>

namespace lumora {

void HeldControls::hold(bool held) {
    QWidget* const focus = holder_->window()->focusWidget();
    const bool holder_follows = kind_ == Holder::enabled_while_held;
    if (held) {
        if (holder_follows) holder_->setEnabled(true);
        const bool among = focus && std::ranges::any_of(controls_, [focus](const QWidget* control) {
                               return control == focus || control->isAncestorOf(focus);
                           });
        left_ = among ? focus : nullptr;
        for (QWidget* control : std::as_const(controls_)) control->setEnabled(false);
        if (among) holder_->setFocus(Qt::OtherFocusReason);
        return;
    }
    for (QWidget* control : std::as_const(controls_)) control->setEnabled(true);
    if (left_ && (!focus || focus == holder_)) left_->setFocus(Qt::OtherFocusReason);
    left_ = nullptr;
    if (holder_follows) holder_->setEnabled(false);
}

}  // namespace lumora
