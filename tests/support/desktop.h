#pragma once

#include <QRect>
#include <QStringList>

class QWidget;

namespace lumora {

/// Where the X server shows a window's client area. Qt's record of it lags behind for a while after the window has
/// been moved, or has lost or gained its frame.
QRect shown_geometry(const QWidget& window);

/// Returns once the program has handled every input event that the X server has sent it so far, and what those
/// posted in turn. False if that took longer than a busy machine could explain.
bool handle_sent_input();

/// Runs xdotool, and returns once the program has handled what it did: the keys it pressed, and `releases` releases of
/// a mouse button. (A button that the window manager took for a drag is never released to the program.) False if
/// xdotool failed or the program waited in vain.
bool xdotool(const QStringList& arguments, int releases = 0);

}  // namespace lumora
