// Reads back an .xlsx file that the program exported.
#pragma once

#include <QByteArray>
#include <QStringList>
#include <pugixml.hpp>

#include "support/user.h"

namespace lumora {

/// The bytes of the one workbook that was handed to the desktop. Its temporary folder is deleted.
QByteArray take_workbook(User& user);
/// One XML member, such as "xl/worksheets/sheet1.xml".
pugi::xml_document member_of(const QByteArray& workbook, const QByteArray& name);
/// The cells of the first sheet that hold text, as "A2 05".
QStringList text_cells(const QByteArray& workbook);

}  // namespace lumora
