#include "plans/ui/optimiser_dialog.h"

#include <QDeadlineTimer>

namespace lumora::plans {

OptimiserDialog::OptimiserDialog(const QString& name, const QString& caption, const QString& searching_caption,
                                 QWidget* parent)
    : Dialog(name, caption, parent), searching_caption_(searching_caption) {
    on_click(b_yh, this, &OptimiserDialog::start);
    on_click(b_stopyh, this, [this] { finish(false); });
    on(&timer_, &QTimer::timeout, this, [this] { advance(); });
}

void OptimiserDialog::set_settings(const LayoutItem& settings) {
    settings_ = panel(settings);
    set_content(settings_, Row{b_yh, b_stopyh});
    held_.add(settings_);
    held_.add(b_ok);
    held_.add(b_cancel);
    show_searching(false);
}

void OptimiserDialog::done(int result) {
    guarded([this] { finish(false); });
    Dialog::done(result);
}

void OptimiserDialog::start() {
    search_ = new_search();
    setWindowTitle(searching_caption_);
    show_searching(true);
    timer_.start();
}

void OptimiserDialog::advance() {
    constexpr int slice_ms = 20;
    bool over = false;
    try {
        for (const QDeadlineTimer slice(slice_ms); !over && !slice.hasExpired();) over = search_.step();
    } catch (...) {
        finish(false);
        throw;
    }
    if (over) finish(true);
}

void OptimiserDialog::finish(bool completed) {
    if (!timer_.isActive()) return;
    timer_.stop();
    setWindowTitle(completed ? "优化完毕!" : "停止优化");
    show_searching(false);
    std::exchange(search_, {}).ended(completed);
}

void OptimiserDialog::show_searching(bool searching) {
    held_.hold(searching);
}

}  // namespace lumora::plans
