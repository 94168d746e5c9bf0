#include "platform/ui/guard.h"

#include <QApplication>

#include "platform/ui/boxes.h"

namespace lumora {
namespace {

GatheredErrors* gathering = nullptr;

bool is_gathering() {
    return gathering && !QApplication::activeModalWidget();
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
    if (is_gathering()) {
        gathering->gather(message);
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
        if (is_gathering()) {
            report();
        } else {
            QMetaObject::invokeMethod(QCoreApplication::instance(), report, Qt::QueuedConnection);
        }
        return false;
    }
}

GatheredErrors::GatheredErrors(std::function<void(const QString&)> gather)
    : gather_(std::move(gather)), outer_(std::exchange(gathering, this)) {}

GatheredErrors::~GatheredErrors() {
    gathering = outer_;
}

}  // namespace lumora
