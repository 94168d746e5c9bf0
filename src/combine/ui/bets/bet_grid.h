#pragma once

#include "platform/ui/boxes.h"
#include "widgets/table.h"

// What the grids of bets have in common.
namespace lumora {

/// Fills a grid of bets: "第n条" from `first_number` on, then `text(row, column)` for the columns after that, from 0.
void show_bet_rows(TableView& grid, const QStringList& headings, int first_number, int row_count,
                   std::function<QString(int row, int column)> text);

inline QString bet_count_text(qsizetype count) {
    return QString("投注结果：共%1注").arg(count);
}

/// The selected row; without one, throws the request to select a bet, `purpose` being "需要修改的" or the like.
int selected_bet_row(const TableView& grid, const QString& purpose);
/// The same for any list, whose `selected` row is -1 when there is none.
int require_bet_row(int selected, const QString& purpose);

inline const QString bet_file_filter = "组号结果文件(*.txt)|*.txt";

}  // namespace lumora
