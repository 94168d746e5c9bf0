#include "platform/ui/guard.h"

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

}  // namespace lumora
