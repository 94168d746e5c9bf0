#include "combine/ui/bets/bet_grid.h"

#include "platform/error.h"
#include "widgets/colours.h"

namespace lumora {

void show_bet_rows(TableView& grid, const QStringList& headings, int first_number, int row_count,
                   std::function<QString(int, int)> text) {
    const auto caption = [first_number](int row) { return QString("第%1条").arg(first_number + row); };
    grid.set_contents(headings, row_count, [caption, text = std::move(text)](int row, int column) -> Cell {
        if (column == 0) return {caption(row), colours::fixed_column, colours::blue};
        return {text(row, column - 1), colours::body, colours::black};
    });
    grid.fit_column(0, caption(std::max(row_count, 100)));
    // Close, so that eight numbers and their prize fit beside the conditions on the smallest screen.
    const QFontMetrics font = grid.fontMetrics();
    for (int column = 1; column < headings.size(); ++column) {
        grid.setColumnWidth(column, font.horizontalAdvance(headings[column] + '0') + 4);
    }
}

int require_bet_row(int selected, const QString& purpose) {
    if (selected < 0) throw Error("请先在上边的列表中选择一组" + purpose + "号码");
    return selected;
}

int selected_bet_row(const TableView& grid, const QString& purpose) {
    return require_bet_row(grid.current_row(), purpose);
}

}  // namespace lumora
