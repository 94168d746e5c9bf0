#include "platform/ui/guard.h"

#include <QApplication>

#include "platform/ui/boxes.h"

namespace lumora {
namespace {

/// The one that gathers now; none while a modal window is open.
const GatheredErrors* gathering() {
    if (!qApp || QApplication::activeModalWidget()) return nullptr;
    const QList<GatheredErrors*> all = qApp->findChildren<GatheredErrors*>(Qt::FindDirectChildrenOnly);
    return all.isEmpty() ? nullptr : all.last();
}

}  // namespace

bool guarded(const std::function<void()>& work) {
    QString message;
    try {
        work();
        return true;
    } catch (const std::bad_alloc&) {
        message = "内存不足，操作已取消。";
    } catch (const std::exception& error) {
        message = QString::fromUtf8(error.what());
    }
    if (const GatheredErrors* gathered = gathering()) {
        gathered->gather(message);
    } else {
        show_error(nullptr, message);
    }
    return false;
}

bool guarded_later(const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const std::exception&) {
        const auto report = [error = std::current_exception()] { guarded([&] { std::rethrow_exception(error); }); };
        // Gathered, it opens no box, and so is told at once, before the gathering ends.
        if (gathering()) {
            report();
        } else {
            QMetaObject::invokeMethod(QCoreApplication::instance(), report, Qt::QueuedConnection);
        }
        return false;
    }
}

GatheredErrors::GatheredErrors(std::function<void(const QString&)> gather)
    : QObject(QCoreApplication::instance()), gather_(std::move(gather)) {}

}  // namespace lumora
