#include <fcntl.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDirIterator>
#include <csignal>
#include <filesystem>
#include <map>
#include <optional>
#include <set>

#include "app/mounts.h"
#include "app/program_test.h"
#include "maintenance/archive.h"
#include "maintenance/shipped_files.h"
#include "maintenance/update.h"
#include "platform/files.h"

namespace lumora::app {
namespace {

using Files = QMap<QString, QByteArray>;

class InterruptedSave : public ProgramTest {
protected:
    InterruptedSave() { install(SampleGame::happy_ten, 40); }

    Files files() {
        Files found;
        for (QDirIterator file(path(""), QDir::Files, QDirIterator::Subdirectories); file.hasNext();) {
            const QString name = file.next();
            found[name] = read_bytes(name);
        }
        return found;
    }

    // Qt scales large pictures in its thread pool, and a child forked while that pool has threads waits for them for
    // ever (`fork_alone`). So where a test forks more than once, only its children start the program.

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

    private:
        static inline volatile std::sig_atomic_t watched = 0;
    };

    /// Does `work` in a child process and returns how the child ended.
    static int status_of_child(const std::function<void()>& work) {
        const pid_t child = fork_alone();
        if (child == 0) {
            work();
            std::fflush(nullptr);  // so that what the child's checks said is not lost
            _exit(testing::Test::HasFailure() ? 2 : 0);
        }
        const Watchdog watchdog(child);
        int status = 0;
        waitpid(child, &status, 0);
        return status;
    }

    static void in_child(const std::function<void()>& work) {
        EXPECT_EQ(status_of_child(work), 0) << "the work failed";
    }

    /// Does `work` in a process that is killed in the middle of writing the first file longer than `size`.
    /// False when there was no such file.
    static bool is_killed_in(const std::function<void()>& work, rlim_t size) {
        const int status = status_of_child([&] {
            std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
            const rlimit limit{size, size};
            setrlimit(RLIMIT_FSIZE, &limit);
            work();
        });
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

    /// A change to the program folder that a system call was about to make.
    struct Change {
        QString file;
        bool renames_folder;
    };

    /// Does `prepare` and then `work` in a process, which is killed just before the change number `kill_at` of the
    /// work. Returns the changes made until then.
    std::vector<Change> changes_in_child(const std::function<void()>& prepare, const std::function<void()>& work,
                                         std::size_t kill_at = SIZE_MAX) {
        const pid_t child = fork_alone();
        if (child == 0) {
            prepare();
            if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(3);
            raise(SIGSTOP);
            work();
            _exit(testing::Test::HasFailure() ? 2 : 0);
        }
        const Watchdog watchdog(child);
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFSTOPPED(status) ||
            ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL)) {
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
            if (const auto change = change_of(child, call)) {
                if (changes.size() == kill_at) {
                    kill(child, SIGKILL);
                    waitpid(child, &status, 0);
                    return changes;
                }
                changes.push_back(*change);
            }
        }
    }

    /// What a system call that the child is about to make may change in the program folder.
    std::optional<Change> change_of(pid_t child, const __ptrace_syscall_info& call) const {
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
        const auto [folder, path_at] = naming->second;
        const auto opened = [&](qint64 descriptor) {
            return QFile::symLinkTarget(QString("/proc/%1/%2")
                                            .arg(child)
                                            .arg(descriptor == AT_FDCWD ? "cwd" : "fd/" + QString::number(descriptor)));
        };
        QString file;
        if (path_at < 0) {
            file = opened(qint64(arguments[folder]));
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
            const QString base = opened(folder < 0 ? AT_FDCWD : qint64(std::int32_t(arguments[folder])));
            file = QDir::cleanPath(QDir(base).absoluteFilePath(QFile::decodeName(named.left(named.indexOf('\0')))));
        }
        const auto watched = [&](const QString& folder) { return file.startsWith(folder); };
        if (!watched(path("")) && std::ranges::none_of(also_watched, watched)) return {};
        return Change{file, renames.contains(number) && QFileInfo(file).isDir()};
    }

