#pragma once

#include <QString>
#include <memory>
#include <optional>

namespace lumora {

/// The top-level windows of the desktop's other programs, and the keyboard that reaches them.
class ForeignWindows {
public:
    using Id = unsigned long;
    enum class Keys { paste, enter, control_enter, alt_s };

    /// Throws when the desktop does not allow this; only X11 does.
    ForeignWindows();
    ~ForeignWindows();

    /// A window whose title is exactly this.
    std::optional<Id> find(const QString& title) const;
    /// The uppermost window of a process of this computer, such as a box that it shows over its main window.
    std::optional<Id> window_of(qint64 process) const;

    /// Asks the desktop to restore the window and bring it to the front, which takes a moment.
    void activate(Id window) const;

    /// Presses and releases keys. Throws, and presses nothing, unless `window` is the active one.
    void press(Id window, Keys keys) const;

private:
    struct Connection;
    std::unique_ptr<Connection> connection_;
};

}  // namespace lumora
