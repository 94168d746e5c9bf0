#include "app/child_process.h"

#include <fcntl.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <csignal>
#include <map>
#include <optional>
#include <set>

#include "app/program_test.h"

namespace lumora::app {
namespace {

/// Kills a child that has not ended within a minute, so that one which hangs fails its test instead of stopping it.
class Watchdog {
public:
    explicit Watchdog(pid_t child) {
        watched = child;
        std::signal(SIGALRM, [](int) {
            if (watched > 0) kill(watched, SIGKILL);
        });
        alarm(60);
    }
    ~Watchdog() {
        alarm(0);
        watched = 0;
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

private:
    static inline volatile std::sig_atomic_t watched = 0;
};

/// What a system call that the child is about to make may change below one of `folders`.
std::optional<Change> change_of(pid_t child, const __ptrace_syscall_info& call, const QStringList& folders) {
    // Where the call names its file: the arguments that hold the folder it is relative to, or -1 for the working
    // folder, and its path; for a write, the argument that holds the file descriptor.
    struct Naming {
        int folder;
        int path;
    };
    static const std::map<std::uint64_t, Naming> namings{
        {SYS_openat, {0, 1}},     {SYS_renameat, {0, 1}}, {SYS_renameat2, {0, 1}}, {SYS_unlinkat, {0, 1}},
        {SYS_mkdirat, {0, 1}},    {SYS_linkat, {2, 3}},   {SYS_symlinkat, {1, 2}}, {SYS_write, {0, -1}},
        {SYS_pwrite64, {0, -1}},  {SYS_writev, {0, -1}},  {SYS_pwritev, {0, -1}},  {SYS_ftruncate, {0, -1}},
        {SYS_fallocate, {0, -1}},
#ifdef SYS_rename
        {SYS_open, {-1, 0}},      {SYS_rename, {-1, 0}},  {SYS_unlink, {-1, 0}},   {SYS_rmdir, {-1, 0}},
        {SYS_mkdir, {-1, 0}},     {SYS_link, {-1, 1}},    {SYS_symlink, {-1, 1}},
#endif
    };
    static const std::set<std::uint64_t> renames{
        SYS_renameat,
        SYS_renameat2,
#ifdef SYS_rename
        SYS_rename,
#endif
    };
    const auto& [number, arguments] = call.entry;
    const auto naming = namings.find(number);
    if (naming == namings.end()) return {};
    const auto [at, path_at] = naming->second;
    const auto opened = [&](qint64 descriptor) {
        return QFile::symLinkTarget(QString("/proc/%1/%2")
                                        .arg(child)
                                        .arg(descriptor == AT_FDCWD ? "cwd" : "fd/" + QString::number(descriptor)));
    };
    QString file;
    if (path_at < 0) {
        file = opened(qint64(arguments[at]));
    } else {
        std::optional<std::uint64_t> flags;  // of an opening
        if (number == SYS_openat) flags = arguments[2];
#ifdef SYS_open
        if (number == SYS_open) flags = arguments[1];
#endif
        if (flags && !(*flags & (O_WRONLY | O_RDWR | O_CREAT))) return {};
        QFile memory(QString("/proc/%1/mem").arg(child));
        if (!memory.open(QIODevice::ReadOnly) || !memory.seek(qint64(arguments[path_at]))) return {};
        const QByteArray named = memory.read(PATH_MAX);
        const QString base = opened(at < 0 ? AT_FDCWD : qint64(std::int32_t(arguments[at])));
        file = QDir::cleanPath(QDir(base).absoluteFilePath(QFile::decodeName(named.left(named.indexOf('\0')))));
    }
    if (std::ranges::none_of(folders, [&](const QString& folder) { return file.startsWith(folder); })) return {};
    return Change{file, renames.contains(number), renames.contains(number) && QFileInfo(file).isDir()};
}

/// Runs the work of a child, which must end there: what it throws fails the test, and goes no further.
void child_work(const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& error) {
        ADD_FAILURE() << "the work threw: " << error.what();
    }
}

}  // namespace

int status_of_child(const std::function<void()>& work) {
    const pid_t child = fork_alone();
    if (child == 0) {
        child_work(work);
        std::fflush(nullptr);  // so that what the child's checks said is not lost
        _exit(testing::Test::HasFailure() ? 2 : 0);
    }
    const Watchdog watchdog(child);
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

void in_child(const std::function<void()>& work) {
    EXPECT_EQ(status_of_child(work), 0) << "the work failed";
}

std::vector<Change> changes_in_child(const QStringList& folders, const std::function<void()>& prepare,
                                     const std::function<void()>& work,
                                     const std::function<AfterChange(const Change&, std::size_t)>& before,
                                     QStringList* synced) {
    const pid_t child = fork_alone();
    if (child == 0) {
        child_work(prepare);
        if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(3);
        raise(SIGSTOP);
        child_work(work);
        std::fflush(nullptr);
        _exit(testing::Test::HasFailure() ? 2 : 0);
    }
    const Watchdog watchdog(child);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFSTOPPED(status) || ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL)) {
        if (WIFSTOPPED(status)) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
        }
        ADD_FAILURE() << "the work cannot be traced";
        return {};
    }
    std::vector<Change> changes;
    for (int signal = 0;;) {
        ptrace(PTRACE_SYSCALL, child, nullptr, std::exchange(signal, 0));
        waitpid(child, &status, 0);
        if (WIFEXITED(status) || WIFSIGNALED(status)) {
            EXPECT_EQ(status, 0) << "the work failed";
            return changes;
        }
        if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
            signal = WSTOPSIG(status);  // the child's own, passed on
            continue;
        }
        __ptrace_syscall_info call{};
        ptrace(PTRACE_GET_SYSCALL_INFO, child, sizeof call, &call);
        if (call.op != PTRACE_SYSCALL_INFO_ENTRY) continue;
        if (synced && (call.entry.nr == SYS_fsync || call.entry.nr == SYS_fdatasync)) {
            *synced << QFile::symLinkTarget(QString("/proc/%1/fd/%2").arg(child).arg(call.entry.args[0]));
        }
        if (const auto change = change_of(child, call, folders)) {
            if (before(*change, changes.size()) == AfterChange::is_killed) {
                kill(child, SIGKILL);
                waitpid(child, &status, 0);
                return changes;
            }
            changes.push_back(*change);
        }
    }
}

}  // namespace lumora::app
