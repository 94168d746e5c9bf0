#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace lumora {

/// The file that holds the lock of a run in each folder that the run guards. It is no file of the user's, nor one that
/// an update or an archive may write.
inline constexpr const char* run_lock_name = "run.lumora-lock";

/// Who holds a run lock, as its file says; what the file does not say is empty.
struct RunHolder {
    QString host;
    qint64 process = 0;
    QString user;
    QString program_folder;  ///< the folder that it runs on

    bool on_this_host() const;
    /// Whether it is a run of this user's on this computer, whose windows this desktop may reach.
    bool is_this_users() const;
};

/// Keeps other runs off a few folders while it lives: it holds a lock on the file `run_lock_name` in each of them. The
/// system lets go of such a lock when its process ends, however it ends, so a run that was killed, or a machine that
/// was restarted, leaves none held. A lock binds the file and not the process: two in one process exclude each other
/// too. Programs that the run starts do not keep it.
class RunLock {
public:
    /// A lock that another run holds, and the folder of its file, where the links lead.
    struct Held {
        QString folder;
        RunHolder holder;
    };

    /// Takes the lock of each folder that holds a lock file, where its links lead (the same folder once); a file that
    /// this user may not write, such as another user's, is locked as it stands. Where another run holds one, it takes
    /// none. It changes nothing: `claim` makes the files that are missing.
    explicit RunLock(const QStringList& folders);
    ~RunLock();
    RunLock(RunLock&& other) noexcept;
    RunLock& operator=(RunLock&&) = delete;

    /// The lock that another run holds, where one does.
    const std::optional<Held>& held() const { return held_; }
    /// A lock that was free, but whose file names a run on another computer that did not close: a file system shared
    /// over the network may not carry locks between computers, so that run may still be going on.
    std::optional<Held> left_by_another_host() const;

    /// Makes the lock files that are missing and takes them, and writes this run into every file, so that another
    /// start can name it; they are emptied again when this ends. False, and nothing held, where another run took one
    /// meanwhile (`held`). A folder in which no lock can be taken is not guarded: one that is not there, where
    /// nothing can be saved, or on a file system that keeps no locks.
    bool claim(const QString& program_folder);

private:
    struct Lock {
        QString folder;
        int descriptor;
        bool writable;
    };

    /// Takes the lock in `folder`; false where another run holds it.
    bool take(const QString& folder, bool make);

    std::vector<Lock> locks_;
    QStringList missing_;
    std::optional<Held> held_;
    /// The process that claimed the files: a child forked since then holds the locks with it, but does not empty them.
    qint64 claimed_by_ = 0;
};

}  // namespace lumora
