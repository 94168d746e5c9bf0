#pragma once

#include <QStringList>

#include "combine/combine.h"
#include "platform/code_page.h"

// The condition file (.zh): the pool, the bankers, the options and all conditions on the main numbers.
namespace lumora {

/// 常规过滤条件, within the program folder.
inline constexpr const char* standing_conditions_file = "save/cgset.zh";
/// The conditions at the last exit, within the program folder.
inline constexpr const char* exit_conditions_file = "exitset.zh";

/// The present conditions as the lines of a file.
QStringList zh_file_lines(const Combine& combine);
/// Appends ".zh" to a name without it.
void save_conditions(const Combine& combine, const QString& path);

/// Replaces all conditions by those of these lines, and returns the messages that the user should see: which lines
/// were unreadable and skipped, and which common indicators became custom conditions.
/// A line that holds bytes which are no text is unreadable.
[[nodiscard]] QStringList load_conditions(Combine& combine, const TextLines& lines);
[[nodiscard]] inline QStringList load_conditions(Combine& combine, const QStringList& lines) {
    return load_conditions(combine, TextLines(lines));
}

/// How a list shows a formula condition that came from a file: "和值  容错  取值：30 31 ".
QString loaded_condition_line(const tselfzbnode& condition);

}  // namespace lumora
