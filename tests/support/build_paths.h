#pragma once

#include <QString>

namespace lumora {

/// The build folder; what ships beside the program is in its "shipped".
QString build_dir();

/// The project's sources.
QString source_dir();

}  // namespace lumora
