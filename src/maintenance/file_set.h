#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

namespace lumora::maintenance {

/// Full paths with their contents.
using FileSet = std::vector<std::pair<QString, QByteArray>>;

/// Writes files that only make sense together. When one fails, those before it are put back and its error is thrown.
void write_all_or_none(const FileSet& files);

}  // namespace lumora::maintenance
