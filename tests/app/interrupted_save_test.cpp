#include <sys/resource.h>
#include <sys/wait.h>

#include <QDirIterator>
#include <csignal>
#include <filesystem>
#include <optional>
#include <set>

#include "app/child_process.h"
#include "app/mounts.h"
#include "app/program_test.h"
#include "maintenance/archive.h"
#include "maintenance/shipped_files.h"
#include "maintenance/update.h"
#include "platform/files.h"
#include "platform/run_lock.h"

namespace lumora::app {
namespace {

using Files = QMap<QString, QByteArray>;

class InterruptedSave : public ProgramTest {
protected:
    InterruptedSave() { install(SampleGame::happy_ten, 40); }

    /// Without the lock files of runs, which name the last one.
    Files files() {
        Files found;
        for (QDirIterator file(path(""), QDir::Files, QDirIterator::Subdirectories); file.hasNext();) {
            const QString name = file.next();
            if (file.fileName() != run_lock_name) found[name] = read_bytes(name);
        }
        return found;
    }

    // Qt scales large pictures in its thread pool, and a child forked while that pool has threads waits for them for
    // ever (`fork_alone`). So where a test forks more than once, only its children start the program.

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

    /// Does `prepare` and then `work` in a process, which is killed just before the change number `kill_at` of the
    /// work. Returns the changes made until then.
    std::vector<Change> changes_in_child(const std::function<void()>& prepare, const std::function<void()>& work,
                                         std::size_t kill_at = SIZE_MAX) {
        return changes_in_child(prepare, work, at_change(kill_at));
    }

    /// As above, killed just before the first change for which `kills` is true. `synced`, where given, gains the file
    /// of each call that makes a file's bytes last on the disk.
    std::vector<Change> changes_in_child(const std::function<void()>& prepare, const std::function<void()>& work,
                                         const std::function<bool(const Change&)>& kills,
                                         QStringList* synced = nullptr) {
        return app::changes_in_child(
            QStringList{path("")} + also_watched, prepare, work,
            [&](const Change& change, std::size_t) {
                return kills(change) ? AfterChange::is_killed : AfterChange::goes_on;
            },
            synced);
    }

    static std::function<bool(const Change&)> at_change(std::size_t number) {
        return [number, change = std::size_t(0)](const Change&) mutable { return change++ == number; };
    }

    /// Installs the update of `list`, downloaded into updt/, as the program does, in a process that is killed just
    /// before the first change for which `kills` is true (`changes_in_child`).
    std::vector<Change> update_in_child(const QString& list, const std::function<bool(const Change&)>& kills = {},
                                        QStringList* synced = nullptr) {
        // As the program knows it: with the folders that ship, wherever they now lie.
        ProgramFolder program_folder(path(""), maintenance::shipped_folders());
        std::optional<Workspace> workspace;
        std::vector<maintenance::tupdate_rec> updates;
        const auto prepare = [&] {
            workspace.emplace(program_folder);
            updates = maintenance::select_updates(list, workspace->core);
        };
        const auto install = [&] { maintenance::install_updates(updates, workspace->core); };
        return changes_in_child(
            prepare, install, kills ? kills : [](const Change&) { return false; }, synced);
    }