    /// Folders outside the program folder, each ending in "/", whose changes count too: where the user moved a folder
    /// of the program's.
    QStringList also_watched;
};

TEST_F(InterruptedSave, AKillLeavesEveryFileOldOrNew) {
    Workspace workspace(folder);
    ASSERT_TRUE(workspace.save_all());
    maintenance::sst_pack(path("save"), path("all.sst"));
    const Files before = files();

    workspace.core.draw_store.remove(1);
    workspace.core.datainfo.i_alarm_delay = 1;
    workspace.indicators.add_user_indicator(0, {"z_hz", "新"});
    workspace.alarms.alarm_conditions = {{"甲", "1=1"}};
    workspace.alarms.compute_alarms();
    workspace.combine.options.not_history = true;
    const std::function<void()> saves[] = {
        [&] { workspace.save_all(); },
        [&] { workspace.save_user_files(); },
        [&] { workspace.save_playway_files(); },
        [&] { workspace.combine.save(); },
        [&] { maintenance::sst_pack(path("save"), path("all.sst")); },
    };
    for (const auto& save : saves) {
        for (auto file = before.begin(); file != before.end(); ++file) {
            if (read_bytes(file.key()) != *file) write_bytes(file.key(), *file);
        }
        std::vector<Files> outcomes;
        for (rlim_t size = 10; is_killed_in(save, size); size *= 3) outcomes.push_back(files());
        const Files after = files();
        ASSERT_FALSE(outcomes.empty());
        for (const Files& outcome : outcomes) {
            for (const QString& name : before.keys()) {
                EXPECT_TRUE(outcome[name] == before[name] || outcome[name] == after[name]) << qPrintable(name);
            }
        }
    }
}

/// Every entry below the folders, as it stands: the bytes of a file, else what it is, a link by where it leads.
Files entries(const QStringList& folders) {
    Files found;
    for (const QString& top : folders) {
        const auto all = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
        for (QDirIterator entry(top, all, QDirIterator::Subdirectories); entry.hasNext();) {
            const QFileInfo info(entry.next());
            found[info.filePath()] = info.isSymLink() ? "a link to " + info.symLinkTarget().toUtf8()
                                     : info.isDir()   ? "a folder"
                                                      : read_bytes(info.filePath());
        }
    }
    return found;
}

