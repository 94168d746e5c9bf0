#pragma once

#include <QString>

#include "maintenance/file_set.h"

// The workspace archive (*.sst): a folder's files in one file. After a header and an index of "name|size" lines, each
// file follows as a zlib stream.
namespace lumora::maintenance {

/// Packs every file below `folder` and returns how many, with those of the folders of the program's own in it that the
/// user moved elsewhere (`own`, as `FolderGroup` has them) under their names in it. Writes nothing when the folder does
/// not exist. Throws, and writes nothing, for a folder whose archive `sst_read` would refuse: too many files, too much
/// in them, or a name that does not land below the folder, as a link that leads out of it. So too for a name that holds
/// "\", which the index keeps as the separator of folders: it would come back as another file in another folder.
int sst_pack(const QString& folder, const QString& archive, const QStringList& own = {});

/// The archive's files with their paths below `folder`, read and checked whole; a name in one of the folders of the
/// program's own that were moved out of it (`own`) lands where that lies now. Throws for an archive that is wrong,
/// short, unsafe or far larger than any workspace.
FileSet sst_read(const QString& folder, const QString& archive, const QStringList& own = {});

}  // namespace lumora::maintenance
