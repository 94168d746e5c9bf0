#include "maintenance/shipped_files.h"

#include <QSet>

namespace lumora::maintenance {

const QStringList& shipped_folders() {
    static const QStringList folders = [] {
        QSet<QString> found;
        for (const char* file : shipped_files()) {
            QString name = file;
            for (qsizetype cut = name.lastIndexOf('/'); cut > 0; cut = name.lastIndexOf('/')) {
                name.truncate(cut);
                found << name;
            }
        }
        QStringList names = found.values();
        names.sort();
        return names;
    }();
    return folders;
}

}  // namespace lumora::maintenance
