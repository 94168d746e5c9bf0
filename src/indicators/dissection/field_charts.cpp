#include "indicators/dissection/field_charts.h"

#include "platform/files.h"
#include "platform/text.h"

namespace lumora {
namespace {

QString file_name(int row_count) {
    return QString("database/tyzsd%1.txt").arg(row_count);
}

}  // namespace

int FieldCharts::row_of(int chart, std::int32_t value) const {
    const QString text = inttostr2(value);
    int row = 0;
    while (row < row_count && !field_chart_rows[chart][row].contains(text)) ++row;
    return row + 1;
}

FieldCharts load_field_charts(const ProgramFolder& folder, int row_count) {
    QStringList lines;
    // Lines beyond the charts' rows are damage, kept in the file set aside rather than dropped at the next save.
    const bool exists = folder.load_lines(file_name(row_count), FieldCharts::chart_count * row_count, lines);
    FieldCharts charts;
    charts.row_count = row_count;
    for (int line = 0; line < FieldCharts::chart_count * row_count; ++line) {
        const int row = line % row_count;
        charts.field_chart_rows[line / row_count][row] = exists ? lines.value(line) : inttostr2(row + 1);
    }
    if (!exists) save_field_charts(folder, charts);
    return charts;
}

void save_field_charts(const ProgramFolder& folder, const FieldCharts& charts) {
    QStringList lines;
    for (const auto& rows : charts.field_chart_rows)
        lines << QStringList(rows.begin(), rows.begin() + charts.row_count);
    write_lines(folder.path(file_name(charts.row_count)), lines);
}

}  // namespace lumora
