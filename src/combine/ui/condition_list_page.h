#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "indicators/ui/condition_list_box.h"
#include "widgets/controls.h"
#include "widgets/layout.h"

namespace lumora {

/// A condition list beside a column of the buttons that edit it.
class ConditionListPage : public QWidget {
protected:
    /// Works on the selected lines, or on all.
    using RowsCommand = std::function<void(const std::vector<int>& rows, bool all)>;

    /// What the 更多 menu of every list begins with.
    struct SharedMenu {
        QString button_name;
        QString menu_name;
        QString item_prefix;  ///< of the items' names
        QString pack_selected_name = "seltofz";
        QString pack_all_name = "alltofz";
        RowsCommand pack;
        std::function<void(const std::vector<int>& rows, bool tolerant)> set_tolerant;
    };

    /// With `hint_repeats_line`, the hint shows the whole line under the pointer above its position.
    ConditionListPage(ConditionListBox* list, bool hint_repeats_line);

    /// The hint while the pointer is over a line.
    virtual QString hint_of(int row) const;

    QPushButton* add_button(const QString& name, const QString& caption, std::function<void()> handler);
    /// Returns the menu, for further items.
    QMenu* add_more_button(const SharedMenu& shared);
    /// The line with the focus; throws `complaint` when there is none.
    int focused_row(const QString& complaint) const;

    ConditionListBox* const list_box_;

private:
    std::vector<int> rows(bool all) const;

    bool hint_repeats_line_;
    Column buttons_;
};

/// Sets the 容错 flag of some conditions; all get their standard lines.
template <typename List>
void set_tolerant(List& list, const std::vector<int>& rows, bool tolerant) {
    auto conditions = list.nodes();
    for (const int row : rows) conditions.at(row).tolerant = tolerant;
    list.assign(std::move(conditions));
}

/// Removes some conditions; the others get their standard lines.
template <typename List>
void remove_conditions(List& list, const std::vector<int>& rows) {
    list.remove(rows);
    list.refresh_lines();
}

}  // namespace lumora
