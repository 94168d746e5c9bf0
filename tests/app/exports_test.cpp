#include <fcntl.h>
#include <pthread.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QScopeGuard>

#include "app/mounts.h"
#include "app/program_test.h"
#include "platform/export_folder.h"
#include "platform/files.h"

namespace lumora::app {
namespace {

using namespace testing;

/// Moments that a start takes for an earlier day and for today whatever the clock shows while the test runs, midnight
/// and a change of daylight saving time included: three days ago, and an hour from now.
timespec on_an_earlier_day() {
    return {QDateTime::currentSecsSinceEpoch() - 3 * 24 * 60 * 60, 0};
}
timespec later_today() {
    return {QDateTime::currentSecsSinceEpoch() + 60 * 60, 0};
}

/// Makes what stands at `path` look as if it was last changed `when`; a link itself, not what it leads to.
void change_at(const QString& path, timespec when) {
    const timespec times[] = {when, when};
    ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW), 0)
        << path.toStdString();
}

void change_on_an_earlier_day(const QString& path) {
    change_at(path, on_an_earlier_day());
}

/// The program with a temporary folder of the test's own, in which nothing else is exported.
class Exports : public ProgramTest {
protected:
    Exports() {
        qputenv("TMPDIR", temporary_.path().toUtf8());
        install(SampleGame::five_of_eleven, {{1, 2, 3, 4, 5}, {2, 5, 7, 9, 11}});
    }
    ~Exports() override { qputenv("TMPDIR", temporary_before_); }

    QString temporary_folder() const { return temporary_.path(); }
    QString temporary(const QString& name) const { return temporary_.filePath(name); }

    /// Exports the kill workbench's grid by its button; returns the file that was handed to the desktop.
    QString export_grid() {
        click(window(), "n_tdsh");
        click(find<QWidget>(window(), "f_tdsh"), "b_hmsh_dcshsj");
        const QList<QUrl> opened = user.take_opened();
        return opened.size() == 1 ? opened[0].toLocalFile() : QString();
    }

private:
    const QByteArray temporary_before_ = qgetenv("TMPDIR");
    const QTemporaryDir temporary_;
};

QString folder_of(const QString& file) {
    return QFileInfo(file).path();
}

