#include "maintenance/ui/latest_draw_popup.h"

#include <QBitmap>
#include <QPainter>
#include <QScreen>

#include "widgets/layout.h"

namespace lumora::maintenance {

tf_inform::tf_inform(const QString& picture_path, QWidget* parent)
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus) {
    setObjectName("f_inform");
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(300, 140);
    b_close->setFlat(true);
    b_close->setFixedSize(22, 22);
    l_info->setWordWrap(true);
    l_info->setAlignment(Qt::AlignCenter);
    set_layout(this, Column{Row{"最新开奖信息：", Stretch{}, b_close}, grow(l_info), Row{Stretch{}, l_status_info1}},
               12);

    if (face_.load(picture_path)) {
        face_ = face_.scaled(size());
        setMask(face_.createMaskFromColor(colours::blue));
    }
    on_click(b_close, this, &QWidget::hide);
    on(l_status_info1, &LinkLabel::pressed, this, [this] {
        emit quick_update_wanted();
        hide();
    });
}

void tf_inform::announce(const QString& description) {
    l_info->setText(description);
    move(screen()->availableGeometry().bottomRight() - QPoint(width(), height()));
    show();
}

void tf_inform::paintEvent(QPaintEvent*) {
    QPainter(this).drawPixmap(0, 0, face_);
}

}  // namespace lumora::maintenance
