#include "support/desktop.h"

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QMap>
#include <QProcess>
#include <QTest>
#include <QWidget>
#include <cstring>

namespace lumora {
namespace {

constexpr int patience_ms = 30'000;

/// Follows the input events that reach the program, and passes a numbered message through the X server to the
/// program itself: the server sends events in order, so once the program reads the message, it has read every event
/// that the server sent it before.
class InputTracker : public QAbstractNativeEventFilter {
public:
    InputTracker() {
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        connection_ = x11->connection();
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        // A window of no size that is never shown, which only this tracker knows of.
        window_ = xcb_generate_id(connection_);
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        constexpr const char name[] = "LUMORA_TEST_INPUT_FENCE";
        xcb_intern_atom_reply_t* atom =
            xcb_intern_atom_reply(connection_, xcb_intern_atom(connection_, 0, sizeof name - 1, name), nullptr);
        message_type_ = atom->atom;
        std::free(atom);
        // Qt takes the mouse through the X input extension, whose events all come under one type.
        constexpr const char input[] = "XInputExtension";
        xcb_query_extension_reply_t* extension =
            xcb_query_extension_reply(connection_, xcb_query_extension(connection_, sizeof input - 1, input), nullptr);
        if (extension && extension->present) input_extension_ = extension->major_opcode;
        std::free(extension);
        qGuiApp->installNativeEventFilter(this);
    }

    static InputTracker& instance() {
        static auto* tracker = new InputTracker;  // lives as long as the connection
        return *tracker;
    }

    int releases() const { return releases_; }

    bool pass_fence() {
        xcb_client_message_event_t message;
        std::memset(&message, 0, sizeof message);
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window_;
        message.type = message_type_;
        message.data.data32[0] = ++fences_sent_;
        const std::uint32_t number = fences_sent_;
        xcb_send_event(connection_, 0, window_, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
        xcb_flush(connection_);
        if (!QTest::qWaitFor([&] { return fences_passed_ >= number; }, patience_ms)) return false;
        // What Qt made of the events before the message, and what that posted.
        for (int round = 0; round < 3; ++round) {
            QGuiApplication::sendPostedEvents();
            QGuiApplication::processEvents();
        }
        return true;
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        switch (event->response_type & 0x7f) {
            case XCB_BUTTON_RELEASE: ++releases_; return false;
            case XCB_GE_GENERIC: {
                const auto* generic = reinterpret_cast<const xcb_ge_generic_event_t*>(event);
                constexpr std::uint16_t input_button_release = 5;
                if (input_extension_ && generic->extension == input_extension_ &&
                    generic->event_type == input_button_release)
                    ++releases_;
                return false;
            }
            case XCB_CLIENT_MESSAGE: {
                const auto* client = reinterpret_cast<const xcb_client_message_event_t*>(event);
                if (client->window != window_ || client->type != message_type_) return false;
                fences_passed_ = std::max(fences_passed_, client->data.data32[0]);
                return true;
            }
            default: return false;
        }
    }

private:
    xcb_connection_t* connection_ = nullptr;
    xcb_window_t window_ = 0;
    xcb_atom_t message_type_ = 0;
    std::uint8_t input_extension_ = 0;
    std::uint32_t fences_sent_ = 0;
    std::uint32_t fences_passed_ = 0;
    int releases_ = 0;
};

}  // namespace

QRect shown_geometry(const QWidget& window) {
    QProcess xdotool;
    xdotool.start("xdotool", {"getwindowgeometry", "--shell", QString::number(window.winId())});
    xdotool.waitForFinished();
    QMap<QString, int> values;
    for (const QString& line : QString(xdotool.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)) {
        values[line.section('=', 0, 0)] = line.section('=', 1).toInt();
    }
    return {values["X"], values["Y"], values["WIDTH"], values["HEIGHT"]};
}

bool handle_sent_input() {
    return InputTracker::instance().pass_fence();
}

bool xdotool(const QStringList& arguments, int releases) {
    InputTracker& tracker = InputTracker::instance();
    const int released_before = tracker.releases();
    // xdotool ends only after the X server has done all that it asked for.
    if (QProcess::execute("xdotool", arguments) != 0) return false;
    // The window manager may hold a click back for a while before it lets the program have it.
    if (!QTest::qWaitFor([&] { return tracker.releases() >= released_before + releases; }, patience_ms)) return false;
    return tracker.pass_fence();
}

}  // namespace lumora
