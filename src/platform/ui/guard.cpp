#include "platform/ui/guard.h"

#include <QCoreApplication>

#include "platform/ui/boxes.h"

namespace lumora {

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
    show_error(nullptr, message);
    return false;
}

bool guarded_later(const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const std::exception&) {
        const auto report = [error = std::current_exception()] { guarded([&] { std::rethrow_exception(error); }); };
        QMetaObject::invokeMethod(QCoreApplication::instance(), report, Qt::QueuedConnection);
        return false;
    }
}

}  // namespace lumora
