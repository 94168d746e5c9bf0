#pragma once

#include <QString>

// The workspace archive (*.sst): a folder's files in one file. After a header and an index of "name|size" lines, each
// file follows as a zlib stream.
namespace lumora::maintenance {

/// Packs every file below `folder` and returns how many. Writes nothing when the folder does not exist.
int sst_pack(const QString& folder, const QString& archive);

/// Writes the archive's files below `folder`, leaving its other files alone, and returns how many.
/// A wrong, short or unsafe archive throws before anything is written.
int sst_unpack(const QString& folder, const QString& archive);

}  // namespace lumora::maintenance
