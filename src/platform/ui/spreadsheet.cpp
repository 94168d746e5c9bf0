#include "platform/ui/spreadsheet.h"

#include <xlsxwriter.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <vector>

#include "platform/error.h"
#include "platform/export_folder.h"
#include "platform/ui/boxes.h"
#include "platform/ui/opener.h"

namespace lumora {
namespace {

constexpr int widest_column = 255;

/// In the sheet's unit, the width of a digit; a Chinese character takes two.
int text_width(const QString& text) {
    return int(text.size() + std::ranges::count_if(text, [](QChar c) { return c.unicode() > 0xff; }));
}

lxw_error fill_sheet(lxw_worksheet* sheet, const QList<QStringList>& rows) {
    std::vector<int> widths;
    for (int row = 0; row < rows.size(); ++row) {
        widths.resize(std::max<std::size_t>(widths.size(), rows[row].size()));
        for (int column = 0; column < rows[row].size(); ++column) {
            const QString& text = rows[row][column];
            widths[column] = std::max(widths[column], text_width(text));
            const lxw_error error = worksheet_write_string(sheet, row, column, text.toUtf8().constData(), nullptr);
            if (error != LXW_NO_ERROR) return error;
        }
    }
    for (int column = 0; column < std::ssize(widths); ++column) {
        worksheet_set_column(sheet, column, column, std::min(widths[column] + 2, widest_column), nullptr);
    }
    return LXW_NO_ERROR;
}

bool write_workbook(const QString& path, const QList<QStringList>& rows) {
    lxw_workbook* workbook = workbook_new(QFile::encodeName(path).constData());
    if (!workbook) return false;
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
    const bool filled = sheet && fill_sheet(sheet, rows) == LXW_NO_ERROR;
    return workbook_close(workbook) == LXW_NO_ERROR && filled;
}

}  // namespace

void export_spreadsheet(QWidget* parent, const QList<QStringList>& rows) {
    // Each export has a folder of its own, so that the other program can open it while it holds an earlier one of the
    // same name. Where the export folder cannot be used, the export still opens, from the temporary folder itself.
    const QString exports = made_export_folder();
    QTemporaryDir folder(exports.isEmpty() ? QDir::temp().filePath("Lumora-XXXXXX") : exports + "/XXXXXX");
    const QString path = folder.isValid() ? folder.filePath("导出数据.xlsx") : QString();
    if (path.isEmpty() || !write_workbook(path, rows)) throw Error("无法生成电子表格文件。");
    const WhenNothingOpens no_spreadsheet_program{"请确认是否安装了Microsoft Excel。", "提示"};
    if (open_file(path, no_spreadsheet_program)) {
        folder.setAutoRemove(false);  // the other program reads it in its own time: see remove_exports_of_earlier_days
    } else {
        show_message(parent, no_spreadsheet_program.text, no_spreadsheet_program.title);
    }
}

}  // namespace lumora
