#pragma once

#include <QRect>

class QWidget;

namespace lumora {

/// Where the X server shows a window's client area. Qt's record of it lags behind for a while after the window has
/// been moved, or has lost or gained its frame.
QRect shown_geometry(const QWidget& window);

}  // namespace lumora
