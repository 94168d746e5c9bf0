#include "stats/ui/more_charts/rebuilt_page.h"

#include "platform/text.h"

namespace lumora::stats {

void RebuiltPage::hideEvent(QHideEvent* event) {
    Page::hideEvent(event);
    if (!isVisible()) invalidate();  // a minimised window still counts as visible
}

void RebuiltPage::follow_number(QComboBox* combo, int lowest, int& value, std::function<void()> changed) {
    on(combo, &QComboBox::currentTextChanged, this, [combo, lowest, &value, changed = std::move(changed)] {
        const std::optional<int> number = try_int(combo->currentText());
        if (!number || *number < lowest) return;
        value = *number;
        changed();
    });
}

void RebuiltPage::widen_column(TableView* table, int column, const QString& sample) {
    table->setColumnWidth(column, std::max(table->columnWidth(column), table->fontMetrics().horizontalAdvance(sample)));
}

void RebuiltPage::show_last_row(TableView* table) {
    const int last = table->contents().rowCount() - 1;
    table->go_to_row(last);
    table->setCurrentIndex(table->contents().index(last, 1));
    if (!qobject_cast<QComboBox*>(window()->focusWidget())) table->setFocus();
}

}  // namespace lumora::stats
