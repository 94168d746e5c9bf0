#pragma once

#include <QDeadlineTimer>
#include <QTimer>
#include <QWidget>

#include "skin/ui/look.h"
#include "skin/window_frame.h"

namespace lumora::skin {

class SystemMenu;

/// The skinned frame of one window, in place of the desktop's. It is a child of the window and covers nothing but
/// the contents margins, which it widens: the window's contents keep their size and never make it repaint.
class TFormSkinner : public QWidget {
    Q_OBJECT

public:
    TFormSkinner(QWidget& form, const Look& look);

    /// Null for a window with the desktop's frame.
    static TFormSkinner* of(const QWidget& form);

    void RefreshSkin(const Look& look);
    /// Gives the window its own frame, size and shape back.
    void Detach();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    WindowFrame frame() const;
    void set_frameless(bool frameless);
    QMargins room_for_title() const;
    void FitWindowSize(const QMargins& added);
    void UpdateRegion();
    void set_hot(HotButton hot);
    void ShowCaptionHint();
    void SysButtonClick(CaptionAction action, QPoint at);
    void ToggleMaximize();
    void PopupSysMenu(QPoint at);
    void keep_place_known();

    QWidget& form_;
    Look look_;
    QMargins borders_;
    QMargins added_;       ///< to the contents margins
    bool shaped_ = false;  ///< the window's mask is ours

    /// A press on the title: where the pointer and the window were. The window follows the pointer from there.
    struct TitleDrag {
        QPoint pointer, window;
        bool moving = false;
    };

    HotButton hot_;
    std::optional<TitleDrag> title_drag_;
    bool dragged_ = false;  ///< the desktop takes the focus for as long as it resizes the window
    QTimer hint_timer_;
    SystemMenu* system_menu_ = nullptr;
    QDeadlineTimer double_click_;  ///< runs from the opening of the system menu
};

}  // namespace lumora::skin
