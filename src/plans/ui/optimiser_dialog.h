#pragma once

#include <QTimer>
#include <functional>

#include "widgets/controls.h"
#include "widgets/dialog.h"
#include "widgets/held_controls.h"

namespace lumora::plans {

/// The frame of an optimiser (yh): it runs a search step by step between events, so that 停止优化 is always heard.
class OptimiserDialog : public Dialog {
public:
    void done(int result) override;

protected:
    OptimiserDialog(const QString& name, const QString& caption, const QString& searching_caption, QWidget* parent);
    /// Lays out the settings, which are locked during a search, above the buttons.
    void set_settings(const LayoutItem& settings);

    struct Search {
        std::function<bool()> step;  ///< true when it is over
        std::function<void(bool completed)> ended;
    };
    virtual Search new_search() = 0;

private:
    void start();
    void advance();
    void finish(bool completed);
    void show_searching(bool searching);

    QString searching_caption_;
    Search search_;
    QTimer timer_;
    QWidget* settings_ = nullptr;
    QPushButton* const b_yh = button("b_yh", "开始优化");
    QPushButton* const b_stopyh = button("b_stopyh", "停止优化");
    /// 开始优化, the settings, 确定 and 取消, during a search.
    HeldControls held_{b_stopyh, {b_yh}, HeldControls::Holder::enabled_while_held};
};

}  // namespace lumora::plans
