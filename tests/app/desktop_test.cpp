// The installed program as a process of its own, worked with the real mouse and keys.

#include <QProcess>
#include <QTest>

#include "app/program_test.h"
#include "platform/files.h"
#include "support/build_paths.h"
#include "support/game_test.h"

namespace lumora {
namespace {

QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(120'000)) << arguments.join(' ').toStdString();
    return process.readAllStandardOutput().trimmed();
}

class DesktopProgram : public GameTest {
protected:
    void install() { run("cmake", {"--install", build_dir(), "--prefix", path("")}); }

    static QString active_title() { return run("xdotool", {"getactivewindow", "getwindowname"}); }

    /// Waits until the window whose title starts so has the keyboard. The window manager names the active window
    /// before it hands it the keyboard, and keys sent in between would go to the window that had it.
    static void await(const QString& title) {
        const auto is_active = [&] {
            const QString active = run("xdotool", {"getactivewindow"});
            return !active.isEmpty() && run("xdotool", {"getwindowfocus"}) == active &&
                   run("xdotool", {"getwindowname", active}).startsWith(title);
        };
        if (!QTest::qWaitFor(is_active, 60'000))
            throw std::runtime_error("no window " + title.toStdString() + ", but " + active_title().toStdString());
    }

    static void keys(const QString& names) { run("xdotool", QStringList{"key", "--delay", "40"} + names.split(' ')); }
    /// Types a path into a file dialog and accepts it. As the path grows, the dialog's completer would show its list,
    /// hide it and show it again, and a list shown again before the window manager has taken the hiding makes Qt
    /// complain on the error output. Behind a leading '#' no part of the path names a file, so the list shows at most
    /// once: when the '#' is taken away.
    static void enter(const QString& path) {
        run("xdotool", {"type", "#" + path});
        keys("Home Delete Return");
    }

    void launch() {
        program.start(path("lumora"), {});
        await("Lumora");
        const auto is_maximised = [] {
            return run("xdotool", {"getactivewindow", "getwindowgeometry"}).contains("Position: 0,0");
        };
        ASSERT_TRUE(QTest::qWaitFor(is_maximised, 60'000));
    }

    void open_data_window() {
        // A menu opened while the program is still coming up can close again.
        for (int attempt = 0; attempt < 3 && !active_title().startsWith("更新数据库"); ++attempt) {
            if (attempt > 0) keys("Escape Escape");
            run("xdotool", {"mousemove", "105", "40", "click", "1"});  // the second menu of the maximised window
            keys("Down Down Return");                                  // the menu opens on its first item
            std::ignore = QTest::qWaitFor([] { return active_title().startsWith("更新数据库"); }, 5'000);
        }
        await("更新数据库");
    }

    void quit() {
        await("Lumora");
        keys("alt+F4");
        await("关闭软件确认");
        keys("alt+y");
        ASSERT_TRUE(program.waitForFinished(60'000));
        EXPECT_EQ(std::pair(program.exitStatus(), program.exitCode()), std::pair(QProcess::NormalExit, 0));
        EXPECT_EQ(program.readAllStandardError(), "");
    }

    QProcess program;
};

TEST_F(DesktopProgram, KeepsItsDrawsOverARestartAndANewInstall) {
    install();
    write_lines(path("in.txt"), {"2024001 1 2 3 4 5 6 7 8", "2024002 2 3 4 5 6 7 8 9", "2024003 3 4 5 6 7 8 9 10"});
    launch();
    open_data_window();
    keys("Tab Tab Tab Tab Tab space");  // 覆盖导入
    await("覆盖方式导入文件");
    enter(path("in.txt"));
    await("更新数据库");
    keys("shift+Tab shift+Tab shift+Tab space");  // 删除
    await("删除");
    keys("alt+y");
    await("更新数据库");
    keys("shift+Tab space");  // 修改
    await("修改开奖号");
    keys("Tab Home 2 0 Return");
    await("更新数据库");
    keys("Escape");
    quit();

    install();
    launch();
    open_data_window();
    keys("Tab Tab Tab Tab Tab Tab space");  // 导出
    await("导出到文本文件");
    enter(path("out"));
    await("选择");
    keys("alt+y");
    await("更新数据库");
    keys("Escape");
    quit();
    EXPECT_THAT(read_lines(path("out.txt")),
                testing::ElementsAre("2024001 01 02 03 04 05 06 07 08 ", "2024002 20 03 04 05 06 07 08 09 "));
}

// The first run is minimised, as when the user double-clicks the program again to get back to it.
TEST_F(DesktopProgram, ASecondStartBringsTheRunningWindowToTheFrontAndChangesNothing) {
    install();
    launch();
    const QString first = run("xdotool", {"getactivewindow"});
    run("xdotool", {"windowminimize", "--sync", first});
    const QMap<QString, QByteArray> before = app::entries({path("")}, app::RunLocks::kept);

    QProcess second;
    second.start(path("lumora"), {});
    // Its box, over the first window brought back.
    const auto box_is_active = [&] {
        return run("xdotool", {"getactivewindow", "getwindowpid"}) == QString::number(second.processId());
    };
    ASSERT_TRUE(QTest::qWaitFor(box_is_active, 60'000)) << "no box of the second start";
    await("Lumora");
    keys("Return");
    ASSERT_TRUE(second.waitForFinished(60'000));
    EXPECT_EQ(std::pair(second.exitStatus(), second.exitCode()), std::pair(QProcess::NormalExit, 0));
    EXPECT_EQ(second.readAllStandardError(), "");
    await("Lumora");
    EXPECT_EQ(run("xdotool", {"getactivewindow"}), first);
    EXPECT_TRUE(app::entries({path("")}, app::RunLocks::kept) == before);
    quit();
}

}  // namespace
}  // namespace lumora
