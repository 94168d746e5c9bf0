#include "app/program_test.h"

#include <unistd.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QThread>
#include <QThreadPool>

#include "platform/files.h"
#include "platform/run_lock.h"
#include "support/build_paths.h"

namespace lumora::app {

pid_t fork_alone() {
    QThreadPool::globalInstance()->waitForDone();
    // A thread that the pool has let go still runs its ending, which frees what the event loop library keeps for it
    // under a lock of that library's; a child forked meanwhile finds the lock taken for ever. So the fork waits until
    // the process has no other thread, or, should one live on, for as long as a pool's idle thread would.
    for (QDeadlineTimer deadline(std::chrono::seconds(40)); !deadline.hasExpired();) {
        if (QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size() <= 1) break;
        QThread::msleep(1);
    }
    return fork();
}

QMap<QString, QByteArray> entries(const QStringList& folders, RunLocks run_locks) {
    QMap<QString, QByteArray> found;
    for (const QString& top : folders) {
        const auto all = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
        for (QDirIterator entry(top, all, QDirIterator::Subdirectories); entry.hasNext();) {
            const QFileInfo info(entry.next());
            if (run_locks == RunLocks::left_out && info.fileName() == run_lock_name) continue;
            found[info.filePath()] = info.isSymLink() ? "a link to " + info.symLinkTarget().toUtf8()
                                     : info.isDir()   ? "a folder"
                                                      : read_bytes(info.filePath());
        }
    }
    return found;
}

void run_the_installation(const QString& folder) {
    QProcess cmake;
    cmake.start("cmake", {"--install", build_dir(), "--prefix", folder});
    ASSERT_TRUE(cmake.waitForFinished(120'000));
    ASSERT_EQ(cmake.exitCode(), 0) << cmake.readAllStandardError().toStdString();
}

void ProgramTest::launch() {
    program.reset();
    program = std::make_unique<Program>(path(""));
    ASSERT_TRUE(program->start());
    QApplication::processEvents();
}

void ProgramTest::quit() {
    user.will_answer(Answer::yes);
    EXPECT_TRUE(window().close());
    EXPECT_THAT(user.take_messages(), testing::ElementsAre("是否退出本软件？"));
    program.reset();
}

void ProgramTest::relaunch() {
    quit();
    launch();
}

void ProgramTest::through(const QString& item, const QString& dialog, std::function<void(QDialog&)> work) {
    user.in_dialog(dialog, std::move(work));
    click_hidden(window(), item);
}

}  // namespace lumora::app
