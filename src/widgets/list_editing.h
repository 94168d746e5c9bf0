#pragma once

#include <QListWidget>

namespace lumora {

/// Moves the selected line up (-1) or down (1) and keeps it selected. Nothing happens without one, or at the ends.
inline void move_selected_line(QListWidget* list, int step) {
    const int target = list->currentRow() + step;
    if (list->selectedItems().isEmpty() || target < 0 || target >= list->count()) return;
    list->insertItem(target, list->takeItem(list->currentRow()));
    list->setCurrentRow(target);
}

}  // namespace lumora
