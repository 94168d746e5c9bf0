#pragma once

#include <QIcon>

namespace lumora::skin {

/// The icon of a message box: a white sign on a disc.
QIcon message_icon(QChar sign, const QColor& colour);

}  // namespace lumora::skin
