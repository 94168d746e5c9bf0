#pragma once

#include <QString>

namespace lumora {

/// The function `name` of a shared library, given by its path without the platform's ending; null when the library
/// or the function is missing. The library stays loaded.
QFunctionPointer plugin_function(const QString& path, const char* name);

}  // namespace lumora