/// Moves a folder, also to another disk.
void move_folder(const QString& from, const QString& to) {
    namespace fs = std::filesystem;
    QDir().mkpath(to);
    fs::copy(QFile::encodeName(from).toStdString(), QFile::encodeName(to).toStdString(),
             fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    fs::remove_all(QFile::encodeName(from).toStdString());
}

/// Makes `folder` hold what `copy` holds, and nothing else.
void restore(const QString& folder, const QString& copy) {
    namespace fs = std::filesystem;
    for (const fs::directory_entry& entry : fs::directory_iterator(QFile::encodeName(folder).toStdString())) {
        fs::remove_all(entry.path());
    }
    fs::copy(QFile::encodeName(copy).toStdString(), QFile::encodeName(folder).toStdString(),
             fs::copy_options::recursive | fs::copy_options::copy_symlinks);
}

// A load of a workspace archive killed at any moment: the next start leaves save/ all as before or all from the
// archive. So it is with the kill workbench's scheme folder moved out of save/, elsewhere or to a disk of its own, and
// linked back, which the load replaces where it lies, with save/ as one.
TEST_F(InterruptedSave, AKillWhileAWorkspaceLoadsLeavesItAllOldOrAllNew) {
    const QTemporaryDir elsewhere;
    const QString archive = elsewhere.filePath("other.sst"), pristine = elsewhere.filePath("pristine");
    in_child([&] {
        launch();
        quit();
    });
    write_bytes(path("save/notes.txt"), "the user's, and not in the archive");

    const auto kills_during_the_load = [&](const QString& tdsh) {
        const bool moved = tdsh != path("save/tdsh");
        const QString beside = QFileInfo(tdsh).path();
        if (moved) {
            move_folder(path("save/tdsh"), tdsh);
            ASSERT_TRUE(QFile::link(tdsh, path("save/tdsh")));
            also_watched = {beside + '/'};
        }
        const QStringList folders = moved ? QStringList{path(""), beside} : QStringList{path("")};
        for (const QString& copy : folders) QDir().mkpath(pristine + QString::number(folders.indexOf(copy)));
        const auto put_back = [&](bool copied) {
            for (qsizetype copy = 0; copy < folders.size(); ++copy) {
                const QString kept = pristine + QString::number(copy);
                copied ? restore(folders[copy], kept) : restore(kept, folders[copy]);
            }
        };
        put_back(false);
        const Files before = entries(folders);

        // The archive holds other settings, indicators and alarms, and a file that is new here.
        in_child([&] {
            launch();
            core().type_settings().b_permstyle = 1;
            core().datainfo.i_alarm_delay = 1;
            program->workspace().indicators.add_user_indicator(0, {"z_hz", "新"});
            program->workspace().alarms.alarm_conditions = {{"甲", "1=1"}};
            write_bytes(path("save/tdsh/mine.scs"), "new");
            QFile::remove(archive);
            user.will_choose_file(archive);
            click(window(), "n_saveset");
        });

        const auto load = [&](std::size_t kill_at) {
            put_back(true);
            const auto start = [&] {
                launch();
                user.will_choose_file(archive);
            };
            const auto changes = changes_in_child(
                start, [&] { click(window(), "n_loadset"); }, kill_at);
            in_child([&] { launch(); });
            return std::pair(changes, entries(folders));
        };
        const auto [changes, after] = load(SIZE_MAX);
        ASSERT_EQ(after.value(tdsh + "/mine.scs"), "new");
        ASSERT_EQ(after.value(path("save/notes.txt")), before[path("save/notes.txt")]);
        ASSERT_EQ(after.value(path("save/tdsh")), before[path("save/tdsh")]);

        // Every eighth change, and either side of each step that moves a folder.
        std::set<std::size_t> kills;
        for (std::size_t change = 0; change < changes.size(); ++change) {
            if (change % 8 == 0 || changes[change].renames_folder ||
                (change > 0 && changes[change - 1].renames_folder)) {
                kills.insert(change);
            }
        }
        for (const std::size_t kill : kills) {
            const Files outcome = load(kill).second;

            EXPECT_TRUE(outcome == before || outcome == after)
                << "killed before changing " << qPrintable(changes[kill].file);
        }
        put_back(true);
        if (moved) {
            QFile::remove(path("save/tdsh"));
            move_folder(tdsh, path("save/tdsh"));
            also_watched.clear();
        }
    };
    {
        SCOPED_TRACE("the scheme folder in place");
        kills_during_the_load(path("save/tdsh"));
    }
    {
        SCOPED_TRACE("the scheme folder moved elsewhere");
        kills_during_the_load(elsewhere.filePath("moved/tdsh"));
    }
    SCOPED_TRACE("the scheme folder moved to a disk of its own");
    const QString disk = elsewhere.filePath("disk");
    QDir().mkpath(disk);
    with_mounts([&] { return mount_small_disk(disk); }, [&] { kills_during_the_load(disk + "/tdsh"); });
}

TEST_F(InterruptedSave, TheNextStartRemovesWhatKilledSavesLeftAndNothingElse) {
    launch();
    quit();
    const Files whole = files();
    Workspace workspace(folder);
    ASSERT_TRUE(is_killed_in([&] { workspace.core.save_draw_store(); }, 1000));
    ASSERT_TRUE(is_killed_in([&] { workspace.save_user_files(); }, 10));
    const Files now = files();
    const QStringList left = QSet(now.keyBegin(), now.keyEnd()).subtract({whole.keyBegin(), whole.keyEnd()}).values();
    ASSERT_EQ(left.size(), 2);

    const QStringList alike{"notes.abc123", "database/basedata0.rec.aBcDeF", "save/datainfo.ini.lumora-tmp",
                            "save/tdsh/a.Ab12Cd.lumora-tmp.txt"};
    for (const QString& name : alike) write_bytes(path(name), "the user's");
    write_bytes(path("save/folder.Ab12Cd.lumora-tmp/inside.txt"), "the user's");  // a folder is no save's
    write_bytes(path("save.lumora-old"), "");  // where a workspace load moves save/ aside
    Files kept = files();
    for (const QString& name : left) kept.remove(name);
    kept.remove(path("save.lumora-old"));

    // A link at a temporary name goes as it stands, wherever it leads; what it leads to stays.
    const QTemporaryDir elsewhere;
    write_bytes(elsewhere.filePath("file.txt"), "outside");
    write_bytes(elsewhere.filePath("folder/file.txt"), "outside");
    const std::pair<QString, QString> links[] = {
        {"save/datainfo.ini.Ab12Cd.lumora-tmp", elsewhere.filePath("file.txt")},
        {"database/basedata0.rec.Ab12Cd.lumora-tmp", elsewhere.filePath("folder")},
        {"save/tdsh/a.txt.Ab12Cd.lumora-tmp", elsewhere.filePath("none.txt")},
        {"database/installed.lst.instal.lumora-tmp", "../save/datainfo.ini"},
        {"save.lumora-new", elsewhere.filePath("folder")},  // where a workspace load builds the new save/
    };
    for (const auto& [name, target] : links) ASSERT_TRUE(QFile::link(target, path(name)));
    launch();
    const Files after = files();
    const auto names = [](const Files& files) { return QSet(files.keyBegin(), files.keyEnd()); };
    EXPECT_THAT(names(after) - names(kept), testing::IsEmpty());
    EXPECT_THAT(names(kept) - names(after), testing::IsEmpty());
    for (const auto& [name, target] : links) EXPECT_FALSE(entry_exists(path(name))) << qPrintable(name);
    EXPECT_EQ(read_bytes(elsewhere.filePath("file.txt")), "outside");
    EXPECT_EQ(read_bytes(elsewhere.filePath("folder/file.txt")), "outside");
    EXPECT_FALSE(entry_exists(elsewhere.filePath("none.txt")));
}

// A folder that the program ships stays its own where the user moved it and linked it back, so what a killed save left
// there goes too. A folder of the user's that is linked in is not looked into.
TEST_F(InterruptedSave, TheNextStartRemovesWhatKilledSavesLeftInAShippedFolderMovedElsewhere) {
    launch();
    quit();
    const QTemporaryDir elsewhere;
    ASSERT_TRUE(QDir().rename(path("database"), elsewhere.filePath("database")));
    ASSERT_TRUE(QFile::link(elsewhere.filePath("database"), path("database")));
    write_bytes(elsewhere.filePath("mine/notes.txt.Ab12Cd.lumora-tmp"), "the user's");
    ASSERT_TRUE(QFile::link(elsewhere.filePath("mine"), path("mine")));
    const QStringList before = QDir(elsewhere.filePath("database")).entryList(QDir::Files);
    Workspace workspace(folder);
    ASSERT_TRUE(is_killed_in([&] { workspace.core.save_draw_store(); }, 1000));
    ASSERT_THAT(QDir(elsewhere.filePath("database")).entryList(QDir::Files), testing::SizeIs(before.size() + 1));

    launch();
    EXPECT_EQ(QDir(elsewhere.filePath("database")).entryList(QDir::Files), before);
    EXPECT_EQ(read_bytes(elsewhere.filePath("mine/notes.txt.Ab12Cd.lumora-tmp")), "the user's");
}

// An update of new files, in new folders and in the database folder, and of one that ships, killed before any change
// that it makes to the folder: the next start leaves all of it in place, its files, the record that names them and
// the new version, or nothing of it, not even a folder, and then the same update installs. So it is with the database
// folder moved elsewhere, to another disk too, and linked back.
TEST_F(InterruptedSave, AKillDuringAnUpdateLeavesItInstalledOrNotAtAllAtTheNextStart) {
    in_child([&] {
        launch();
        quit();
    });
    const QTemporaryDir elsewhere;
    const QString list = "new,database\\new.txt,1000,n|help,help.htm,1000,n|first,newdir\\sub\\first.txt,1000,n";
    for (const char* name : {"new", "help", "first"}) write_bytes(path("updt/") + name, QByteArray("new ") + name);
    const QString pristine = elsewhere.filePath("pristine");
    const auto kills_during_the_update = [&](const QString& database) {
        const bool moved = database != path("database");
        if (moved) {
            move_folder(path("database"), database);
            ASSERT_TRUE(QFile::link(database, path("database")));
        }
        const QStringList folders = moved ? QStringList{path(""), database} : QStringList{path("")};
        for (const QString& copy : folders) QDir().mkpath(pristine + QString::number(folders.indexOf(copy)));
        const auto put_back = [&](bool copied) {
            for (qsizetype copy = 0; copy < folders.size(); ++copy) {
                const QString kept = pristine + QString::number(copy);
                copied ? restore(folders[copy], kept) : restore(kept, folders[copy]);
            }
        };
        put_back(false);
        const auto restart = [&] {
            launch();
            EXPECT_THAT(user.take_messages(), testing::IsEmpty());
        };
        // As the program knows it: with the folders that ship, wherever they now lie.
        ProgramFolder program_folder(path(""), maintenance::shipped_folders());
        std::optional<Workspace> workspace;
        std::vector<maintenance::tupdate_rec> updates;
        const auto prepare = [&] {
            workspace.emplace(program_folder);
            updates = maintenance::select_updates(list, workspace->core);
        };
        const auto install = [&] { maintenance::install_updates(updates, workspace->core); };

        in_child(restart);
        const Files before = entries(folders);
        const auto changes = changes_in_child(prepare, install);
        in_child(restart);
        const Files after = entries(folders);
        ASSERT_EQ(after.value(database + "/new.txt"), "new new");
        ASSERT_EQ(after.value(path("newdir/sub/first.txt")), "new first");
        ASSERT_EQ(load_procinfo(folder).program_version, 1000);
        ASSERT_TRUE(read_lines(database + "/installed.lst").contains("newdir\\sub\\first.txt"));

        for (std::size_t kill = 0; kill < changes.size(); ++kill) {
            SCOPED_TRACE("killed before changing " + changes[kill].file.toStdString());
            put_back(true);
            changes_in_child(prepare, install, kill);
            in_child(restart);
            const Files outcome = entries(folders);
            EXPECT_TRUE(outcome == before || outcome == after);
            if (outcome == after) continue;
            in_child([&] {
                restart();
                try {
                    maintenance::install_updates(maintenance::select_updates(list, core()), core());
                } catch (const Error& error) {
                    ADD_FAILURE() << "the update, tried again: " << error.what();
                }
            });
            in_child(restart);
            EXPECT_TRUE(entries(folders) == after);
        }
        put_back(true);
        if (moved) {
            QFile::remove(path("database"));
            move_folder(database, path("database"));
        }
    };
    {
        SCOPED_TRACE("the database folder in place");
        kills_during_the_update(path("database"));
    }
    {
        SCOPED_TRACE("the database folder moved elsewhere");
        kills_during_the_update(elsewhere.filePath("moved/database"));
    }
    SCOPED_TRACE("the database folder moved to a disk of its own");
    const QString disk = elsewhere.filePath("disk");
    QDir().mkpath(disk);
    with_mounts([&] { return mount_small_disk(disk); }, [&] { kills_during_the_update(disk + "/database"); });
}

// Where the file system has no unnamed files, a kill leaves the half-written one beside the real one.
TEST_F(InterruptedSave, LeftoversDisturbNeitherTheStartNorAnArchive) {
    launch();
    quit();
    const Files whole = files();
    for (const QString& name : whole.keys()) write_bytes(name + ".aBcDeF", whole[name].left(7));

    launch();
    user.will_choose_file(path("all.sst"));
    click(window(), "n_saveset");
    delete_folder(path("save"));
    user.will_choose_file(path("all.sst"));
    click(window(), "n_loadset");
    quit();
    for (const QString& name : whole.keys()) EXPECT_TRUE(read_bytes(name) == whole[name]) << qPrintable(name);
}

}  // namespace
}  // namespace lumora::app
