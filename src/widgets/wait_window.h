#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

namespace lumora {

class Tf_formwait;

/// Shows the busy window with a text for as long as it lives:
///
///     const showwait busy(this, "请稍候，正在配置中...");
///
/// An inner one borrows the window of an outer one.
class showwait {
public:
    showwait(QWidget* owner, const QString& text);
    showwait(const showwait&) = delete;
    showwait& operator=(const showwait&) = delete;
    ~showwait();

    void set_text(const QString& text) const;

    /// Whether some operation is under way. Queued signals are delivered while the window comes up.
    static bool is_busy();

private:
    QPointer<Tf_formwait> window_;
    QString outer_text_;  ///< empty when this one made the window
    bool outer_shown_ = false;
};

/// What the busy window says while the windows take up a change of the draws or the play-way.
inline constexpr const char* configuring_text = "请稍候，正在配置中...";

}  // namespace lumora