    /// As above, killed once the journal of the update names the renames that put its files in place, before the
    /// first of them.
    void kill_once_the_journal_names_the_renames(const QString& list) {
        update_in_child(list, [](const Change& change) {
            return change.renames && !change.file.contains("update.lumora-journal");
        });
        ASSERT_TRUE(entry_exists(path("database/update.lumora-journal")));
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

/// Keeps a copy of each of `folders` beside the others under `copies` ("<copies>0", "<copies>1" ...). The function
/// returned makes each folder hold again what it held, and nothing else.
std::function<void()> kept_as_they_are(const QStringList& folders, const QString& copies) {
    for (qsizetype copy = 0; copy < folders.size(); ++copy) {
        const QString kept = copies + QString::number(copy);
        QDir().mkpath(kept);
        restore(kept, folders[copy]);
    }
    return [folders, copies] {
        for (qsizetype copy = 0; copy < folders.size(); ++copy) restore(folders[copy], copies + QString::number(copy));
    };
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
        const auto put_back = kept_as_they_are(folders, pristine);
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
            put_back();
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
        put_back();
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
// folder moved elsewhere, to another disk too, and linked back, and where a start first finds the disk of the moved
// folder gone, and the next one finds it back.
TEST_F(InterruptedSave, AKillDuringAnUpdateLeavesItInstalledOrNotAtAllAtTheNextStart) {
    in_child([&] {
        launch();
        quit();
    });
    const QTemporaryDir elsewhere;
    const QString list = "new,database\\new.txt,1000,n|help,help.htm,1000,n|first,newdir\\sub\\first.txt,1000,n";
    for (const char* name : {"new", "help", "first"}) write_bytes(path("updt/") + name, QByteArray("new ") + name);
    const QString pristine = elsewhere.filePath("pristine");
    const auto kills_during_the_update = [&](const QString& database, bool away_at_first_start = false) {
        const bool moved = database != path("database");
        if (moved) {
            move_folder(path("database"), database);
            ASSERT_TRUE(QFile::link(database, path("database")));
        }
        const QStringList folders = moved ? QStringList{path(""), database} : QStringList{path("")};
        const auto put_back = kept_as_they_are(folders, pristine);
        const auto restart = [&] {
            launch();
            EXPECT_THAT(user.take_messages(), testing::IsEmpty());
        };
        in_child(restart);
        const Files before = entries(folders);
        const auto changes = update_in_child(list);
        in_child(restart);
        const Files after = entries(folders);
        ASSERT_EQ(after.value(database + "/new.txt"), "new new");
        ASSERT_EQ(after.value(path("newdir/sub/first.txt")), "new first");
        ASSERT_EQ(load_procinfo(folder).program_version, 1000);
        ASSERT_TRUE(read_lines(database + "/installed.lst").contains("newdir\\sub\\first.txt"));

        for (std::size_t kill = 0; kill < changes.size(); ++kill) {
            SCOPED_TRACE("killed before changing " + changes[kill].file.toStdString());
            put_back();
            update_in_child(list, at_change(kill));
            if (away_at_first_start) {
                ASSERT_TRUE(QDir().rename(database, database + ".away"));
                const Files saved = entries({path("save")});
                in_child([&] {
                    launch();
                    EXPECT_THAT(user.take_messages().join('\n').toStdString(),
                                testing::HasSubstr("所在的磁盘也许未接上"));
                });
                // What that start made in save/ without the database folder is no part of the update.
                for (const QString& made : entries({path("save")}).keys()) {
                    if (!saved.contains(made)) std::filesystem::remove_all(QFile::encodeName(made).toStdString());
                }
                ASSERT_TRUE(QDir().rename(database + ".away", database));
            }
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
        put_back();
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
    {
        SCOPED_TRACE("the database folder moved elsewhere, and its disk away at the first start");
        kills_during_the_update(elsewhere.filePath("moved/database"), true);
    }
    SCOPED_TRACE("the database folder moved to a disk of its own");
    const QString disk = elsewhere.filePath("disk");
    QDir().mkpath(disk);
    with_mounts([&] { return mount_small_disk(disk); }, [&] { kills_during_the_update(disk + "/database"); });
}

// An update killed once its journal names its renames, and the program then installed anew before the next start, as
// after a crash: the start puts the update in place, and the record keeps every name that the installation wrote on
// it, also where that start is killed too before any change that it makes until it is done with the journal, so that a
// later update of such a file installs.
TEST_F(InterruptedSave, AnInstallationBeforeTheStartThatFinishesAKilledUpdateKeepsItsNamesOnTheRecord) {
    run_the_installation(path(""));
    // As the record of a version that did not yet ship the chimes.
    const QString record = path("database/installed.lst");
    write_bytes(record, read_bytes(record).replace("sound\\chimes.wav\r\n", ""));
    ASSERT_THAT(read_lines(record), testing::Not(testing::Contains("sound\\chimes.wav")));
    in_child([&] {
        launch();
        quit();
    });
    for (const char* name : {"new", "help", "chimes"}) write_bytes(path("updt/") + name, QByteArray("new ") + name);
    kill_once_the_journal_names_the_renames("new,database\\new.txt,1000,n|help,help.htm,1000,n");
    run_the_installation(path(""));
    const QStringList installed = read_lines(record);
    ASSERT_THAT(installed, testing::Contains("sound\\chimes.wav"));

    const auto finished = [&] {
        launch();
        EXPECT_THAT(user.take_messages(), testing::IsEmpty());
        EXPECT_EQ(read_bytes(path("database/new.txt")), "new new");
        EXPECT_EQ(read_bytes(path("help.htm")), "new help");
        EXPECT_THAT(read_lines(record), testing::IsSupersetOf(installed));
        EXPECT_THAT(read_lines(record), testing::IsSupersetOf({"database\\new.txt", "help.htm"}));
        EXPECT_THAT(QDir(path("database")).entryList({"*.lumora-*"}), testing::ElementsAre(run_lock_name));
    };
    const QTemporaryDir elsewhere;
    restore(elsewhere.path(), path(""));
    const auto start = [&] { launch(); };
    const std::vector<Change> changes = changes_in_child([] {}, start);
    const auto done = std::ranges::find(changes, path("database/update.lumora-journal"), &Change::file);
    ASSERT_NE(done, changes.end());
    for (std::size_t kill = 0; kill <= std::size_t(done - changes.begin()); ++kill) {
        SCOPED_TRACE("the start killed before changing " + changes[kill].file.toStdString());
        restore(path(""), elsewhere.path());
        changes_in_child([] {}, start, kill);
        in_child(finished);
    }
    in_child([&] {
        finished();
        EXPECT_EQ(error_of([&] {
                      maintenance::install_updates(
                          maintenance::select_updates("chimes,sound\\chimes.wav,2000,n", core()), core());
                  }),
                  "");
        EXPECT_TRUE(read_bytes(path("sound/chimes.wav")) == "new chimes");
    });
}

// A file that a start cannot put in place, as one in use, is told at every start in the user's words by its name in
// the program folder, and an update meanwhile says that the last one is unfinished; once the file is free, the next
// start finishes it.
TEST_F(InterruptedSave, AnUpdateThatAStartCannotFinishIsToldUntilOneCan) {
    in_child([&] {
        launch();
        quit();
    });
    for (const char* name : {"new", "help"}) write_bytes(path("updt/") + name, QByteArray("new ") + name);
    const QString list = "new,database\\new.txt,1000,n|help,help.htm,1000,n";
    kill_once_the_journal_names_the_renames(list);
    const QString unfinished = "上次中断的更新尚未完成（无法保存文件 help.htm：文件正被使用），软件下次启动时将再试。";
    with_mounts([&] { return mount_read_only(path("help.htm")); },
                [&] {
                    for (int start = 0; start < 2; ++start) {
                        launch();
                        EXPECT_THAT(user.take_messages(), testing::ElementsAre(unfinished));
                    }
                    EXPECT_EQ(error_of([&] { maintenance::select_updates(list, core()); }),
                              unfinished + "\n新的更新须待上次的更新完成后才能安装。");
                });
    if (IsSkipped()) return;
    in_child([&] {
        launch();
        EXPECT_THAT(user.take_messages(), testing::IsEmpty());
        EXPECT_EQ(read_bytes(path("database/new.txt")), "new new");
        EXPECT_EQ(read_bytes(path("help.htm")), "new help");
        EXPECT_EQ(load_procinfo(folder).program_version, 1000);
        EXPECT_THAT(read_lines(path("database/installed.lst")),
                    testing::IsSupersetOf({"database\\new.txt", "help.htm"}));
    });
}

// An update makes each file that it writes last on the disk once, before its journal names it, and not again as the
// file takes its place.
TEST_F(InterruptedSave, AnUpdateSyncsEachFileOnce) {
    in_child([&] {
        launch();
        quit();
    });
    for (const char* name : {"new", "help", "first"}) write_bytes(path("updt/") + name, QByteArray("new ") + name);
    QStringList synced;
    update_in_child("new,database\\new.txt,1000,n|help,help.htm,1000,n|first,newdir\\sub\\first.txt,1000,n", {},
                    &synced);
    // The three files, the record, the version and the journal's two writes.
    EXPECT_EQ(synced.size(), 7) << qPrintable(synced.join('\n'));
    EXPECT_EQ(QSet(synced.begin(), synced.end()).size(), synced.size()) << qPrintable(synced.join('\n'));
    EXPECT_EQ(read_bytes(path("newdir/sub/first.txt")), "new first");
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
