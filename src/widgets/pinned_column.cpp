#include "widgets/pinned_column.h"

#include <QPainter>

#include "widgets/colours.h"
#include "widgets/controls.h"
#include "widgets/layout.h"

namespace lumora {

PinnedColumn::PinnedColumn(TableView* table) : QHeaderView(Qt::Vertical, table), table_(table), heading_(label({})) {
    setMinimumSectionSize(table->verticalHeader()->minimumSectionSize());
    setDefaultSectionSize(table->verticalHeader()->defaultSectionSize());
    setSectionResizeMode(Fixed);
    table->setVerticalHeader(this);
    show();

    heading_->setAlignment(Qt::AlignCenter);
    heading_->setBackgroundRole(QPalette::Window);
    set_background(heading_, colours::heading);
    set_text_colour(heading_, colours::black);
    auto* corner = table->findChild<QAbstractButton*>({}, Qt::FindDirectChildrenOnly);
    set_layout(corner, heading_, 0);
    connect(table->model(), &QAbstractItemModel::modelReset, this, &PinnedColumn::follow_contents);
}

void PinnedColumn::follow_contents() {
    const TableModel& contents = table_->contents();
    heading_->setText(contents.headings().value(0));
    int widest = fontMetrics().horizontalAdvance(heading_->text());
    // The labels ascend, but the last row may be the prediction row.
    for (int row = std::max(0, contents.rowCount() - 2); row < contents.rowCount(); ++row) {
        widest = std::max(widest, fontMetrics().horizontalAdvance(contents.cell(row, 0).text));
    }
    width_ = widest + 12;
    table_->hideColumn(0);
    emit geometriesChanged();
}

void PinnedColumn::paintSection(QPainter* painter, const QRect& rect, int row) const {
    const Cell cell = table_->contents().cell(row, 0);
    const QColor background = cell.background.isValid() ? cell.background : palette().color(QPalette::Base);
    painter->fillRect(rect, background);
    painter->setPen(background.darker(125));
    painter->drawLine(rect.topRight(), rect.bottomRight());
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    painter->setPen(cell.foreground.isValid() ? cell.foreground : palette().color(QPalette::Text));
    painter->drawText(rect, int(cell.alignment), cell.text);
}

}  // namespace lumora
