#include "stats/ui/draw_video_window.h"

#include <QShowEvent>

#include "platform/error.h"
#include "platform/http.h"
#include "platform/plugin.h"
#include "stats/draw_video.h"
#include "widgets/colours.h"
#include "widgets/layout.h"

namespace lumora::stats {
namespace {

/// Null when the module is missing or cannot run here.
QWidget* make_browser(const QString& module_path) {
    // The engine warns of being set up after the application, which is what the module is for.
    const QtMessageHandler handler =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    const auto create = reinterpret_cast<QWidget* (*)()>(plugin_function(module_path, "create_browser"));
    QWidget* browser = create ? create() : nullptr;
    qInstallMessageHandler(handler);
    return browser;
}

}  // namespace

Tf_vedio::Tf_vedio(const Core& core, QWidget* parent) : BigWindow("f_vedio", "开奖视频", parent), core_(core) {
    set_background(p_page, colours::white);
    set_layout(this, Column{Row{b_reload, b_close, Stretch{}}, grow(p_page)});

    load_soon_.setSingleShot(true);
    on(&load_soon_, &QTimer::timeout, this, &Tf_vedio::load_video);
    on_click(b_reload, this, &Tf_vedio::load_video);
    on_click(b_close, this, &Tf_vedio::show_empty_page);
}

void Tf_vedio::receive(Broadcast message) {
    if (message == WM_PLAYWAY_CHANGED && !core_.playway_changed_flag && isVisible()) load_soon_.start();
}

void Tf_vedio::showEvent(QShowEvent* event) {
    BigWindow::showEvent(event);
    if (!event->spontaneous()) load_soon_.start();
}

void Tf_vedio::load_video() {
    const auto address = draw_video_address(core_.procinfo.video_host, core_.type().name);
    if (!address || !url_responds_ok(*address)) return show_empty_page();
    show_page(*address);
}

void Tf_vedio::show_page(const QUrl& address) {
    if (!web_browser) {
        web_browser = make_browser(core_.path("modules/browser"));
        if (!web_browser) throw Error("无法启动内置浏览器。");
        set_layout(p_page, Column{grow(named("web_browser", web_browser))}, 0);
    }
    web_browser->setProperty("url", address);
}

void Tf_vedio::show_empty_page() {
    if (web_browser) web_browser->setProperty("url", QUrl("about:blank"));
}

}  // namespace lumora::stats