QStringList entries_in(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

/// The files below `folder` with their contents; links are not followed.
QMap<QString, QByteArray> files_below(const QString& folder) {
    QMap<QString, QByteArray> files;
    for (QDirIterator file(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); file.hasNext();) {
        const QString path = file.next();
        files[path] = read_bytes(path);
    }
    return files;
}

/// Does `work` in a child process in which what `folder` holds cannot be removed, not even by the super-user: there
/// the folder is a read-only mount of itself, which ends with the child. False where this machine allows no mounting.
bool in_child_that_cannot_remove_from(const QString& folder, const std::function<void()>& work) {
    constexpr int no_mounting = 3;
    const pid_t child = fork_alone();
    if (child == 0) {
        const QByteArray path = QFile::encodeName(folder);
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount(path.constData(), path.constData(), nullptr, MS_BIND, nullptr) != 0 ||
            mount(nullptr, path.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
            _exit(no_mounting);
        }
        work();
        _exit(testing::Test::HasFailure() ? 2 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == no_mounting) return false;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child failed, with status " << status;
    return true;
}

bool removes_a_name(quint64 call) {
    for (const long removal : {
#ifdef SYS_unlink
             long(SYS_unlink),
#endif
#ifdef SYS_rmdir
             long(SYS_rmdir),
#endif
             long(SYS_unlinkat)}) {
        if (call == quint64(removal)) return true;
    }
    return false;
}

/// Does `work` in a child process, stopped as it enters its first system call that removes a name, before the system
/// has read the names that the call gives: there `meanwhile` runs, as another process could at that very moment. False
/// where this machine allows no tracing.
bool in_child_held_at_its_first_removal(const std::function<void()>& work, const std::function<void()>& meanwhile) {
    constexpr int no_tracing = 3;
    const pid_t child = fork_alone();
    if (child == 0) {
        if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(no_tracing);
        raise(SIGSTOP);
        work();
        _exit(testing::Test::HasFailure() ? 2 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status)) {
        EXPECT_EQ(WEXITSTATUS(status), no_tracing);
        return false;
    }
    EXPECT_EQ(ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL), 0);
    bool held = false;
    for (int signal = 0;;) {
        ptrace(PTRACE_SYSCALL, child, nullptr, signal);
        waitpid(child, &status, 0);
        if (!WIFSTOPPED(status)) break;
        signal = WSTOPSIG(status) == (SIGTRAP | 0x80) ? 0 : WSTOPSIG(status);
        __ptrace_syscall_info call{};
        if (signal == 0 && !held && ptrace(PTRACE_GET_SYSCALL_INFO, child, sizeof call, &call) > 0 &&
            call.op == PTRACE_SYSCALL_INFO_ENTRY && removes_a_name(call.entry.nr)) {
            meanwhile();
            held = true;
        }
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child failed, with status " << status;
    EXPECT_TRUE(held) << "the child removed nothing";
    return true;
}

mode_t permissions_of(const QString& path) {
    struct stat status {};
    EXPECT_EQ(lstat(QFile::encodeName(path).constData(), &status), 0) << path.toStdString();
    return status.st_mode & 07777;
}

/// Makes a chain of `depth` folders "d" at `top`, the last holding an export, and `aside_at` levels down a folder
/// "kept" holding another beside the chain; all as if last changed on an earlier day. Paths down there are far longer
/// than the system takes, so each folder is made from the one above it, opened.
void make_deep_tree(const QString& top, int depth, int aside_at = -1) {
    const timespec times[] = {on_an_earlier_day(), on_an_earlier_day()};
    const auto write_export = [&](int folder) {
        const int file = openat(folder, "导出数据.xlsx", O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        ASSERT_GE(file, 0);
        EXPECT_EQ(write(file, "exported", 8), 8);
        EXPECT_EQ(futimens(file, times), 0);
        close(file);
    };
    ASSERT_TRUE(QDir().mkpath(top));
    int folder = open(QFile::encodeName(top).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(folder, 0);
    for (int level = 0; level < depth; ++level) {
        if (level == aside_at) {
            ASSERT_EQ(mkdirat(folder, "kept", S_IRWXU), 0);
            const int kept = openat(folder, "kept", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            ASSERT_GE(kept, 0);
            write_export(kept);
            EXPECT_EQ(futimens(kept, times), 0);
            close(kept);
        }
        ASSERT_EQ(mkdirat(folder, "d", S_IRWXU), 0) << "at level " << level;
        const int below = openat(folder, "d", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ASSERT_GE(below, 0) << "at level " << level;
        EXPECT_EQ(futimens(folder, times), 0);
        close(std::exchange(folder, below));
    }
    write_export(folder);
    EXPECT_EQ(futimens(folder, times), 0);
    close(folder);
}

/// Does `work` on a thread with a stack of 1 MB, which some systems give a program's threads, and with as many open
/// files as this system allows one process, so that a walk that keeps every level open meets the stack's end first.
void on_small_stack(const std::function<void()>& work) {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) == 0) {
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
    }
    pthread_attr_t small{};
    pthread_attr_init(&small);
    ASSERT_EQ(pthread_attr_setstacksize(&small, 1 << 20), 0);
    pthread_t thread{};
    const auto run = [](void* work) -> void* {
        (*static_cast<const std::function<void()>*>(work))();
        return nullptr;
    };
    ASSERT_EQ(pthread_create(&thread, &small, run, const_cast<std::function<void()>*>(&work)), 0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&small);
}

/// Does `work` in a child process, which a crash ends without ending the test.
void in_child(const std::function<void()>& work) {
    const pid_t child = fork_alone();
    if (child == 0) {
        work();
        _exit(testing::Test::HasFailure() ? 2 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child failed, with status " << status;
}

/// Removes `folder` with all it holds, at any depth, at the end of the scope, whatever the test met.
auto removed_at_end(const QString& folder) {
    return qScopeGuard([folder] { EXPECT_EQ(QProcess::execute("rm", {"-rf", "--", folder}), 0); });
}

TEST_F(Exports, LieInTheProgramsOwnFolderUntilAStartOnALaterDay) {
    launch();
    const QStringList exported{export_grid(), export_grid()};
    for (const QString& file : exported) {
        EXPECT_EQ(QFileInfo(file).fileName(), "导出数据.xlsx");
        EXPECT_EQ(folder_of(folder_of(file)), export_folder()) << file.toStdString();
    }
    EXPECT_NE(folder_of(exported[0]), folder_of(exported[1])) << "the first may still be open in the other program";
    EXPECT_EQ(entries_in(temporary_folder()), QStringList{QFileInfo(export_folder()).fileName()});

    for (const QString& file : exported) {
        change_at(file, later_today());
        change_at(folder_of(file), later_today());
    }
    relaunch();
    for (const QString& file : exported) EXPECT_TRUE(QFile::exists(file)) << "exported today: " << file.toStdString();

    for (const QString& file : exported) {
        change_on_an_earlier_day(file);
        change_on_an_earlier_day(folder_of(file));
    }
    relaunch();
    for (const QString& file : exported) EXPECT_FALSE(entry_exists(folder_of(file))) << file.toStdString();
}

TEST_F(Exports, AStartRemovesWhatTheirFolderHeldOnAnEarlierDayAndNothingElse) {
    const QString exports = made_export_folder();
    ASSERT_FALSE(exports.isEmpty());
    for (const QString& file :
         QStringList{"outside/kept.txt", "outside/folder/kept.txt", "Lumora-x1Yz9Q/导出数据.xlsx"}) {
        write_bytes(temporary(file), "not the program's");
    }
    const QString lock = ".~lock.导出数据.xlsx#";  // what the other program keeps beside a file that it holds open
    for (const QString& file :
         QStringList{"yesterday.xlsx", "yesterday/导出数据.xlsx", "yesterday/" + lock, "today/导出数据.xlsx"}) {
        write_bytes(exports + '/' + file, "exported");
    }
    ASSERT_TRUE(QDir().mkpath(exports + "/yesterday's links"));
    const std::pair<QString, QString> links[] = {
        {"linked folder", "outside/folder"},
        {"yesterday's links/file", "outside/kept.txt"},
        {"yesterday's links/folder", "outside/folder"},
        {"yesterday's links/nowhere", "nowhere"},
    };
    for (const auto& [link, target] : links) ASSERT_TRUE(QFile::link(temporary(target), exports + '/' + link));
    for (QDirIterator entry(temporary_folder(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                            QDirIterator::Subdirectories);
         entry.hasNext();) {
        change_on_an_earlier_day(entry.next());
    }
    write_bytes(exports + "/today/" + lock, "open today");
    change_at(exports + "/today/" + lock, later_today());
    change_on_an_earlier_day(exports + "/today");  // as when the other program rewrites its file in place
    ASSERT_TRUE(QFile::link(temporary("outside"), exports + "/linked today"));
    change_at(exports + "/linked today", later_today());
    const QMap<QString, QByteArray> elsewhere = files_below(temporary("outside"));
    const QMap<QString, QByteArray> earlier_version = files_below(temporary("Lumora-x1Yz9Q"));

    launch();
    EXPECT_THAT(entries_in(exports), ElementsAre("linked today", "today"));
    EXPECT_THAT(entries_in(exports + "/today"), UnorderedElementsAre(lock, "导出数据.xlsx"));
    EXPECT_EQ(files_below(temporary("outside")), elsewhere);
    EXPECT_EQ(elsewhere.size(), 2);
    EXPECT_EQ(files_below(temporary("Lumora-x1Yz9Q")), earlier_version) << "not in the program's own folder";
}

// Where others may write their folder, as after a chmod by hand, another user of the machine could put anything there
// at any moment; a start makes it this user's alone before it removes anything from it.
TEST_F(Exports, AStartMakesTheirFolderThisUsersAloneBeforeItCleansIt) {
    const QString exports = made_export_folder();
    write_bytes(exports + "/yesterday/导出数据.xlsx", "exported");
    change_on_an_earlier_day(exports + "/yesterday/导出数据.xlsx");
    change_on_an_earlier_day(exports + "/yesterday");
    ASSERT_EQ(chmod(QFile::encodeName(exports).constData(), 0777), 0);

    launch();
    EXPECT_EQ(permissions_of(exports), S_IRWXU);
    EXPECT_THAT(entries_in(exports), IsEmpty());
    const QString file = export_grid();
    EXPECT_EQ(folder_of(folder_of(file)), exports);
}

// An old entry that someone puts a link in place of while the start removes it leads the removal nowhere: here the
// real folder is moved away and a link to a folder outside put at its name just as the start is about to remove the
// first file that it found inside, after the start looked at all of it. This is one moment of many in which such a
// swap could come, the one at which a walk by names would reach through the link to the file of the same name
// outside; every removal of the walk is made in the folder that it opened, never through a name that leads elsewhere.
TEST_F(Exports, AnEntrySwappedForALinkWhileAStartRemovesItLeadsNowhereOutsideTheirFolder) {
    const QString exports = made_export_folder(), outside = temporary("outside"), moved = temporary("moved");
    for (const QString& folder : {exports + "/yesterday", outside}) {
        write_bytes(folder + "/导出数据.xlsx", "exported");
        change_on_an_earlier_day(folder + "/导出数据.xlsx");
        change_on_an_earlier_day(folder);
    }
    ASSERT_EQ(chmod(QFile::encodeName(exports).constData(), 0777), 0);
    const QMap<QString, QByteArray> elsewhere = files_below(outside);

    const bool tried = in_child_held_at_its_first_removal(remove_exports_of_earlier_days, [&] {
        ASSERT_TRUE(QDir().rename(exports + "/yesterday", moved));
        ASSERT_TRUE(QFile::link(outside, exports + "/yesterday"));
    });
    if (!tried) GTEST_SKIP() << "tracing is not allowed here, so no moment of the removal can be chosen";
    EXPECT_EQ(files_below(outside), elsewhere);
    EXPECT_TRUE(QFileInfo(exports + "/yesterday").isSymLink());
    EXPECT_THAT(entries_in(moved), IsEmpty()) << "what the start looked at is what it removed";
}

// The walk goes back up from a folder through its "..", which leads elsewhere once someone has moved the folder: here
// the one that the start is in, "a" or "b", is moved into a folder outside that holds a folder of the other name, just
// as the start is about to remove the first file that it found inside. The walk goes no further than back to where it
// came from.
TEST_F(Exports, AFolderMovedAwayWhileAStartRemovesItLeadsNowhereOutsideTheirFolder) {
    const QString exports = made_export_folder(), outside = temporary("outside");
    for (const QString& file : {exports + "/yesterday/a/导出数据.xlsx", exports + "/yesterday/b/导出数据.xlsx",
                                outside + "/after a/b/导出数据.xlsx", outside + "/after b/a/导出数据.xlsx"}) {
        write_bytes(file, "exported");
    }
    for (QDirIterator entry(temporary_folder(), QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
         entry.hasNext();) {
        change_on_an_earlier_day(entry.next());
    }
    const QMap<QString, QByteArray> elsewhere = files_below(outside);

    const bool tried = in_child_held_at_its_first_removal(remove_exports_of_earlier_days, [&] {
        for (const QString name : {"a", "b"}) {
            ASSERT_TRUE(QDir().rename(exports + "/yesterday/" + name, outside + "/after " + name + '/' + name));
        }
    });
    if (!tried) GTEST_SKIP() << "tracing is not allowed here, so no moment of the removal can be chosen";
    const QMap<QString, QByteArray> after = files_below(outside);
    for (const auto& [file, bytes] : elsewhere.asKeyValueRange())
        EXPECT_EQ(after.value(file), bytes) << file.toStdString();
}

TEST_F(Exports, WhatAStartCannotRemoveIsLeftForALaterOneWithoutAWord) {
    const QString exports = made_export_folder();
    for (const QString& name : QStringList{"kept", "removed"}) {
        write_bytes(exports + '/' + name + "/导出数据.xlsx", "exported");
        change_on_an_earlier_day(exports + '/' + name + "/导出数据.xlsx");
        change_on_an_earlier_day(exports + '/' + name);
    }
    const bool tried = in_child_that_cannot_remove_from(exports + "/kept", [&] {
        launch();
        relaunch();
        EXPECT_EQ(user.take_messages(), QStringList());
    });
    if (!tried) GTEST_SKIP() << "mounting is not allowed here, so nothing can be kept from being removed";
    EXPECT_THAT(entries_in(exports), ElementsAre("kept"));
    EXPECT_TRUE(QFile::exists(exports + "/kept/导出数据.xlsx"));
}

// A tree that someone left in the folder, deeper than any walk that keeps a level of it on the stack and open can
// take: it stays until a start removes it, so a start that it ended would end every start after it.
TEST_F(Exports, AStartRemovesAnOldTreeOfAnyDepth) {
    const QString exports = made_export_folder();
    const auto remove_deep = removed_at_end(exports + "/deep");
    make_deep_tree(exports + "/deep", 16000);

    in_child([] { on_small_stack(remove_exports_of_earlier_days); });
    EXPECT_THAT(entries_in(exports), IsEmpty());
}

TEST_F(Exports, WhatAStartCannotRemoveFromADeepTreeStaysWithTheFoldersAboveIt) {
    const QString exports = made_export_folder();
    const auto remove_deep = removed_at_end(exports + "/deep");
    constexpr int kept_at = 1000;
    make_deep_tree(exports + "/deep", 16000, kept_at);
    const QString level = exports + "/deep" + QString("/d").repeated(kept_at);

    const auto remove = [] { on_small_stack(remove_exports_of_earlier_days); };
    if (geteuid() == 0) {
        with_mounts([&] { return mount_read_only(level + "/kept"); }, remove);
        if (IsSkipped()) return;
    } else {
        const QByteArray kept = QFile::encodeName(level + "/kept");
        ASSERT_EQ(chmod(kept.constData(), S_IRUSR | S_IXUSR), 0);
        const auto writable_again = qScopeGuard([&] { chmod(kept.constData(), S_IRWXU); });
        in_child(remove);
    }
    EXPECT_THAT(entries_in(level), ElementsAre("kept")) << "what lay below it is removed";
    EXPECT_THAT(entries_in(level + "/kept"), ElementsAre("导出数据.xlsx"));
    EXPECT_THAT(entries_in(exports + "/deep" + QString("/d").repeated(kept_at / 2)), ElementsAre("d"));
}

TEST_F(Exports, AnythingElseAtTheNameOfTheirFolderIsLeftAsItStands) {
    const QString elsewhere = temporary("elsewhere");
    write_bytes(elsewhere + "/导出数据.xlsx", "not the program's");
    change_on_an_earlier_day(elsewhere + "/导出数据.xlsx");
    change_on_an_earlier_day(elsewhere);
    const struct {
        const char* what;
        std::function<bool()> make;
        QString holding;
    } cases[] = {
        {"a link", [&] { return QFile::link(elsewhere, export_folder()); }, elsewhere},
        {"a file",
         [&] {
             write_bytes(export_folder(), "a file");
             return true;
         },
         {}},
        {"another user's folder",
         [&] {
             return QFile::rename(elsewhere, export_folder()) &&
                    chown(QFile::encodeName(export_folder()), 4242, 4242) == 0;
         },
         export_folder()},
    };
    for (const auto& [what, make, holding] : cases) {
        SCOPED_TRACE(what);
        if (!make()) {
            EXPECT_NE(geteuid(), 0) << "only the super-user can give a folder to someone else";
            continue;
        }
        const QFileInfo before(export_folder());
        launch();
        const QString file = export_grid();
        EXPECT_TRUE(QFile::exists(file));
        EXPECT_FALSE(file.startsWith(export_folder() + '/') || file.startsWith(elsewhere + '/')) << file.toStdString();
        EXPECT_EQ(QFileInfo(export_folder()).isSymLink(), before.isSymLink());
        EXPECT_EQ(QFileInfo(export_folder()).isFile(), before.isFile());
        if (!holding.isEmpty()) {
            EXPECT_THAT(entries_in(holding), ElementsAre("导出数据.xlsx"));
        }
        quit();
        if (before.isSymLink() || before.isFile()) {
            ASSERT_TRUE(QFile::remove(export_folder()));
        }
    }
}

}  // namespace
}  // namespace lumora::app
