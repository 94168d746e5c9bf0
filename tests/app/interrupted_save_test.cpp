#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDirIterator>
#include <csignal>

#include "app/program_test.h"
#include "maintenance/archive.h"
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

    /// Does `work` in a process that is killed in the middle of writing the first file longer than `size`.
    /// False when there was no such file.
    static bool is_killed_in(const std::function<void()>& work, rlim_t size) {
        const pid_t child = fork();
        if (child == 0) {
            std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
            const rlimit limit{size, size};
            setrlimit(RLIMIT_FSIZE, &limit);
            work();
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }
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
