#include "skin/ui/system_menu.h"

#include <QStyle>
#include <QWindow>

namespace lumora::skin {

SystemMenu::SystemMenu(QWidget* frame) : QMenu(frame) {
    QWidget* form = frame->window();
    const auto icon = [this](QStyle::StandardPixmap glyph) { return style()->standardIcon(glyph); };
    restore_ = addAction(icon(QStyle::SP_TitleBarNormalButton), "还原(&R)", form, &QWidget::showNormal);
    move_ = addAction("移动(&M)", form, [form] { form->windowHandle()->startSystemMove(); });
    size_ = addAction("大小(&S)", form,
                      [form] { form->windowHandle()->startSystemResize(Qt::RightEdge | Qt::BottomEdge); });
    minimize_ = addAction(icon(QStyle::SP_TitleBarMinButton), "最小化(&N)", form, &QWidget::showMinimized);
    maximize_ = addAction(icon(QStyle::SP_TitleBarMaxButton), "最大化(&X)", form, &QWidget::showMaximized);
    addSeparator();
    addAction(icon(QStyle::SP_TitleBarCloseButton), "关闭(&C)\tAlt+F4", form, [form] { close_later(form); });
}

void SystemMenu::open(const WindowTraits& window, QPoint on_screen) {
    restore_->setEnabled(window.maximized);
    move_->setEnabled(!window.maximized);
    size_->setEnabled(!window.maximized && window.sizeable);
    minimize_->setEnabled(window.minimize_box);
    maximize_->setEnabled(!window.maximized && window.maximize_box);
    popup(on_screen);
}

void close_later(QWidget* window) {
    QMetaObject::invokeMethod(window, &QWidget::close, Qt::QueuedConnection);
}

}  // namespace lumora::skin
