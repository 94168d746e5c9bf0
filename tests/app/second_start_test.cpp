// One run at a time on a program folder. Each run keeps what it loaded and writes every file it holds at its close, and
// its start clears what a killed run left half done, so a second run on the folder would undo the first one's work.

#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QSysInfo>
#include <csignal>
#include <filesystem>

#include "app/child_process.h"
#include "app/mounts.h"
#include "app/program_test.h"
#include "maintenance/update.h"
#include "platform/files.h"
#include "platform/run_lock.h"

namespace lumora::app {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Entries = QMap<QString, QByteArray>;

/// What a start on `folder` says as it is refused; fails the test unless it is.
QString refusal_of(const QString& folder) {
    try {
        const Program second(folder);
    } catch (const AlreadyRunning& refused) {
        return refused.message();
    }
    ADD_FAILURE() << "a second run started on " << folder.toStdString();
    return {};
}

class SecondStart : public ProgramTest {
protected:
    SecondStart() { install(SampleGame::happy_ten, 40); }

    /// As `refusal_of`, and fails the test unless the start changed nothing in `watched`, the folder if none.
    static QString refusal(const QString& folder, QStringList watched = {}) {
        if (watched.isEmpty()) watched = {folder};
        const Entries before = entries(watched, RunLocks::kept);
        const QString message = refusal_of(folder);
        EXPECT_TRUE(entries(watched, RunLocks::kept) == before) << "the refused start changed the folder";
        return message;
    }

