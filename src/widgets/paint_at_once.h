#pragma once

class QWidget;

namespace lumora {

/// Shows and paints a window for a caller that goes on working without returning to the event loop.
void paint_at_once(QWidget& window);

}  // namespace lumora
