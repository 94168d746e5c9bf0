#include "widgets/wait_window.h"

#include <QApplication>
#include <QDialog>
#include <QPainter>
#include <QTimer>

#include "platform/ui/placement.h"
#include "widgets/paint_at_once.h"

namespace lumora {

/// The busy window: a turning ring and one line of text.
class Tf_formwait : public QWidget {
public:
    explicit Tf_formwait(QWidget* owner) : QWidget(owner, Qt::ToolTip | Qt::FramelessWindowHint) {
        setObjectName("f_formwait");
        setAttribute(Qt::WA_ShowWithoutActivating);
        connect(&turning_, &QTimer::timeout, this, [this] {
            angle_ = (angle_ + 30) % 360;
            update();
        });
        turning_.start(80);
        qApp->installEventFilter(this);
    }

    QString text() const { return windowTitle(); }

    void show_text(const QString& text) {
        setWindowTitle(text);
        setFixedSize(text_left + fontMetrics().horizontalAdvance(text) + 40, 27);
        centre_window(*this);
        paint_at_once(*this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const QColor money_green(192, 220, 192);
        QPainter painter(this);
        painter.setBrush(money_green);
        painter.setPen(money_green.darker(150));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        painter.setPen(Qt::black);
        painter.drawText(rect().adjusted(text_left, 0, 0, 0), Qt::AlignVCenter, text());
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(money_green.darker(220), 2));
        painter.drawArc(QRect(9, 6, 14, 14), -angle_ * 16, 270 * 16);
    }

    // This window lies above all others, so it makes way for a message box or any other dialog.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && !event->spontaneous() && qobject_cast<QDialog*>(watched)) hide();
        return false;
    }

private:
    static constexpr int text_left = 32;

    QTimer turning_;
    int angle_ = 0;
};

namespace {

Tf_formwait* existing_window() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* found = dynamic_cast<Tf_formwait*>(window)) return found;
    }
    return nullptr;
}

}  // namespace

showwait::showwait(QWidget* owner, const QString& text) : window_(existing_window()) {
    if (window_) {
        outer_text_ = window_->text();
        outer_shown_ = window_->isVisible();
    } else {
        window_ = new Tf_formwait(owner ? owner->window() : nullptr);
    }
    set_text(text);
}

showwait::~showwait() {
    if (outer_text_.isEmpty()) {
        delete window_.data();
    } else if (outer_shown_) {
        set_text(outer_text_);
    } else if (window_) {
        window_->hide();
    }
}

bool showwait::is_busy() {
    return existing_window();
}

void showwait::set_text(const QString& text) const {
    if (window_) window_->show_text(text);
}

}  // namespace lumora
