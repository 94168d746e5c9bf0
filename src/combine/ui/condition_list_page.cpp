#include "combine/ui/condition_list_page.h"

#include <numeric>

#include "combine/ui/hover_hints.h"
#include "platform/error.h"
#include "widgets/command_button.h"
#include "widgets/menu_button.h"

namespace lumora {

ConditionListPage::ConditionListPage(ConditionListBox* list, bool hint_repeats_line)
    : list_box_(list), hint_repeats_line_(hint_repeats_line) {
    set_layout(this, Row{grow(list), Column{buttons_, Stretch{}}}, 6);
    show_hover_hints(list,
                     [this](const QModelIndex& index) { return index.isValid() ? hint_of(index.row()) : QString(); });
}

QString ConditionListPage::hint_of(int row) const {
    const QString position = QString("当前行:%1 总行数:%2").arg(row + 1).arg(list_box_->count());
    return hint_repeats_line_ ? list_box_->item(row)->text() + '\n' + position : position;
}

QPushButton* ConditionListPage::add_button(const QString& name, const QString& caption, std::function<void()> handler) {
    QPushButton* added = command_button(name, caption, this, std::move(handler));
    buttons_.add(added);
    return added;
}

QMenu* ConditionListPage::add_more_button(const SharedMenu& shared) {
    QPushButton* more = button(shared.button_name, "更多");
    buttons_.add(more);
    QMenu* menu = button_menu(shared.menu_name, more);
    const auto add_item = [&](const QString& name, const QString& caption, auto handler) {
        on_click(add_action(menu, shared.item_prefix + name, caption), this, handler);
    };
    add_item(shared.pack_selected_name, "所选条件打包到条件分组", [this, shared] { shared.pack(rows(false), false); });
    add_item(shared.pack_all_name, "全部条件打包到条件分组", [this, shared] { shared.pack(rows(true), true); });
    menu->addSeparator();
    add_item("selrc", "所选条件容错", [this, shared] { shared.set_tolerant(rows(false), true); });
    add_item("selnorc", "所选条件不容错", [this, shared] { shared.set_tolerant(rows(false), false); });
    menu->addSeparator();
    add_item("allrc", "全部条件容错", [this, shared] { shared.set_tolerant(rows(true), true); });
    add_item("allnorc", "全部条件不容错", [this, shared] { shared.set_tolerant(rows(true), false); });
    menu->addSeparator();
    return menu;
}

int ConditionListPage::focused_row(const QString& complaint) const {
    if (list_box_->currentRow() < 0) throw Error(complaint);
    return list_box_->currentRow();
}

std::vector<int> ConditionListPage::rows(bool all) const {
    if (!all) return list_box_->selected_rows();
    std::vector<int> rows(list_box_->count());
    std::iota(rows.begin(), rows.end(), 0);
    return rows;
}

}  // namespace lumora
