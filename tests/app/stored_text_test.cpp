// Text that the program's files cannot hold, for they are in code page 936: what is typed, pasted or dropped is taken
// without such characters, with a word, and so is what an editor saved in a file of the program's own as UTF-8.

#include <QClipboard>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>

#include "app/good_files.h"
#include "app/program_test.h"
#include "platform/code_page.h"
#include "platform/files.h"
#include "platform/text.h"

namespace lumora::app {
namespace {

using testing::ElementsAre;

constexpr QByteArrayView utf8_mark = "\xEF\xBB\xBF";
const QString alarm_file = "save/alarm_set_p80.ini";
const QString settings_file = "save/datainfo.ini";

QString kept_out(const QString& characters) {
    return "程序的文件使用GBK编码（代码页936），无法保存“" + characters + "”，已从输入中去掉。";
}

class StoredText : public ProgramTest {
protected:
    StoredText() {
        install(SampleGame::happy_ten, 20);
        write_text(path(alarm_file), good_files::alarm_set);
        write_text(path("save/selfzbcollect.zbc"), good_files::indicator_groups);
    }

    /// Gives the alarm on the first line another caption through 修改名称, as it is typed.
    void rename_first_alarm(const QString& typed, const QString& taken) {
        click_row(window(), "lb_alarm_set", 0);
        user.in_dialog("f_edit", [&](QDialog& dialog) {
            type_into(dialog, "edit1", typed);
            QApplication::processEvents();  // the box comes once the typing is over
            EXPECT_EQ(text_of(dialog, "edit1"), taken);
            click(dialog, "b_ok");
        });
        click(window(), "b_alarm_name");
        EXPECT_EQ(column_of(window(), "lb_alarm_set").value(0), taken);
    }
};

TEST_F(StoredText, WhatIsTypedIsTakenWithoutTheCharactersThatTheFilesLack) {
    launch();
    click(window(), "n_set");
    rename_first_alarm("单码한국😀", "单码");
    EXPECT_THAT(user.take_messages(), ElementsAre(kept_out("한국😀")));
    rename_first_alarm("单码二", "单码二");
    EXPECT_THAT(user.take_messages(), testing::IsEmpty());

    // A memo takes what an input method gives it, or what is pasted, in the same way.
    click(window(), "n_zbpx");
    user.in_dialog("f_memo", [](QDialog& dialog) {
        auto& memo = find<QPlainTextEdit>(dialog, "m_content");
        memo.selectAll();
        QInputMethodEvent typed;
        typed.setCommitString("和值😀    z_hz\n跨度    z_kd");
        QApplication::sendEvent(&memo, &typed);
        QApplication::processEvents();
        EXPECT_EQ(memo.toPlainText(), "和值    z_hz\n跨度    z_kd");
        click(dialog, "b_ok");
    });
    click(window(), "b_simplemodify");
    EXPECT_THAT(user.take_messages(), ElementsAre(kept_out("😀")));

    quit();
    EXPECT_THAT(read_lines(path(alarm_file)), testing::Contains("str_caption=单码二"));
    EXPECT_THAT(read_lines(path("save/selfzbcollect.zbc")), testing::Contains("和值    z_hz"));
}

TEST_F(StoredText, ADropOrAnUndoLetsNoSuchCharacterIn) {
    launch();
    click(window(), "n_zbpx");
    user.in_dialog("f_memo", [](QDialog& dialog) {
        auto& memo = find<QPlainTextEdit>(dialog, "m_content");
        memo.setPlainText("和值    z_hz\n");
        memo.moveCursor(QTextCursor::End);
        QMimeData dropped;
        dropped.setText("跨度😀    z_kd\n");
        const QPoint at = memo.cursorRect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(memo.viewport(), &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(memo.viewport(), &move);
        QDropEvent drop(at, Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(memo.viewport(), &drop);
        QApplication::processEvents();
        EXPECT_TRUE(drop.isAccepted());
        EXPECT_EQ(memo.toPlainText(), "和值    z_hz\n跨度    z_kd\n");

        // Undoing what took the characters out undoes the paste that brought them.
        QApplication::clipboard()->setText("振幅한国    zf(z_num1)");
        const std::unique_ptr<QMenu> menu(memo.createStandardContextMenu());
        const auto action = [&](const char* name) {
            QAction* found = menu->findChild<QAction*>(name);
            EXPECT_TRUE(found) << name;
            return found;
        };
        memo.moveCursor(QTextCursor::End);
        action("edit-paste")->trigger();
        QApplication::processEvents();
        EXPECT_EQ(memo.toPlainText(), "和值    z_hz\n跨度    z_kd\n振幅国    zf(z_num1)");
        action("edit-undo")->trigger();
        EXPECT_EQ(memo.toPlainText(), "和值    z_hz\n跨度    z_kd\n");
        memo.redo();
        EXPECT_EQ(memo.toPlainText(), "和值    z_hz\n跨度    z_kd\n振幅国    zf(z_num1)");
        action("edit-undo")->trigger();
        action("edit-undo")->trigger();
        EXPECT_EQ(memo.toPlainText(), "和值    z_hz\n");
        click(dialog, "b_ok");
    });
    click(window(), "b_simplemodify");
    EXPECT_THAT(user.take_messages(), ElementsAre(kept_out("😀"), kept_out("한")));
    quit();
    EXPECT_THAT(read_lines(path("save/selfzbcollect.zbc")), testing::Contains("和值    z_hz"));
}

TEST_F(StoredText, CharactersThatAFileReadCannotHoldAreToldOnceAndBlockNoSave) {
    // Files that an editor saved as UTF-8, with characters that code page 936 lacks.
    launch();
    quit();
    const QString caption = "str_caption=单码한국😀", playway = "str_playway_name=原始玩法😀";
    QString settings_text = read_text(path(settings_file));
    const qsizetype type_0 = settings_text.indexOf("str_playway_name=原始玩法");
    ASSERT_GE(type_0, 0);
    const struct {
        QString name;
        QString text;
        QString lacking;
    } files[] = {
        {alarm_file, QString(good_files::alarm_set).replace("str_caption=单码", caption), "한국😀"},
        {settings_file, settings_text.replace(type_0, playway.size() - 2, playway), "😀"},
        {"save/selfzbcollect.zbc", QString(good_files::indicator_groups).replace("振幅", "振幅😀"), "😀"},
        {"save/tdsh/xtjs_zb.txt", "和尾한    z_hz%10\n振幅    zf(z_num1)*2\n", "한"},
    };
    for (const auto& file : files) write_bytes(path(file.name), utf8_mark.toByteArray() + file.text.toUtf8());

    // Each is told where it is read, once, and kept aside as it was.
    launch();
    click(window(), "n_tdsh");
    const QString said = user.take_messages().join('\n');
    for (const auto& file : files) {
        EXPECT_TRUE(said.contains("文件 " + file.name + " 中的“" + file.lacking +
                                  "”无法以GBK编码（代码页936）保存，已从中去掉；原文件已改名为 " + file.name +
                                  ".bad 保留。"))
            << qPrintable(said);
        EXPECT_EQ(read_bytes(path(file.name + ".bad")), utf8_mark.toByteArray() + file.text.toUtf8());
    }
    EXPECT_EQ(core().type_settings().str_playway_name, "原始玩法");
    EXPECT_TRUE(QFile::exists(path("save/tdsh/杀和尾0.txt")));
    click(window(), "n_set");
    EXPECT_EQ(column_of(window(), "lb_alarm_set").value(0), "单码");

    // Every save goes through: the archive, and at the close each file, with the alarm history that the alarm wrote.
    user.will_choose_file(path("kept.sst"));
    click(window(), "n_saveset");
    EXPECT_TRUE(QFile::exists(path("kept.sst")));
    EXPECT_THAT(user.take_messages(), testing::IsEmpty());
    user.will_answer(Answer::yes);
    EXPECT_TRUE(window().close());
    program.reset();
    EXPECT_THAT(user.take_messages(), ElementsAre("是否退出本软件？"));
    EXPECT_THAT(split_lines(decode_936(read_bytes(path(alarm_file)))), testing::Contains("str_caption=单码"));
    EXPECT_THAT(read_lines(path("save/selfzbcollect.zbc")), testing::Contains("振幅    zf(ref(z_num1,2))"));

    for (const auto& file : files) QFile::remove(path(file.name + ".bad"));
    launch();
    click(window(), "n_tdsh");
    EXPECT_THAT(user.take_messages(), testing::IsEmpty());
    EXPECT_EQ(core().type_settings().str_playway_name, "原始玩法");
    quit();
    for (const auto& file : files) EXPECT_FALSE(QFile::exists(path(file.name + ".bad")));
}

}  // namespace
}  // namespace lumora::app
