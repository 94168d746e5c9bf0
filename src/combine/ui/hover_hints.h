#pragma once

#include <QString>
#include <functional>

class QAbstractItemView;
class QModelIndex;

namespace lumora {

/// Shows the hint for the item under the pointer at once. `hint` gets an invalid index off the items; an empty text
/// shows nothing.
void show_hover_hints(QAbstractItemView* view, std::function<QString(const QModelIndex&)> hint);

}  // namespace lumora
