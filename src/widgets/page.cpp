#include "widgets/page.h"

#include <QWindow>

#include "platform/ui/guard.h"

namespace lumora {

void Page::invalidate() {
    stale_ = !isVisible();
    if (!stale_) guarded([this] { refill(); });
}

void Page::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!stale_) return;
    const QWindow* handle = window()->windowHandle();
    if (handle && handle->isVisible()) return invalidate();
    // Qt is still going through the window's children, and the event loop of a box could delete one of them.
    stale_ = false;
    guarded_later([this] { refill(); });
}

BigWindow::BigWindow(const QString& name, const QString& caption, QWidget* parent) : Page(parent) {
    setObjectName(name);
    setWindowTitle(caption);
}

}  // namespace lumora
