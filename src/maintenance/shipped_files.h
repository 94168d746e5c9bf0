#pragma once

#include <QStringList>
#include <span>

namespace lumora::maintenance {

/// What this version of the program puts into its folder: the program and all that its installation copies, by
/// names relative to the folder with "/" between folders. The build makes the list from what it lays out.
std::span<const char* const> shipped_files();

/// The folders that this version ships, by their names in the program folder: those that its list of shipped files
/// names, never those of the record of the program's files, which the user may have edited.
const QStringList& shipped_folders();

}  // namespace lumora::maintenance
