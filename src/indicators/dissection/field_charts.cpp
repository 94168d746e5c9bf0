#include "indicators/dissection/field_charts.h"

#include <QFile>

#include "platform/files.h"
#include "platform/text.h"

namespace lumora {
namespace {

QString file_path(const ProgramFolder& folder, int row_count) {
    return folder.path(QString("database/tyzsd%1.txt").arg(row_count));
}

}  // namespace

int FieldCharts::row_of(int chart, std::int32_t value) const {
    const QString text = inttostr2(value);
    int row = 0;
    while (row < row_count && !field_chart_rows[chart][row].contains(text)) ++row;
    return row + 1;
}

FieldCharts load_field_charts(const ProgramFolder& folder, int row_count) {
    const QString path = file_path(folder, row_count);
    const bool exists = QFile::exists(path);
    const QStringList lines = exists ? read_lines(path) : QStringList();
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
    write_lines(file_path(folder, charts.row_count), lines);
}

}  // namespace lumora
