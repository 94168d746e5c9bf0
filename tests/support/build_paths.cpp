#include "support/build_paths.h"

namespace lumora {

QString build_dir() {
    return LUMORA_BUILD_DIR;
}

QString source_dir() {
    return LUMORA_SOURCE_DIR;
}

}  // namespace lumora
