#include "platform/run_lock.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QSysInfo>
#include <algorithm>
#include <cerrno>

#include "platform/files.h"

namespace lumora {
namespace {

QString this_host() {
    return QSysInfo::machineHostName();
}

QString this_user() {
    const passwd* user = getpwuid(geteuid());
    return user ? QString::fromLocal8Bit(user->pw_name) : QString::number(geteuid());
}

/// What the file holds: "host=", "process=", "user=" and "folder=" lines, in UTF-8. It is made again at every claim,
/// so a line that it does not know is passed over.
RunHolder holder_in(int descriptor) {
    QByteArray bytes(4096, '\0');
    const ssize_t read = pread(descriptor, bytes.data(), bytes.size(), 0);
    RunHolder holder;
    for (const QByteArray& line : bytes.first(std::max<ssize_t>(read, 0)).split('\n')) {
        const qsizetype equals = line.indexOf('=');
        if (equals < 0) continue;
        const QByteArray key = line.first(equals);
        const QString value = QString::fromUtf8(line.sliced(equals + 1));
        if (key == "host") holder.host = value;
        if (key == "process") holder.process = value.toLongLong();
        if (key == "user") holder.user = value;
        if (key == "folder") holder.program_folder = value;
    }
    return holder;
}

enum class Taken { yes, held, missing, unguarded };

/// Opens the lock file in `folder` and locks it. A file that this user may not write, such as another user's, is
/// locked through a descriptor that only reads it; nothing but a plain file is taken.
Taken lock_file(const QString& folder, bool make, int& descriptor, bool& writable) {
    const QByteArray path = QFile::encodeName(folder + '/' + run_lock_name);
    // Not blocking, so that a pipe at the name does not stop the start; not kept by the programs that the run starts.
    const int flags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | (make ? O_CREAT : 0);
    descriptor = open(path.constData(), O_RDWR | flags, 0644);
    writable = descriptor >= 0;
    if (descriptor < 0 && (errno == EACCES || errno == EPERM || errno == EROFS)) {
        descriptor = open(path.constData(), O_RDONLY | (flags & ~O_CREAT));
    }
    if (descriptor < 0) return errno == ENOENT && !make ? Taken::missing : Taken::unguarded;
    struct stat status {};
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(descriptor);
        return Taken::unguarded;
    }
    // Where the user's mask took the others' right to read it, their starts could not see that it is held.
    if (make && writable && status.st_uid == geteuid() && (status.st_mode & 0777) != 0644) fchmod(descriptor, 0644);
    int locked = 0;
    do {
        locked = flock(descriptor, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked == 0) return Taken::yes;
    const int cause = errno;
    if (cause != EWOULDBLOCK) close(descriptor);  // a file system that keeps no locks
    return cause == EWOULDBLOCK ? Taken::held : Taken::unguarded;
}

}  // namespace

bool RunHolder::on_this_host() const {
    return host == this_host();
}

bool RunHolder::is_this_users() const {
    return on_this_host() && user == this_user();
}

RunLock::RunLock(const QStringList& folders) {
    QStringList places;
    for (const QString& folder : folders) {
        const QString place = followed_path(folder);
        if (!place.isEmpty()) places << place;
    }
    // In one order for every start, so that of two starts that share folders, the first shared one decides.
    places.sort();
    places.removeDuplicates();
    for (const QString& place : places) {
        if (!take(place, false)) return;
    }
}

bool RunLock::take(const QString& folder, bool make) {
    int descriptor = -1;
    bool writable = false;
    switch (lock_file(folder, make, descriptor, writable)) {
        case Taken::yes: locks_.push_back({folder, descriptor, writable}); return true;
        case Taken::missing: missing_ << folder; return true;
        case Taken::unguarded: return true;
        case Taken::held: break;
    }
    held_ = Held{folder, holder_in(descriptor)};
    close(descriptor);
    for (const Lock& lock : std::exchange(locks_, {})) close(lock.descriptor);
    missing_.clear();
    return false;
}

RunLock::~RunLock() {
    for (const Lock& lock : locks_) {
        // Emptied at a close, so that the next start, on any computer, knows that this run ended.
        if (lock.writable && claimed_by_ == getpid()) std::ignore = ftruncate(lock.descriptor, 0);
        close(lock.descriptor);
    }
}

RunLock::RunLock(RunLock&& other) noexcept
    : locks_(std::exchange(other.locks_, {})),
      missing_(std::move(other.missing_)),
      held_(std::move(other.held_)),
      claimed_by_(other.claimed_by_) {}

std::optional<RunLock::Held> RunLock::left_by_another_host() const {
    for (const Lock& lock : locks_) {
        const RunHolder holder = holder_in(lock.descriptor);
        if (!holder.host.isEmpty() && !holder.on_this_host()) return Held{lock.folder, holder};
    }
    return std::nullopt;
}

bool RunLock::claim(const QString& program_folder) {
    for (const QString& folder : std::exchange(missing_, {})) {
        if (!take(folder, true)) return false;
    }
    const QByteArray text = "host=" + this_host().toUtf8() + "\nprocess=" + QByteArray::number(getpid()) +
                            "\nuser=" + this_user().toUtf8() + "\nfolder=" + followed_path(program_folder).toUtf8() +
                            '\n';
    for (const Lock& lock : locks_) {
        // Written in place, not through a file that takes its place: the lock binds this file. Only a name for the
        // user, so a write that fails costs nothing but that.
        if (!lock.writable || ftruncate(lock.descriptor, 0) != 0) continue;
        std::ignore = pwrite(lock.descriptor, text.constData(), text.size(), 0);
    }
    claimed_by_ = getpid();
    return true;
}

}  // namespace lumora
