#include "widgets/check_list.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QSet>
#include <QStyledItemDelegate>

#include "widgets/controls.h"

namespace lumora {
namespace {

/// Makes every item as large as its grid cell, so that the whole cell takes the click.
class CellSizedItems : public QStyledItemDelegate {
public:
    explicit CellSizedItems(QListView* list) : QStyledItemDelegate(list), list_(*list) {}

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return list_.gridSize(); }

private:
    const QListView& list_;
};

std::vector<int> counted_from(int first, qint64 count) {
    std::vector<int> values;
    for (qint64 step = 0; step < count; ++step) values.push_back(int(first + step));
    return values;
}

}  // namespace

CheckList::CheckList(const QString& name) {
    setObjectName(name);
    setItemDelegate(new CellSizedItems(this));
    setFlow(LeftToRight);
    setWrapping(true);
    setResizeMode(Adjust);
    setSelectionMode(NoSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fit_cells();
}

void CheckList::set_values(std::span<const int> values, const Format& format) {
    QStringList texts;
    for (const int value : values) texts << (format ? format(value) : QString::number(value));
    fill(values, texts);
}

void CheckList::set_range(int low, int high, const Format& format) {
    set_values(counted_from(low, qint64(high) - low + 1), format);
}

void CheckList::set_items(const QStringList& texts, int first_value) {
    fill(counted_from(first_value, texts.size()), texts);
}

void CheckList::fill(std::span<const int> values, const QStringList& texts) {
    clear();
    widest_text_ = 0;
    for (int row = 0; row < texts.size(); ++row) {
        auto* entry = new QListWidgetItem(texts[row]);
        entry->setFlags(Qt::ItemIsEnabled);  // toggling is ours: Qt's reacts to the box alone
        entry->setData(Qt::UserRole, values[row]);
        entry->setCheckState(Qt::Unchecked);
        addItem(entry);
        widest_text_ = std::max(widest_text_, fontMetrics().horizontalAdvance(texts[row]));
    }
    fit_cells();
}

void CheckList::set_columns(int columns) {
    columns_ = columns;
    fit_cells();
}

void CheckList::fit_cells() {
    const int needed = widest_text_ + style()->pixelMetric(QStyle::PM_IndicatorWidth) + 20;
    // The scroll bar's room is always left free, so that its coming and going moves nothing.
    const int room = std::max(1, maximumViewportSize().width() - verticalScrollBar()->sizeHint().width() - 2);
    const int fitting = std::max(1, room / needed);
    const int width = columns_ > 0 ? room / std::min(columns_, fitting) : std::min(needed, room);
    setGridSize({width, fontMetrics().height() + 8});
}

int CheckList::value_at(int row) const {
    return item(row)->data(Qt::UserRole).toInt();
}

bool CheckList::is_checked(int row) const {
    return item(row)->checkState() == Qt::Checked;
}

void CheckList::set_checked(int row, bool checked) {
    item(row)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

std::vector<int> CheckList::checked_values() const {
    std::vector<int> values;
    for (int row = 0; row < count(); ++row) {
        if (is_checked(row)) values.push_back(value_at(row));
    }
    return values;
}

QStringList CheckList::checked_texts() const {
    QStringList texts;
    for (int row = 0; row < count(); ++row) {
        if (is_checked(row)) texts << item(row)->text();
    }
    return texts;
}

void CheckList::set_checked_values(std::span<const int> values) {
    const QSet<int> wanted(values.begin(), values.end());
    check_where([&](int value) { return wanted.contains(value); });
}

void CheckList::check_where(const std::function<bool(int)>& wanted) {
    for (int row = 0; row < count(); ++row) set_checked(row, wanted(value_at(row)));
}

void CheckList::check_all() {
    check_where([](int) { return true; });
}

void CheckList::check_none() {
    check_where([](int) { return false; });
}

void CheckList::invert() {
    for (int row = 0; row < count(); ++row) set_checked(row, !is_checked(row));
}

QPushButton* CheckList::all_button(const QString& name, const QString& caption) {
    return command_button(name, caption, &CheckList::check_all);
}

QPushButton* CheckList::none_button(const QString& name, const QString& caption) {
    return command_button(name, caption, &CheckList::check_none);
}

QPushButton* CheckList::invert_button(const QString& name, const QString& caption) {
    return command_button(name, caption, &CheckList::invert);
}

QPushButton* CheckList::command_button(const QString& name, const QString& caption, void (CheckList::*command)()) {
    QPushButton* control = button(name, caption);
    on_click(control, this, [this, command] {
        (this->*command)();
        emit edited();
    });
    return control;
}

void CheckList::toggle(int row) {
    if (row < 0 || !item(row)->flags().testFlag(Qt::ItemIsEnabled)) return;
    set_checked(row, !is_checked(row));
    emit toggled(row);
    emit edited();
}

void CheckList::mousePressEvent(QMouseEvent* event) {
    const int row = indexAt(event->pos()).row();
    MarksItemFocusWhenBlank::mousePressEvent(event);
    if (event->button() == Qt::LeftButton) toggle(row);
}

void CheckList::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}

void CheckList::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space) {
        toggle(currentRow());
    } else {
        MarksItemFocusWhenBlank::keyPressEvent(event);
    }
}

void CheckList::resizeEvent(QResizeEvent* event) {
    fit_cells();
    MarksItemFocusWhenBlank::resizeEvent(event);
}

}  // namespace lumora
