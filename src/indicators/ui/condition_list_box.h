#pragma once

#include <QListWidget>
#include <vector>

#include "indicators/condition_list.h"
#include "widgets/focus_mark.h"

namespace lumora {

/// A list box that shows the lines of a condition list and follows its changes; line i is condition i.
class ConditionListBox : public MarksItemFocusWhenBlank<QListWidget> {
public:
    ConditionListBox(const QString& name, const ConditionLines& conditions, SelectionMode mode = SingleSelection);

    /// The selected lines, ascending.
    std::vector<int> selected_rows() const;
};

}  // namespace lumora
