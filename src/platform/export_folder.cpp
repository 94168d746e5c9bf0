#include "platform/export_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <limits>
#include <utility>

namespace lumora {
namespace {

// Paths stay in the bytes that the system gave, so that a name of the other program's that is no valid text is still
// found again. The folder is walked from the folders that it opened, each opened where it stands and never through a
// link: a name that someone else puts a link at while the walk goes on leads the walk nowhere outside.

/// A folder opened as it stands at `name` in the folder `at`; none where something else stands there, a link included.
class OpenedFolder {
public:
    OpenedFolder() = default;
    OpenedFolder(int at, const char* name)
        : descriptor_(openat(at, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)) {}
    OpenedFolder(OpenedFolder&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    OpenedFolder& operator=(OpenedFolder&& other) noexcept {
        std::swap(descriptor_, other.descriptor_);
        return *this;
    }
    ~OpenedFolder() {
        if (descriptor_ >= 0) close(descriptor_);
    }

    explicit operator bool() const { return descriptor_ >= 0; }
    int descriptor() const { return descriptor_; }

private:
    int descriptor_ = -1;
};

/// The export folder, opened where it is a folder of this user's, and made this user's alone first where others may
/// enter it; none else. The one way in for both the exports and the clean-up.
OpenedFolder own_export_folder() {
    const QByteArray path = QFile::encodeName(export_folder());
    OpenedFolder folder(AT_FDCWD, path.constData());
    if (!folder && errno == EACCES) {
        // One that this user may not read, after a chmod by hand, gets its rights back where it is no link; what is
        // then opened is judged as any other.
        fchmodat(AT_FDCWD, path.constData(), S_IRWXU, AT_SYMLINK_NOFOLLOW);
        folder = OpenedFolder(AT_FDCWD, path.constData());
    }
    struct stat status {};
    const auto owned = [&] {
        return folder && fstat(folder.descriptor(), &status) == 0 && S_ISDIR(status.st_mode) &&
               status.st_uid == geteuid();
    };
    const auto alone = [&] { return (status.st_mode & 07777) == S_IRWXU; };
    if (!owned()) return {};
    if (!alone() && (fchmod(folder.descriptor(), S_IRWXU) != 0 || !owned() || !alone())) return {};
    return folder;
}

QList<QByteArray> names_in(int folder) {
    QList<QByteArray> names;
    // A listing of its own, so that it reads the folder from its start.
    const int listed = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* listing = listed >= 0 ? fdopendir(listed) : nullptr;
    if (!listing) {
        if (listed >= 0) close(listed);
        return names;
    }
    while (const dirent* entry = readdir(listing)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..") names << name;
    }
    closedir(listing);
    return names;
}

/// When what stands at `name` in `folder`, or anything that it holds, was last changed, in seconds since 1970; links
/// are not followed. What cannot be looked at counts as changed now.
qint64 last_change(int folder, const QByteArray& name) {
    constexpr qint64 now = std::numeric_limits<qint64>::max();
    struct stat status {};
    if (fstatat(folder, name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0) return now;
    if (!S_ISDIR(status.st_mode)) return status.st_mtime;
    const OpenedFolder inside(folder, name.constData());
    if (!inside || fstat(inside.descriptor(), &status) != 0) return now;
    qint64 latest = status.st_mtime;
    for (const QByteArray& held : names_in(inside.descriptor())) {
        latest = std::max(latest, last_change(inside.descriptor(), held));
    }
    return latest;
}

/// Removes what stands at `name` in `folder` as it stands: a folder with all it holds, a link without what it leads
/// to.
void remove_entry(int folder, const QByteArray& name) {
    struct stat status {};
    if (fstatat(folder, name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0) return;
    if (!S_ISDIR(status.st_mode)) {
        unlinkat(folder, name.constData(), 0);
        return;
    }
    {
        const OpenedFolder inside(folder, name.constData());
        if (!inside) return;
        for (const QByteArray& held : names_in(inside.descriptor())) remove_entry(inside.descriptor(), held);
    }
    unlinkat(folder, name.constData(), AT_REMOVEDIR);
}

}  // namespace

QString export_folder() {
    return QDir::temp().filePath(QString("Lumora-exports-%1").arg(geteuid()));
}

QString made_export_folder() {
    const QString folder = export_folder();
    if (mkdir(QFile::encodeName(folder).constData(), S_IRWXU) != 0 && errno != EEXIST) return {};
    // In a temporary folder that everybody may write, only its owner can replace an entry of that owner's.
    return own_export_folder() ? folder : QString();
}

void remove_exports_of_earlier_days() {
    const OpenedFolder folder = own_export_folder();
    if (!folder) return;
    const qint64 today = QDate::currentDate().startOfDay().toSecsSinceEpoch();
    for (const QByteArray& name : names_in(folder.descriptor())) {
        if (last_change(folder.descriptor(), name) < today) remove_entry(folder.descriptor(), name);
    }
}

}  // namespace lumora
