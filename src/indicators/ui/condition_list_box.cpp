#include "indicators/ui/condition_list_box.h"

#include <algorithm>

namespace lumora {

ConditionListBox::ConditionListBox(const QString& name, const ConditionLines& conditions, SelectionMode mode) {
    setObjectName(name);
    setSelectionMode(mode);
    addItems(conditions.lines());
    connect(&conditions, &ConditionLines::appended, this, [this, &conditions] { addItem(conditions.lines().last()); });
    connect(&conditions, &ConditionLines::replaced, this,
            [this, &conditions](int index) { item(index)->setText(conditions.lines()[index]); });
    connect(&conditions, &ConditionLines::reset, this, [this, &conditions] {
        clear();
        addItems(conditions.lines());
    });
}

std::vector<int> ConditionListBox::selected_rows() const {
    std::vector<int> rows;
    for (const QModelIndex& index : selectedIndexes()) rows.push_back(index.row());
    std::ranges::sort(rows);
    return rows;
}

}  // namespace lumora
