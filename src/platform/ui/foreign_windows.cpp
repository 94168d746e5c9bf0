#include "platform/ui/foreign_windows.h"

#include <QGuiApplication>
#include <ranges>
#include <span>

#include "platform/error.h"

// Last, because the X11 headers define macros with common names.
extern "C" {
#include <xdo.h>
}

namespace lumora {
namespace {

constexpr useconds_t key_interval = 12'000;

using XData = std::unique_ptr<unsigned char, decltype(&XFree)>;

const char* key_names(ForeignWindows::Keys keys) {
    switch (keys) {
        case ForeignWindows::Keys::paste: return "ctrl+v";
        case ForeignWindows::Keys::enter: return "Return";
        case ForeignWindows::Keys::control_enter: return "ctrl+Return";
        case ForeignWindows::Keys::alt_s: break;
    }
    return "alt+s";
}

QString title_of(const xdo_t* xdo, Window window) {
    unsigned char* name = nullptr;
    int length = 0, type = 0;
    xdo_get_window_name(xdo, window, &name, &length, &type);
    const XData owner(name, XFree);
    return name ? QString::fromUtf8(reinterpret_cast<const char*>(name), length) : QString();
}

}  // namespace

struct ForeignWindows::Connection {
    ~Connection() {
        if (xdo) xdo_free(xdo);
        XSetErrorHandler(previous_handler);
    }

    // A window can close at any moment, and Xlib's own handler would then end this program.
    XErrorHandler previous_handler = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    xdo_t* xdo = QGuiApplication::platformName() == "xcb" ? xdo_new(nullptr) : nullptr;
};

ForeignWindows::ForeignWindows() : connection_(std::make_unique<Connection>()) {
    if (!connection_->xdo) throw Error("当前桌面不支持向其他窗口发送按键。");
}

ForeignWindows::~ForeignWindows() = default;

std::optional<ForeignWindows::Id> ForeignWindows::find(const QString& title) const {
    const xdo_t* xdo = connection_->xdo;
    const Atom client_list = XInternAtom(xdo->xdpy, "_NET_CLIENT_LIST", False);
    long count = 0;
    const XData list(
        xdo_get_window_property_by_atom(xdo, DefaultRootWindow(xdo->xdpy), client_list, &count, nullptr, nullptr),
        XFree);
    if (!list) return std::nullopt;
    for (const Window window : std::span(reinterpret_cast<const Window*>(list.get()), count)) {
        if (title_of(xdo, window) == title) return window;
    }
    return std::nullopt;
}

std::optional<ForeignWindows::Id> ForeignWindows::window_of(qint64 process) const {
    const xdo_t* xdo = connection_->xdo;
    const Atom stacking = XInternAtom(xdo->xdpy, "_NET_CLIENT_LIST_STACKING", False);
    long count = 0;
    const XData list(
        xdo_get_window_property_by_atom(xdo, DefaultRootWindow(xdo->xdpy), stacking, &count, nullptr, nullptr), XFree);
    if (!list) return std::nullopt;
    // From the top down.
    for (const Window window : std::span(reinterpret_cast<const Window*>(list.get()), count) | std::views::reverse) {
        if (xdo_get_pid_window(xdo, window) == process) return window;
    }
    return std::nullopt;
}

void ForeignWindows::activate(Id window) const {
    xdo_map_window(connection_->xdo, window);
    xdo_activate_window(connection_->xdo, window);
    XSync(connection_->xdo->xdpy, False);
}

void ForeignWindows::press(Id window, Keys keys) const {
    const xdo_t* xdo = connection_->xdo;
    Window active = 0;
    if (xdo_get_active_window(xdo, &active) != XDO_SUCCESS || active != window) throw Error("目标窗口不在前台。");
    // Sent to the keyboard rather than to the window: most programs ignore key events that another one made.
    if (xdo_send_keysequence_window(xdo, CURRENTWINDOW, key_names(keys), key_interval) != XDO_SUCCESS) {
        throw Error("无法发送按键。");
    }
}

}  // namespace lumora
