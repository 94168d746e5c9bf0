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
#include <optional>
#include <utility>
#include <vector>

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

/// A walk down through a folder and all it holds that keeps only the folder it is in open, so that no depth runs it out
/// of open files or of stack. Each folder on the way down is remembered by its device and inode, with the names in it
/// still to visit. The way back up goes through the ".." of the folder it is in, and only to the folder remembered
/// there: where that leads elsewhere, as when someone moved a folder on the way meanwhile, the walk ends.
class Walk {
public:
    /// A walk that starts at the open folder `folder`, which it does not close.
    explicit Walk(int folder) : outer_(folder) {}

    /// How many folders down from the one that it started at the walk is.
    qsizetype depth() const { return levels_.size(); }
    /// The folder that the walk is in.
    int folder() const { return levels_.empty() ? outer_ : current_.descriptor(); }

    /// The next name to visit in the folder that the walk is in; none once it has visited all.
    std::optional<QByteArray> next() {
        QList<QByteArray>& names = levels_.back().names;
        if (names.isEmpty()) return std::nullopt;
        return names.takeFirst();
    }

    /// Goes into the folder that stands at `name`, never through a link; false where there is no such folder or it
    /// cannot be opened.
    bool enter(const QByteArray& name) {
        OpenedFolder inside(folder(), name.constData());
        struct stat status {};
        if (!inside || fstat(inside.descriptor(), &status) != 0) return false;
        levels_.push_back({status.st_dev, status.st_ino, name, names_in(inside.descriptor())});
        current_ = std::move(inside);
        return true;
    }

    /// Goes back up from the folder that the walk is in, and gives its name there; none where the way up leads
    /// elsewhere than the walk came from, which ends the walk.
    std::optional<QByteArray> leave() {
        QByteArray name = std::move(levels_.back().name);
        levels_.pop_back();
        if (levels_.empty()) {
            current_ = {};
            return name;
        }
        OpenedFolder above(current_.descriptor(), "..");
        struct stat status {};
        if (!above || fstat(above.descriptor(), &status) != 0 || status.st_dev != levels_.back().device ||
            status.st_ino != levels_.back().inode) {
            levels_.clear();
            current_ = {};
            return std::nullopt;
        }
        current_ = std::move(above);
        return name;
    }

private:
    struct Level {
        dev_t device;
        ino_t inode;
        QByteArray name;          ///< in the folder above
        QList<QByteArray> names;  ///< still to visit
    };

    int outer_;
    OpenedFolder current_;
    std::vector<Level> levels_;
};

/// When what stands at `name` in `folder`, or anything that it holds, was last changed, in seconds since 1970; links
/// are not followed. What cannot be looked at counts as changed now.
qint64 last_change(int folder, const QByteArray& name) {
    constexpr qint64 now = std::numeric_limits<qint64>::max();
    struct stat status {};
    if (fstatat(folder, name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0) return now;
    qint64 latest = status.st_mtime;
    Walk walk(folder);
    if (S_ISDIR(status.st_mode) && !walk.enter(name)) return now;
    while (walk.depth() > 0) {
        if (const std::optional<QByteArray> held = walk.next()) {
            if (fstatat(walk.folder(), held->constData(), &status, AT_SYMLINK_NOFOLLOW) != 0) return now;
            latest = std::max<qint64>(latest, status.st_mtime);
            if (S_ISDIR(status.st_mode) && !walk.enter(*held)) return now;
        } else if (!walk.leave()) {
            return now;
        }
    }
    return latest;
}

/// Removes what stands at `name` in `folder` as it stands: a folder with all it holds, a link without what it leads
/// to. What cannot be removed stays, and so do the folders that hold it.
void remove_entry(int folder, const QByteArray& name) {
    struct stat status {};
    if (fstatat(folder, name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0) return;
    if (!S_ISDIR(status.st_mode)) {
        unlinkat(folder, name.constData(), 0);
        return;
    }
    Walk walk(folder);
    if (!walk.enter(name)) return;
    while (walk.depth() > 0) {
        if (const std::optional<QByteArray> held = walk.next()) {
            if (fstatat(walk.folder(), held->constData(), &status, AT_SYMLINK_NOFOLLOW) != 0) continue;
            if (!S_ISDIR(status.st_mode)) {
                unlinkat(walk.folder(), held->constData(), 0);
            } else {
                walk.enter(*held);
            }
        } else if (const std::optional<QByteArray> left = walk.leave()) {
            unlinkat(walk.folder(), left->constData(), AT_REMOVEDIR);
        }
    }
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
