#include "platform/plugin.h"

#include <QLibrary>

namespace lumora {

QFunctionPointer plugin_function(const QString& path, const char* name) {
    return QLibrary::resolve(path + ".so", name);
}

}  // namespace lumora
