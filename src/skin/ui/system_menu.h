#pragma once

#include <QMenu>

#include "skin/window_frame.h"

namespace lumora::skin {

/// The menu of a skinned window's title bar.
class SystemMenu : public QMenu {
    Q_OBJECT

public:
    explicit SystemMenu(QWidget* frame);

    /// Opens with those items enabled that the window's state allows.
    void open(const WindowTraits& window, QPoint on_screen);

private:
    QAction* restore_;
    QAction* move_;
    QAction* size_;
    QAction* minimize_;
    QAction* maximize_;
};

/// Closes once the running event is over: closing may ask a question, or delete the caller.
void close_later(QWidget* window);

}  // namespace lumora::skin
