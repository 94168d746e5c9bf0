#include "killfix/ui/shown_page.h"

#include <QScopedValueRollback>
#include <QShowEvent>
#include <QTimer>

#include "platform/ui/guard.h"

namespace lumora::killfix {

void ShownPage::showEvent(QShowEvent* event) {
    if (event->spontaneous()) return;
    untold_ = {};
    const QScopedValueRollback showing(showing_, true);
    try {
        refill();
    } catch (const std::exception&) {
        tell_once_painted([error = std::current_exception()] { guarded([&] { std::rethrow_exception(error); }); });
    }
}

void ShownPage::paintEvent(QPaintEvent*) {
    // A box cannot open while Qt paints.
    if (untold_) QTimer::singleShot(0, this, std::exchange(untold_, {}));
}

void ShownPage::tell_once_painted(std::function<void()> report) {
    untold_ = std::move(report);
    update();
}

}  // namespace lumora::killfix
