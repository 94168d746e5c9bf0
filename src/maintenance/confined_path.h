#pragma once

#include <QString>

namespace lumora::maintenance {

/// The path of `name` below `folder`, for names that come from outside. "\" separates folders as "/" does.
/// Throws when the name is empty or absolute, or has a ".." component.
QString confined_path(const QString& folder, const QString& name);

}  // namespace lumora::maintenance
