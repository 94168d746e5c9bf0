#pragma once

#include <QTimer>
#include <QUrl>

#include "core/core.h"
#include "widgets/controls.h"
#include "widgets/page.h"

namespace lumora::stats {

/// Shows the web page with the draw video of the current lottery type.
class Tf_vedio : public BigWindow {
public:
    Tf_vedio(const Core& core, QWidget* parent);

    void receive(Broadcast message) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void load_video();
    void show_page(const QUrl& address);
    void show_empty_page();

    const Core& core_;
    /// The check of the address waits for the network, which must not hold up the showing or a broadcast.
    QTimer load_soon_;

    QPushButton* b_reload = button("b_reload", "刷新网页");
    QPushButton* b_close = button("b_close", "关闭网页");
    QWidget* p_page = named("p_page", new QWidget);
    QWidget* web_browser = nullptr;  ///< made for the first page that is not empty
};

}  // namespace lumora::stats
