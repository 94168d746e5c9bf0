#pragma once

#include <functional>

#include "widgets/page.h"

namespace lumora::killfix {

/// A page that refills at every showing. What goes wrong meanwhile is told once the page has been painted: Qt paints
/// the page, and perhaps first shows its window, after the showing, and a box before that would come up over the page
/// that was on show before, or over half of this one.
class ShownPage : public Page {
    Q_OBJECT

protected:
    using Page::Page;

    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    /// Whether the page is refilling as it comes up.
    bool is_showing() const { return showing_; }
    /// Shows `report` once the page has been painted, in place of what was still to be told.
    void tell_once_painted(std::function<void()> report);
    void forget_untold() { untold_ = {}; }

private:
    bool showing_ = false;
    std::function<void()> untold_;  ///< what went wrong while the page was being shown
};

}  // namespace lumora::killfix
