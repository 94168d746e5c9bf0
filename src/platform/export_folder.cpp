#include "platform/export_folder.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <limits>

namespace lumora {
namespace {

// Paths stay in the bytes that the system gave, so that a name of the other program's that is no valid text is still
// found again.

bool is_own_folder(const QByteArray& path) {
    struct stat status {};
    return lstat(path.constData(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == geteuid();
}

QList<QByteArray> names_in(const QByteArray& folder) {
    QList<QByteArray> names;
    DIR* listing = opendir(folder.constData());
    if (!listing) return names;
    while (const dirent* entry = readdir(listing)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..") names << name;
    }
    closedir(listing);
    return names;
}

/// When what stands at `path`, or anything that it holds, was last changed, in seconds since 1970; links are not
/// followed. What cannot be looked at counts as changed now.
qint64 last_change(const QByteArray& path) {
    struct stat status {};
    if (lstat(path.constData(), &status) != 0) return std::numeric_limits<qint64>::max();
    qint64 latest = status.st_mtime;
    if (S_ISDIR(status.st_mode)) {
        for (const QByteArray& name : names_in(path)) latest = std::max(latest, last_change(path + '/' + name));
    }
    return latest;
}

/// Removes what stands at `path` as it stands: a folder with all it holds, a link without what it leads to.
void remove_entry(const QByteArray& path) {
    struct stat status {};
    if (lstat(path.constData(), &status) != 0) return;
    if (!S_ISDIR(status.st_mode)) {
        unlink(path.constData());
        return;
    }
    for (const QByteArray& name : names_in(path)) remove_entry(path + '/' + name);
    rmdir(path.constData());
}

}  // namespace

QString export_folder() {
    return QDir::temp().filePath(QString("Lumora-exports-%1").arg(geteuid()));
}

QString made_export_folder() {
    const QString folder = export_folder();
    const QByteArray path = QFile::encodeName(folder);
    if (mkdir(path.constData(), S_IRWXU) != 0 && errno != EEXIST) return {};
    // In a temporary folder that everybody may write, only its owner can replace an entry of that owner's.
    if (!is_own_folder(path) || chmod(path.constData(), S_IRWXU) != 0) return {};
    return folder;
}

void remove_exports_of_earlier_days() {
    const QByteArray folder = QFile::encodeName(export_folder());
    if (!is_own_folder(folder)) return;
    const qint64 today = QDate::currentDate().startOfDay().toSecsSinceEpoch();
    for (const QByteArray& name : names_in(folder)) {
        const QByteArray entry = folder + '/' + name;
        if (last_change(entry) < today) remove_entry(entry);
    }
}

}  // namespace lumora
