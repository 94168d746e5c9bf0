#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "core/core.h"

// Program updates. The notice lists them as "remote name,local path,version,r" entries; downloads wait in updt/.
namespace lumora::maintenance {

/// One file of an update.
struct tupdate_rec {
    QString remote_name;
    QString downloaded_path;  ///< within updt/
    QString installed_path;   ///< within the program folder
    double version = 0;
    bool open_afterwards = false;
};

inline constexpr const char* update_folder = "updt";

/// Finishes or undoes an install step that a kill cut short, as the start must before it removes the temporary files of
/// saves, and an update before it judges names by the record. False when it cannot be looked for, as on a database
/// folder linked to a disk that is not there: the temporary files that it may need must then wait for a start that
/// can. Throws when it cannot finish it, which the next start tries again; a journal that no update wrote is set
/// aside and told, and nothing of it is done.
bool finish_interrupted_update(const ProgramFolder& folder);

bool update_available(const QString& update_list, double program_version);

/// The entries that are newer than the program, at most 101, once an update that a kill cut short is finished.
/// Throws when that cannot be finished, when one is incomplete, names a file outside its folder, names a file that the
/// program reads, writes or sets aside for the user (all under save/, the stores, the snapshots, "*.bad", the temporary
/// names, updt/ ...), or would replace an existing file that is not on the program's record of its own files, as one
/// the user saved there. A new file may come under any other name, and one on the record may be replaced. The record
/// holds what the installation and each update put into the folder; where it is missing or damaged, what this version
/// ships counts as on it.
std::vector<tupdate_rec> select_updates(const QString& update_list, const Core& core);

/// Copies the downloaded files into place, adds them to the record of the program's own files and stores their
/// largest version; on a failure nothing changes, nor after a kill once the next start has finished the step
/// (`finish_interrupted_update`): all of it is in place, or nothing.
void install_updates(const std::vector<tupdate_rec>& updates, Core& core);

}  // namespace lumora::maintenance
