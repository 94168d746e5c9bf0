// A start on a disk that takes few or no files: the program comes up, and all that the start finds is said in one box
// over the main window, with the cause that the system gave.
//
// Where a test needs a real disk state, a read-only or a small disk, it mounts one in a child process with mounts of
// its own, which end with the child; where mounting is not allowed it is skipped. The stand-ins beside them need no
// privileges: a folder that may not be written, with the powers by which root writes anyway put off, and a limit on
// the size of files.

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QApplication>
#include <QDirIterator>
#include <csignal>

#include "app/mounts.h"
#include "app/program_test.h"
#include "platform/files.h"

namespace lumora::app {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// What the start says of a folder of the program that takes no file.
QString no_file_in(const QString& folder, const QString& why) {
    return QString("无法在程序文件夹的 %1 中保存文件（%2），本次所做的更改将无法保存。").arg(folder, why);
}

/// While it lives, no folder below `root` may be written, and this thread does as a user would who owns them: root's
/// powers to write and search where the permissions forbid it are put off, and taken up again at the end.
class ReadOnlyFolders {
public:
    explicit ReadOnlyFolders(const QString& root) {
        folders_ << root;
        for (QDirIterator folder(root, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
             folder.hasNext();) {
            folders_ << folder.next();
        }
        for (const QString& folder : folders_) QFile::setPermissions(folder, readable);
        capabilities(false);
    }
    ~ReadOnlyFolders() {
        capabilities(true);
        for (const QString& folder : folders_) QFile::setPermissions(folder, readable | QFile::WriteOwner);
    }
    ReadOnlyFolders(const ReadOnlyFolders&) = delete;
    ReadOnlyFolders& operator=(const ReadOnlyFolders&) = delete;

private:
    static constexpr QFile::Permissions readable =
        QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;

    /// Takes up or puts off those powers in this thread, as far as it has them.
    static void capabilities(bool used) {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
        ASSERT_EQ(syscall(SYS_capget, &header, data), 0);
        for (const int power : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
            const std::uint32_t bit = 1u << (power % 32);
            __user_cap_data_struct& word = data[power / 32];
            word.effective = used ? word.effective | (word.permitted & bit) : word.effective & ~bit;
        }
        ASSERT_EQ(syscall(SYS_capset, &header, data), 0);
    }

    QStringList folders_;
};

/// While it lives, a write beyond `bytes` fails in this process as on a full disk, but with a cause of its own.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before_);
        const rlimit limit{bytes, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &before_); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit before_{};
};

class StartProblems : public ProgramTest {
protected:
    /// Puts what ships into the folder, as an install does: the program has never started on it.
    void install_anew() {
        copy_shipped(".");
        ASSERT_FALSE(QFile::exists(path("save/lwrset.lwr")));
    }

    /// Starts the program as `main` does, and returns the boxes of its start. Those that came up while it loaded,
    /// before its main window, came up alone over the splash: there must be none.
    QStringList start_program() {
        program = std::make_unique<Program>(path(""));
        EXPECT_THAT(user.take_messages(), IsEmpty()) << "boxes over the splash";
        EXPECT_TRUE(program->start());
        QApplication::processEvents();
        return user.take_messages();
    }

    /// Closes the main window, going on after failed saves, and returns the lines of the box that lists them.
    QStringList close_after_failures() {
        user.will_answer(Answer::yes);
        user.will_answer(Answer::yes);
        EXPECT_TRUE(window().close());
        const QStringList messages = user.take_messages();
        EXPECT_EQ(messages.size(), 2);
        return messages.value(1).split('\n');
    }
};

TEST_F(StartProblems, AFolderNeverStartedOnAReadOnlyDiskStartsWithOneBoxThatSaysWhy) {
    install_anew();
    with_mounts([this] { return mount_read_only(path("")); },
                [this] {
                    const QString read_only = "磁盘是只读的，无法写入";
                    EXPECT_THAT(start_program(), ElementsAre(no_file_in("save", read_only)));
                    EXPECT_TRUE(window().isVisible());

                    // What the close cannot save is named with the same cause.
                    const QStringList lines = close_after_failures();
                    EXPECT_EQ(lines.first(), "以下文件未能保存：");
                    const QStringList failures = lines.filter("无法保存文件 ");
                    EXPECT_GE(failures.size(), 5);
                    for (const QString& failure : failures)
                        EXPECT_TRUE(failure.endsWith("：" + read_only)) << qPrintable(failure);
                });
}

TEST_F(StartProblems, AFolderNeverStartedThatMayNotBeWrittenStartsWithOneBoxThatSaysWhy) {
    install_anew();
    const QString not_allowed = "没有写入此文件夹的权限";
    {
        const ReadOnlyFolders read_only(path(""));
        EXPECT_THAT(start_program(), ElementsAre(no_file_in("save", not_allowed)));
        const QStringList failures = close_after_failures().filter("无法保存文件 ");
        EXPECT_GE(failures.size(), 5);
        for (const QString& failure : failures)
            EXPECT_TRUE(failure.endsWith("：" + not_allowed)) << qPrintable(failure);
    }
    // Nor is the cause lost for a save that finds no folder.
    EXPECT_EQ(error_of([&] {
                  const ReadOnlyFolders read_only(path(""));
                  write_bytes(path("new/deeper/file.txt"), "1");
              }),
              "无法保存文件 " + path("new/deeper/file.txt") + "：" + not_allowed);
}

TEST_F(StartProblems, ANearlyFullDiskIsToldInOneBoxOverTheMainWindow) {
    // How full the disk must be for each start to find some problem depends on the files that ship; so a few ways.
    for (const qint64 left : {8 * 1024, 36 * 1024, 40 * 1024, 100 * 1024}) {
        SCOPED_TRACE(left);
        with_mounts([this] { return mount_small_disk(path("")); },
                    [&] {
                        install_anew();
                        fill_all_but(path(""), left);
                        const QStringList messages = start_program();
                        ASSERT_EQ(messages.size(), 1) << qPrintable(messages.join("\n\n"));
                        for (const QString& line : messages[0].split('\n')) {
                            EXPECT_TRUE(line.endsWith("：磁盘已满") || line == no_file_in("save", "磁盘已满"))
                                << qPrintable(line);
                        }
                    });
        if (IsSkipped()) return;
    }
}

TEST_F(StartProblems, FilesTooBigForTheSystemAreToldInOneBoxOverTheMainWindow) {
    install_anew();
    QStringList messages;
    {
        const FileSizeLimit limit(100);  // above the cold and hot settings, below the field styles
        messages = start_program();
    }

    ASSERT_EQ(messages.size(), 1);
    const QStringList lines = messages[0].split('\n');
    for (const char* name : {"save/alarm_calc.xml", "save/tyzsdstyle.txt", "save/tdsh/hmsh0.txt"}) {
        EXPECT_TRUE(lines.contains("无法保存文件 " + path(name) + "：文件超出系统允许的大小")) << name;
    }
    EXPECT_TRUE(QFile::exists(path("save/lwrset.lwr")));
}

}  // namespace
}  // namespace lumora::app
