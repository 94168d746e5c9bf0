#include "maintenance/data_check.h"

#include <QPromise>
#include <thread>

#include "platform/code_page.h"
#include "platform/plugin.h"

namespace lumora::maintenance {

DataCheck::DataCheck(const Core& core, QObject* parent) : QObject(parent), core_(core) {
    connect(&watcher_, &QFutureWatcherBase::finished, this, &DataCheck::finish);
}

void DataCheck::start(quintptr main_window, void* screen) {
    if (!std::exchange(idle_, false)) return;
    const auto stored = core_.draw_store.records();
    const auto ask = [main_window, screen, library = core_.path("database/vidoz"), name = encode_936(core_.type().name),
                      last_id = stored.empty() ? 0 : stored.back().id()]() -> Reply {
        using CreateDLLForm = bool (*)(quintptr, void*, char*, const char*, std::int32_t, std::int32_t);
        const auto check = reinterpret_cast<CreateDLLForm>(plugin_function(library, "CreateDLLForm"));
        if (!check) return {};
        std::array<char, 256> answer{};
        try {
            const bool found = check(main_window, screen, answer.data(), name.constData(), last_id, 0);
            answer.back() = '\0';
            return {.answered = true, .found = found, .text = decode_936(answer.data())};
        } catch (...) {  // whatever a foreign library throws, a failed check is silent
            return {};
        }
    };

    // Detached and working on copies, so that a plug-in that hangs cannot keep the program from closing.
    QPromise<Reply> promise;
    promise.start();
    watcher_.setFuture(promise.future());
    std::thread([ask, promise = std::move(promise)]() mutable {
        promise.addResult(ask());
        promise.finish();
    }).detach();
}

void DataCheck::finish() {
    const Reply reply = watcher_.result();
    if (reply.found) {
        emit newer_draw(QString("第%1期 奖号【%2】").arg(reply.text.section(' ', 0, 0), reply.text.section(' ', 1, 1)));
    } else if (reply.answered) {
        emit nothing_newer();
    }
    idle_ = true;
}

}  // namespace lumora::maintenance
