#pragma once

#include "widgets/controls.h"

namespace lumora {

/// A button that runs a handler, for windows that need not refer to the button again.
template <typename Receiver, typename Handler>
QPushButton* command_button(const QString& name, const QString& caption, Receiver* receiver, Handler handler) {
    QPushButton* control = button(name, caption);
    on_click(control, receiver, std::move(handler));
    return control;
}

}  // namespace lumora
