#pragma once

#include <QTimer>
#include <deque>
#include <functional>
#include <optional>

#include "core/settings.h"
#include "platform/ui/foreign_windows.h"

namespace lumora::plans {

/// Pastes plan texts into the chat windows that the settings list, and sends them there.
///
/// It works in steps between which the event loop runs: the other program fetches the text from us when it pastes.
class PlanDelivery : public QObject {
    Q_OBJECT

public:
    PlanDelivery();

    /// Puts the text on the clipboard and starts sending it, after any text that is still on its way.
    void ssjh_deliver(const QString& text, const tcpdatainfo& settings);

    bool is_busy() const { return pause_.isActive(); }

signals:
    /// A step failed, and the remaining windows were not served.
    void failed();

private:
    struct Letter {
        QString text;
        QString title;
        ForeignWindows::Keys send_keys;
    };

    void take_step(const std::function<void()>& step);
    void after_pause(std::function<void()> step);
    void serve_next_window();
    void paste_and_send(ForeignWindows::Id window, const Letter& letter);

    std::deque<Letter> letters_;
    std::optional<ForeignWindows> desktop_;  ///< only while letters are on their way
    std::function<void()> next_step_;
    QTimer pause_;
};

}  // namespace lumora::plans
