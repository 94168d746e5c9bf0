#include "widgets/page.h"

#include "platform/ui/guard.h"

namespace lumora {

void Page::invalidate() {
    stale_ = !isVisible();
    if (!stale_) guarded([this] { refill(); });
}

void Page::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (stale_) invalidate();
}

BigWindow::BigWindow(const QString& name, const QString& caption, QWidget* parent) : Page(parent) {
    setObjectName(name);
    setWindowTitle(caption);
}

}  // namespace lumora
