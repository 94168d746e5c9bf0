#pragma once

#include <QString>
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

bool update_available(const QString& update_list, double program_version);

/// The entries that are newer than the program, at most 101.
/// Throws when one is incomplete, names a file outside its folder, or would put in place any but a file of the kinds
/// that ship and that the program never writes (the program, its modules, pictures, sounds, skins, help, shipped
/// catalogues), so that no file the program writes, sets aside or saves for the user is ever replaced.
std::vector<tupdate_rec> select_updates(const QString& update_list, const Core& core);

/// Copies the downloaded files into place and stores their largest version; on a failure nothing changes.
void install_updates(const std::vector<tupdate_rec>& updates, Core& core);

}  // namespace lumora::maintenance
