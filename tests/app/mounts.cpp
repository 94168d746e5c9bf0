#include "app/mounts.h"

#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <csignal>
#include <cstring>

#include "app/program_test.h"
#include "platform/files.h"

namespace lumora::app {
namespace {

constexpr int no_mounting = 77;

/// How many failures the test has had, in the child as before it.
int failures() {
    const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
    int count = 0;
    for (int part = 0; part < result.total_part_count(); ++part) count += result.GetTestPartResult(part).failed();
    return count;
}

}  // namespace

void with_mounts(const std::function<bool()>& mount, const std::function<void()>& work) {
    int reasons[2];
    ASSERT_EQ(pipe(reasons), 0);
    const pid_t child = fork_alone();
    if (child == 0) {
        close(reasons[0]);
        // Mounts made here are seen nowhere else, and end with the child.
        if (unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            !mount()) {
            const char* reason = std::strerror(errno);
            std::ignore = write(reasons[1], reason, std::strlen(reason));
            _exit(no_mounting);
        }
        // Nothing may leave the child but its end: not even what the work throws.
        const int failed_before = failures();
        try {
            work();
        } catch (const std::exception& error) {
            ADD_FAILURE() << "the work threw: " << error.what();
        }
        _exit(failures() > failed_before ? 2 : 0);
    }
    close(reasons[1]);
    // A child that hangs is killed after two minutes, and fails the test: the alarm ends the wait.
    struct sigaction wake {
    }, before{};
    wake.sa_handler = [](int) {};
    sigaction(SIGALRM, &wake, &before);
    alarm(120);
    int status = 0;
    const bool ended = waitpid(child, &status, 0) == child;
    alarm(0);
    sigaction(SIGALRM, &before, nullptr);
    if (!ended) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
    }
    char reason[200] = {};
    std::ignore = read(reasons[0], reason, sizeof reason - 1);
    close(reasons[0]);
    if (WIFEXITED(status) && WEXITSTATUS(status) == no_mounting) {
        GTEST_SKIP() << "mounting is not allowed here (" << reason << "), so no disk state can be made";
    }
    EXPECT_TRUE(ended) << "the child hung";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child failed, with status " << status;
}

bool mount_read_only(const QString& folder) {
    const QByteArray name = QFile::encodeName(folder);
    return mount(name, name, nullptr, MS_BIND, nullptr) == 0 &&
           mount(nullptr, name, nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
}

bool mount_small_disk(const QString& folder) {
    return mount("lumora-test", QFile::encodeName(folder), "tmpfs", MS_NOSUID | MS_NODEV, "size=32m") == 0;
}

void fill_all_but(const QString& folder, qint64 left) {
    struct statvfs disk {};
    ASSERT_EQ(statvfs(QFile::encodeName(folder), &disk), 0);
    const qint64 free = qint64(disk.f_bavail) * qint64(disk.f_frsize);
    ASSERT_GT(free, left);
    write_bytes(QDir(folder).filePath("filler"), QByteArray(free - left, 'x'));
}

}  // namespace lumora::app
