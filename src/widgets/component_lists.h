#pragma once

#include "widgets/layout.h"

class QListWidget;

namespace lumora {

/// The components in use and those left out, side by side, with the buttons `b_left` and `b_right` that move the
/// selected line to the end of the other list. The last one in use stays.
LayoutItem component_lists(QListWidget* lb_using, QListWidget* lb_usable);

}  // namespace lumora
