#pragma once

#include "maintenance/notice.h"
#include "widgets/link_label.h"

namespace lumora::app {

/// A label that moves the lines of the online notice through itself, a pixel per `tick`. A press opens the current
/// line's web address.
class Ticker : public LinkLabel {
public:
    enum class Motion {
        slide_down,   ///< each line slides in from above and rests; one that is too wide then scrolls out to the left
        scroll_left,  ///< each line runs through from right to left
    };

    /// `greeting` is shown while there are no lines.
    Ticker(const QString& name, Motion motion, const QString& greeting, const QColor& colour,
           const QColor& pointed_colour);

    void set_notices(maintenance::tnoticeinfo notices);
    void tick();

    /// Where the current line's top left corner is.
    QPoint position() const { return position_; }

    QSize minimumSizeHint() const override { return {0, LinkLabel::minimumSizeHint().height()}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void show_line(std::size_t index);
    void slide();
    int text_width() const { return fontMetrics().horizontalAdvance(text()); }

    Motion motion_;
    QString greeting_;
    maintenance::tnoticeinfo notices_;
    std::size_t current_ = 0;
    QPoint position_;
    int rested_ticks_ = 0;
    bool scrolling_ = false;
};

}  // namespace lumora::app
