#include "widgets/component_lists.h"

#include "widgets/command_button.h"

namespace lumora {
namespace {

void move_current_line(QListWidget* from, QListWidget* to) {
    if (from->currentRow() < 0) return;
    to->addItem(from->takeItem(from->currentRow()));
    from->setCurrentRow(0);
}

}  // namespace

LayoutItem component_lists(QListWidget* lb_using, QListWidget* lb_usable) {
    QPushButton* const b_left =
        command_button("b_left", "<<", lb_using, [=] { move_current_line(lb_usable, lb_using); });
    QPushButton* const b_right = command_button("b_right", ">>", lb_using, [=] {
        if (lb_using->count() > 1) move_current_line(lb_using, lb_usable);
    });
    return Row{grow(Column{"当前使用组件:", lb_using}), Column{Stretch{}, b_left, b_right, Stretch{}},
               grow(Column{"可使用组件:", lb_usable})};
}

}  // namespace lumora
