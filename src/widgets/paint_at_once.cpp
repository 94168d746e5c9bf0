#include "widgets/paint_at_once.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <QWindow>

namespace lumora {

void paint_at_once(QWidget& window) {
    window.show();
    // Nothing can be painted before the display has mapped the window; timers and input wait meanwhile.
    QElapsedTimer waited;
    for (waited.start(); !window.windowHandle()->isExposed() && waited.elapsed() < 250;) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::X11ExcludeTimers);
    }
    window.repaint();
}

}  // namespace lumora
