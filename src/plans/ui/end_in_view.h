#pragma once

#include <QAbstractScrollArea>

namespace lumora::plans {

/// Keeps a view that shows its end at its end when its size or contents change, so that a look with other heights
/// does not leave the newest line half out of sight. A view scrolled elsewhere stays where it is.
void keep_end_in_view(QAbstractScrollArea& view);

}  // namespace lumora::plans
