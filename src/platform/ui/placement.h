#pragma once

class QWidget;

namespace lumora {

/// Moves a window that is about to be shown to the middle of its owner's window, or of the screen when it has none
/// that can be seen, and keeps it on the screen. Left to themselves, Qt's dialogs allow for a desktop frame that a
/// skinned window lacks, and size a message box only after they have placed it.
void centre_window(QWidget& window);

}  // namespace lumora