    /// What a start says while a run of this user's holds the program folder.
    QString held_here() const { return "Lumora 已在此程序文件夹中运行：" + here() + "\n请使用已打开的窗口。"; }
    /// The program folder, as a message names it.
    QString here() const { return QDir::cleanPath(path("")); }
};

TEST_F(SecondStart, IsRefusedSoThatNeitherOrderOfClosingLosesTheFirstRunsWork) {
    for (const bool second_closes_last : {true, false}) {
        SCOPED_TRACE(second_closes_last ? "the second run closing last" : "the second run closing first");
        launch();
        const int draws = core().draw_store.recordcount();
        std::optional<Program> second;
        const Entries before = entries({path("")}, RunLocks::kept);
        try {
            second.emplace(path(""));
            ADD_FAILURE() << "a second run started";
        } catch (const AlreadyRunning& refused) {
            EXPECT_EQ(refused.message(), held_here());
        }
        EXPECT_TRUE(entries({path("")}, RunLocks::kept) == before);

        // The first run adds a draw, changes a setting, makes an indicator and an alarm.
        draw_record added = core().draw_store.at(draws);
        added.fields[0] += 1;
        core().draw_store.put(added);
        core().datainfo.i_alarm_delay = 1;
        program->workspace().indicators.add_user_indicator(0, {"z_hz", "新"});
        program->workspace().alarms.alarm_conditions = {{"甲", "1=1"}};
        const auto close_second = [&] {
            if (second) second->workspace().save_all();
            second.reset();
        };
        if (!second_closes_last) close_second();
        quit();
        close_second();

        launch();
        EXPECT_THAT(user.take_messages(), IsEmpty());
        EXPECT_EQ(core().draw_store.recordcount(), draws + 1);
        EXPECT_EQ(core().datainfo.i_alarm_delay, 1);
        EXPECT_TRUE(program->workspace().indicators.indicator_collection.indicator_code_by_caption("新"));
        EXPECT_THAT(captions_of(program->workspace().alarms.alarm_conditions), ElementsAre("甲"));
        quit();
    }
}

// In the middle of those, the start's clean-up would remove what the first run had half written, or finish its work
// under it.
TEST_F(SecondStart, IsRefusedWhileTheFirstRunSavesAtItsCloseInstallsAnUpdateOrLoadsAWorkspace) {
    const QTemporaryDir elsewhere;
    const QString archive = elsewhere.filePath("other.sst");
    in_child([&] {
        launch();
        write_bytes(path("save/tdsh/mine.scs"), "from the archive");
        user.will_choose_file(archive);
        click(window(), "n_saveset");
        QFile::remove(path("save/tdsh/mine.scs"));
        quit();
    });
    const QString list = "new,database\\new.txt,1000,n|help,help.htm,1000,n";
    for (const char* name : {"new", "help"}) write_bytes(path("updt/") + name, QByteArray("new ") + name);
    std::vector<maintenance::tupdate_rec> updates;

    const struct {
        std::string what;
        std::function<void()> prepare, work;
        /// Whether the work has begun to write and not yet ended.
        std::function<bool()> under_way;
        /// Checks in the next run that the work is whole.
        std::function<void()> whole;
    } works[] = {
        {"the save at the close",
         [&] {
             launch();
             core().datainfo.i_alarm_delay = 1;
         },
         [&] { quit(); }, [&] { return !QDir(path("save")).entryList({"*.lumora-tmp"}).isEmpty(); },
         [&] { EXPECT_EQ(core().datainfo.i_alarm_delay, 1); }},
        {"an update",
         [&] {
             launch();
             updates = maintenance::select_updates(list, core());
         },
         [&] { maintenance::install_updates(updates, core()); },
         [&] { return QFile::exists(path("database/update.lumora-journal")); },
         [&] {
             EXPECT_EQ(read_bytes(path("help.htm")), "new help");
             EXPECT_EQ(read_bytes(path("database/new.txt")), "new new");
             EXPECT_EQ(load_procinfo(folder).program_version, 1000);
         }},
        {"a workspace load",
         [&] {
             launch();
             user.will_choose_file(archive);
         },
         [&] { click(window(), "n_loadset"); }, [&] { return QFileInfo(path("save.lumora-new")).isDir(); },
         [&] { EXPECT_EQ(read_bytes(path("save/tdsh/mine.scs")), "from the archive"); }},
    };
    for (const auto& [what, prepare, work, under_way, whole] : works) {
        SCOPED_TRACE(what);
        std::optional<QString> refused;
        changes_in_child({path("")}, prepare, work, [&](const Change&, std::size_t) {
            if (!refused && under_way()) refused = refusal(path(""));
            return AfterChange::goes_on;
        });
        EXPECT_EQ(refused, held_here());
        in_child([&] {
            launch();
            EXPECT_THAT(user.take_messages(), IsEmpty());
            whole();
        });
    }
}

// The system lets go of the lock of a run that was killed, and a machine that restarts holds none.
TEST_F(SecondStart, AfterAKilledRunGoesOnWithoutAWord) {
    const int status = status_of_child([&] {
        launch();
        raise(SIGKILL);
    });
    ASSERT_TRUE(WIFSIGNALED(status));
    launch();
    EXPECT_THAT(user.take_messages(), IsEmpty());
    EXPECT_EQ(refusal(path("")), held_here());
}

// Two program folders that keep their database or save folder, or the kill workbench's folder of schemes, in one place
// elsewhere would write over each other's files there, as two runs on one folder would. A workspace load puts a new
// save folder in the place of the old one, and it is held as the old one was.
TEST_F(SecondStart, IsRefusedOnAnotherProgramFolderThatSharesAFolderWithTheRun) {
    namespace fs = std::filesystem;
    const QTemporaryDir elsewhere;
    for (const QString name : {"database", "save", "save/tdsh"}) {
        SCOPED_TRACE(name.toStdString());
        const QString place = QString(name).replace('/', '-');
        const QString shared = elsewhere.filePath(place), other = elsewhere.filePath("other-" + place);
        QDir().mkpath(path(name));
        ASSERT_TRUE(QDir().rename(path(name), shared));
        ASSERT_TRUE(QFile::link(shared, path(name)));
        fs::copy(QFile::encodeName(path("")).toStdString(), QFile::encodeName(other).toStdString(),
                 fs::copy_options::recursive | fs::copy_options::copy_symlinks);
        const QString held = "Lumora 已在程序文件夹 " + followed_path(path("")) +
                             " 中运行，它与此程序文件夹共用文件夹 " + followed_path(shared) +
                             "，两者不能同时运行。\n请使用已打开的窗口。";
        launch();
        EXPECT_EQ(refusal(other, {other, shared}), held);
        if (name == "save") {
            user.will_choose_file(elsewhere.filePath("all.sst"));
            click(window(), "n_saveset");
            user.will_choose_file(elsewhere.filePath("all.sst"));
            click(window(), "n_loadset");
            EXPECT_EQ(refusal(other, {other, shared}), held);
        }
        quit();
        {
            Program second(other);
            EXPECT_TRUE(second.start());
        }
        EXPECT_THAT(user.take_messages(), IsEmpty());
        QFile::remove(path(name));
        ASSERT_TRUE(QDir().rename(shared, path(name)));
        delete_folder(other);
    }
}

// A file system shared over the network may not carry the lock to another computer: a run there that has not closed
// is named, and the user decides.
TEST_F(SecondStart, AsksBeforeItGoesOnWhereARunOnAnotherComputerHasNotClosed) {
    write_bytes(path(run_lock_name), "host=另一台电脑\nprocess=4321\nuser=王\nfolder=/mnt/lumora\n");
    const QString question = "文件夹 " + here() +
                             " 中记录着 Lumora 正在计算机“另一台电脑”上运行（用户 王），也可能它在那里未能正常关闭。\n"
                             "若它仍在运行，两边的更改将相互覆盖。\n确定它已不在运行，仍要启动吗？";
    user.will_answer(Answer::no);
    EXPECT_EQ(refusal(path("")), "");
    EXPECT_THAT(user.take_messages(), ElementsAre(question));

    user.will_answer(Answer::yes);
    launch();
    EXPECT_THAT(user.take_messages(), ElementsAre(question));
    EXPECT_THAT(read_bytes(path(run_lock_name)).toStdString(),
                HasSubstr("host=" + QSysInfo::machineHostName().toStdString() + '\n'));
    quit();
    EXPECT_EQ(read_bytes(path(run_lock_name)), "");
}

// A run of another user's holds the folder as one of this user's does, though this user may not write its lock file.
TEST_F(SecondStart, IsRefusedWhileAnotherUserRunsOnTheFolder) {
    const passwd* nobody = getpwnam("nobody");
    if (geteuid() != 0 || !nobody) GTEST_SKIP() << "needs the super-user, to start as another user";
    const uid_t other_uid = nobody->pw_uid;
    const gid_t other_gid = nobody->pw_gid;
    // That user may pass through the folders to the program folder.
    QList<std::pair<QString, QFile::Permissions>> opened;
    for (QString up = path(""); up != "/"; up = QFileInfo(up).path()) {
        const QFile::Permissions permissions = QFile::permissions(up);
        if (permissions & QFile::ExeOther) continue;
        opened.push_back({up, permissions});
        QFile::setPermissions(up, permissions | QFile::ExeOther);
    }
    launch();
    const Entries before = entries({path("")}, RunLocks::kept);
    in_child([&] {
        ASSERT_EQ(setgid(other_gid), 0);
        ASSERT_EQ(setuid(other_uid), 0);
        EXPECT_EQ(refusal_of(path("")), "Lumora 已在此程序文件夹中运行：" + here() + "\n运行它的是用户 root。");
    });
    EXPECT_TRUE(entries({path("")}, RunLocks::kept) == before);
    for (const auto& [folder, permissions] : opened) QFile::setPermissions(folder, permissions);
}

// A read-only disk keeps the lock files that a run left, and they still lock. (Where there are none, the start goes on
// as on any folder where nothing can be saved: StartProblems.)
TEST_F(SecondStart, IsRefusedOnAReadOnlyDiskToo) {
    in_child([&] {
        launch();
        quit();
    });
    with_mounts([&] { return mount_read_only(path("")); },
                [&] {
                    launch();
                    const QStringList messages = user.take_messages();
                    ASSERT_EQ(messages.size(), 1);
                    EXPECT_TRUE(messages[0].contains("磁盘是只读的")) << messages[0].toStdString();
                    EXPECT_EQ(refusal(path("")), held_here());
                });
}

}  // namespace
}  // namespace lumora::app
