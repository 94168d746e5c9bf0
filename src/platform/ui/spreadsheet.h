#pragma once

#include <QList>
#include <QStringList>

class QWidget;

namespace lumora {

/// Writes `rows` into a new workbook in the export folder (`export_folder`), its columns fitted to their contents, and
/// opens that in the desktop's spreadsheet program; says so in a box when there is none, and removes the workbook.
/// Every cell is text, so "05" and "=1+2" stay as they are. Throws when the workbook cannot be written.
void export_spreadsheet(QWidget* parent, const QList<QStringList>& rows);

}  // namespace lumora
