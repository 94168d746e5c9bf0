#pragma once

#include <QObject>
#include <functional>

namespace lumora {

/// Runs `work` and shows whatever it throws in a box: the one place where errors reach the user.
/// False when it threw.
bool guarded(const std::function<void()>& work);

/// As `guarded`, but the box opens once the current event is over: for work done while Qt is in the middle of
/// showing, painting or laying out, where the event loop of a box could delete what Qt is going through.
bool guarded_later(const std::function<void()>& work);

/// While one lives, what `guarded` and `guarded_later` catch is handed to `gather` in place of a box, unless a modal
/// window is open: so the start can tell all that it finds in one box, once its main window is up. It lives among the
/// application's objects, and one made while another lives takes over until it ends.
class GatheredErrors : public QObject {
    Q_OBJECT

public:
    explicit GatheredErrors(std::function<void(const QString& message)> gather);

    void gather(const QString& message) const { gather_(message); }

private:
    std::function<void(const QString&)> gather_;
};

/// `connect` for handlers that may throw. Qt's own code is not written for exceptions to pass through it, so they
/// are caught before they get there. The handler is a member function of `receiver` or a lambda, and takes either
/// all of the signal's arguments or none.
template <typename Sender, typename Signal, typename Receiver, typename Handler>
QMetaObject::Connection on(Sender* sender, Signal signal, Receiver* receiver, Handler handler);

namespace detail {

template <typename Class, typename... Arguments, typename Handler>
auto guarded_slot(void (Class::*)(Arguments...), Handler handler) {
    if constexpr (std::is_invocable_v<Handler>) {
        return [handler] { guarded(handler); };
    } else {
        return [handler](Arguments... arguments) { guarded([&] { handler(arguments...); }); };
    }
}

}  // namespace detail

template <typename Sender, typename Signal, typename Receiver, typename Handler>
QMetaObject::Connection on(Sender* sender, Signal signal, Receiver* receiver, Handler handler) {
    if constexpr (std::is_member_function_pointer_v<Handler>) {
        return on(sender, signal, receiver, std::bind_front(handler, receiver));
    } else {
        return QObject::connect(sender, signal, receiver, detail::guarded_slot(signal, std::move(handler)));
    }
}

}  // namespace lumora
