#include "plans/ui/follow/plan_delivery.h"

#include <QClipboard>
#include <QGuiApplication>

#include "platform/error.h"

namespace lumora::plans {
namespace {

using Keys = ForeignWindows::Keys;

constexpr int pause_ms = 300;

Keys send_keys_of(const tcpdatainfo& settings) {
    if (settings.b_deliver_button_set == 0) return Keys::control_enter;
    return settings.b_deliver_button_set == 1 ? Keys::enter : Keys::alt_s;
}

}  // namespace

PlanDelivery::PlanDelivery() {
    pause_.setSingleShot(true);
    connect(&pause_, &QTimer::timeout, this, [this] { take_step(std::exchange(next_step_, {})); });
}

void PlanDelivery::ssjh_deliver(const QString& text, const tcpdatainfo& settings) {
    QStringList titles = settings.str_deliver_qqlist.split('\\');
    titles.removeLast();  // only what a backslash ends is a title
    titles.removeAll(QString());
    for (const QString& title : titles) letters_.push_back({text, title, send_keys_of(settings)});
    if (is_busy()) return;
    QGuiApplication::clipboard()->setText(text);
    take_step([this] { serve_next_window(); });
}

void PlanDelivery::take_step(const std::function<void()>& step) {
    try {
        step();
    } catch (const Error&) {
        letters_.clear();
        desktop_.reset();
        emit failed();
    }
}

void PlanDelivery::after_pause(std::function<void()> step) {
    next_step_ = std::move(step);
    pause_.start(pause_ms);
}

void PlanDelivery::serve_next_window() {
    while (!letters_.empty()) {
        const Letter letter = letters_.front();
        letters_.pop_front();
        if (!desktop_) desktop_.emplace();
        if (const auto window = desktop_->find(letter.title)) {
            desktop_->activate(*window);
            return after_pause([=, this] { paste_and_send(*window, letter); });
        }
    }
    desktop_.reset();
}

void PlanDelivery::paste_and_send(ForeignWindows::Id window, const Letter& letter) {
    // The user may have copied something else meanwhile, which is not meant for the chat.
    QGuiApplication::clipboard()->setText(letter.text);
    desktop_->press(window, Keys::paste);
    after_pause([this, window, keys = letter.send_keys] {
        desktop_->press(window, keys);
        after_pause([this] { serve_next_window(); });
    });
}

}  // namespace lumora::plans
