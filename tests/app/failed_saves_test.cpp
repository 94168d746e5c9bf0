// Saves that fail: the user hears why, and hears it once.

#include <sys/resource.h>

#include <csignal>

#include "app/program_test.h"
#include "platform/files.h"

namespace lumora::app {
namespace {

using testing::ElementsAre;

/// Writes beyond a size fail in this process, as on a full disk. It needs no privileges, and it stops a test that
/// runs as root, where a folder's permissions would not.
class FailedSaves : public ProgramTest {
protected:
    ~FailedSaves() override { setrlimit(RLIMIT_FSIZE, &before_); }

    void limit_files_to(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    /// Closes the main window, and answers whether to go on closing after failures.
    QStringList close(Answer quit_anyway) {
        user.will_answer(Answer::yes);
        user.will_answer(quit_anyway);
        EXPECT_EQ(window().close(), quit_anyway == Answer::yes);
        return user.take_messages();
    }

    const QString too_big = "：文件超出系统允许的大小";

private:
    rlimit before_ = [] {
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        return limit;
    }();
};

TEST_F(FailedSaves, TheCloseSaysWhyAFileCouldNotBeSaved) {
    install(SampleGame::happy_ten, 500);
    launch();
    limit_files_to(100'000);  // below the store of 500 draws, above every other file
    EXPECT_THAT(close(Answer::no),
                ElementsAre("是否退出本软件？", "以下文件未能保存：\n无法保存文件 " + path("database/basedata0.rec") +
                                                    too_big + "\n\n仍要退出吗？"));
}

TEST_F(FailedSaves, AFolderThatTakesNoFileIsNamedOnceAtTheStartAndOnceAtTheClose) {
    install(SampleGame::happy_ten, 20);
    launch();
    quit();
    limit_files_to(0);
    launch();
    EXPECT_THAT(
        user.take_messages(),
        ElementsAre("无法在程序文件夹的 save 中保存文件（文件超出系统允许的大小），本次所做的更改将无法保存。"));

    const QStringList messages = close(Answer::yes);
    ASSERT_EQ(messages.size(), 2);
    const QStringList lines = messages[1].split('\n');
    EXPECT_EQ(lines.first(), "以下文件未能保存：");
    EXPECT_EQ(lines.last(), "仍要退出吗？");
    const char* const names[] = {"database/basedata0.rec", "save/control.ini",    "save/datainfo.ini",
                                 "save/selfzbcollect.zbc", "save/alarm_calc.xml", "save/alarm_set_p80.ini",
                                 "save/zhgl_xml_file.xml", "exitset.zh"};
    for (const char* name : names) EXPECT_TRUE(lines.contains("无法保存文件 " + path(name) + too_big)) << name;
    EXPECT_EQ(lines.filter(too_big).size(), std::size(names)) << qPrintable(messages[1]);
}

// A folder linked to a disk that was since taken away is named with where it leads at the close, in place of its files,
// as at the start, and so at the end of a desktop session; a save of one of its files says the same of it.
TEST_F(FailedSaves, AFolderLinkedToADiskThatIsGoneIsNamedAtTheCloseAsAtTheStart) {
    install(SampleGame::five_of_eleven, 12);
    const QTemporaryDir elsewhere;
    const QString gone = elsewhere.filePath("disk/database");
    ASSERT_TRUE(QDir().rename(path("database"), elsewhere.filePath("database")));
    ASSERT_TRUE(QFile::link(gone, path("database")));
    const QString word = "程序文件夹中的 database 是链接，指向 " + gone +
                         "，但那里没有这个文件夹（所在的磁盘也许未接上），其中的文件无法读取或保存。";
    launch();
    const QStringList messages = user.take_messages();
    ASSERT_THAT(messages, testing::SizeIs(1));
    EXPECT_EQ(messages[0].split('\n').first(), word);

    click(window(), "n_cpstyle");
    EXPECT_THAT(user.take_messages(),
                ElementsAre("无法保存文件 " + path("database/basedata4.rec") + "：文件夹 " + path("database") +
                            " 是链接，指向 " + gone + "，但那里没有这个文件夹（所在的磁盘也许未接上）"));
    EXPECT_THAT(close(Answer::no), ElementsAre("是否退出本软件？", "以下文件未能保存：\n" + word + "\n\n仍要退出吗？"));
    EXPECT_FALSE(program->workspace().save_all());
    EXPECT_THAT(user.take_messages(), ElementsAre("以下文件未能保存：\n" + word));
    program.reset();
    EXPECT_FALSE(entry_exists(elsewhere.filePath("disk")));

    // So is a folder that the program makes for its files, at a start that could make none of them there.
    ASSERT_TRUE(QFile::remove(path("database")) && QDir().rename(elsewhere.filePath("database"), path("database")));
    delete_folder(path("save/tdsh"));
    ASSERT_TRUE(QFile::link(elsewhere.filePath("disk/tdsh"), path("save/tdsh")));
    launch();
    EXPECT_THAT(user.take_messages(),
                ElementsAre("程序文件夹中的 save/tdsh 是链接，指向 " + elsewhere.filePath("disk/tdsh") +
                            "，但那里没有这个文件夹（所在的磁盘也许未接上），其中的文件无法读取或保存。"));
    EXPECT_FALSE(entry_exists(elsewhere.filePath("disk")));
}

}  // namespace
}  // namespace lumora::app
