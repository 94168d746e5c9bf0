#pragma once

#include <QString>

// What the program writes only for another program to open, an export to the spreadsheet program, lies in one folder
// of its own below the temporary folder. The other program reads it in its own time, so it stays there until a start
// on a later day.
namespace lumora {

/// The folder's path, "Lumora-exports-<user id>" in the temporary folder, whether or not it exists.
QString export_folder();

/// The folder, made where it is missing, that only this user may enter; empty where something else stands at its
/// name (a file, a link, a folder of another user's), which is left as it is.
QString made_export_folder();

/// Removes from the folder what was last changed before today: an entry of it, with all it holds, once nothing of that
/// was changed today. A link is removed as it stands, never what it leads to, and nothing outside the folder is
/// touched, not even where someone puts a link in place of an entry while it is removed. What cannot be removed stays
/// for a later start, without a word, as does everything where the folder is not the program's own. A folder of the
/// program's that others may write is made this user's alone first, or left as it is where that fails.
void remove_exports_of_earlier_days();

}  // namespace lumora
