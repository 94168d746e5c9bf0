#include "app/ticker.h"

#include <QPainter>

#include "platform/ui/opener.h"

namespace lumora::app {
namespace {

constexpr int resting_ticks = 400;

}  // namespace

Ticker::Ticker(const QString& name, Motion motion, const QString& greeting, const QColor& colour,
               const QColor& pointed_colour)
    : LinkLabel(name, {}, colour, pointed_colour), motion_(motion), greeting_(greeting) {
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    set_notices({});
    connect(this, &LinkLabel::pressed, this, [this] { open_web_address(notices_[current_].address); });
}

void Ticker::set_notices(maintenance::tnoticeinfo notices) {
    notices_ = std::move(notices);
    if (notices_.empty()) notices_.push_back({greeting_, {}});
    show_line(0);
    position_ = {};  // readable at once, also when the ticker is switched off
    update();
}

void Ticker::show_line(std::size_t index) {
    current_ = index % notices_.size();
    setText(notices_[current_].text.simplified());
    scrolling_ = motion_ == Motion::scroll_left;
    rested_ticks_ = 0;
    position_ = scrolling_ ? QPoint(width(), 0) : QPoint(0, -height());
}

void Ticker::tick() {
    const QPoint before = position_;
    if (!scrolling_) {
        slide();
    } else if (--position_.rx() < -text_width()) {
        show_line(current_ + 1);
    }
    if (position_ != before) update();
}

void Ticker::slide() {
    if (position_.y() == 0) {
        if (++rested_ticks_ < resting_ticks) return;
        scrolling_ = text_width() > width();
        if (scrolling_) return;
    }
    if (++position_.ry() > fontMetrics().height()) show_line(current_ + 1);
}

void Ticker::paintEvent(QPaintEvent*) {
    QPainter(this).drawText(QRect(position_ + QPoint(1, 0), QSize(text_width() + 4, height())), Qt::AlignVCenter,
                            text());
}

}  // namespace lumora::app
