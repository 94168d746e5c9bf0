#include "plans/ui/end_in_view.h"

#include <QScrollBar>

namespace lumora::plans {

void keep_end_in_view(QAbstractScrollArea& view) {
    QScrollBar* bar = view.verticalScrollBar();
    // The value is still the old one while the new range is announced.
    QObject::connect(bar, &QScrollBar::rangeChanged, bar, [bar, end = bar->maximum()](int, int maximum) mutable {
        if (bar->value() >= end) bar->setValue(maximum);
        end = maximum;
    });
}

}  // namespace lumora::plans
