#include "indicators/ui/dissection/dissection_view.h"

#include "widgets/table.h"

namespace lumora {
namespace {

/// Its texts are made only when they are shown.
QComboBox* draw_combo(const QString& name) {
    QComboBox* combo = combo_box(name);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(7);
    combo->setModel(new TableModel(combo));
    return combo;
}

}  // namespace

void DissectionView::refill_on(std::initializer_list<QComboBox*> combos) {
    on_pick(combos, [this] { refill(); });
}

void DissectionView::refill_on(std::initializer_list<QAbstractButton*> buttons) {
    for (QAbstractButton* control : buttons) on_click(control, this, [this] { refill(); });
}

void DissectionView::on_pick(std::initializer_list<QComboBox*> combos, const std::function<void()>& handler) {
    for (QComboBox* combo : combos) {
        on(combo, &QComboBox::activated, this, handler);
        if (combo->isEditable()) on(combo->lineEdit(), &QLineEdit::textEdited, this, handler);
    }
}

DrawRangeCombos::DrawRangeCombos(const QString& from_name, const QString& to_name)
    : from(draw_combo(from_name)), to(draw_combo(to_name)) {}

void DrawRangeCombos::reset(const std::shared_ptr<const Dissection>& dissection) const {
    for (QComboBox* combo : {from, to}) {
        static_cast<TableModel*>(combo->model())
            ->set_contents({"期号"}, dissection->count(),
                           [dissection](int row, int) { return Cell{dissection->draw_text(row)}; });
    }
    from->setCurrentIndex(DrawSpan::latest(100, dissection->count()).first);
    to->setCurrentIndex(dissection->count() - 1);
}

}  // namespace lumora
