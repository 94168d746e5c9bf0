// Text that the program's files cannot hold, for they are in code page 936: what is typed is taken without such
// characters, with a word, and a save that would lose any fails with the file and the text named, and leaves the old
// file as it was.

#include <QInputMethodEvent>

#include "app/good_files.h"
#include "app/program_test.h"
#include "platform/code_page.h"
#include "platform/files.h"
#include "platform/text.h"

namespace lumora::app {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr QByteArrayView utf8_mark = "\xEF\xBB\xBF";
const QString alarm_file = "save/alarm_set_p80.ini";
const QString settings_file = "save/datainfo.ini";

QString kept_out(const QString& characters) {
    return "程序的文件使用GBK编码（代码页936），无法保存“" + characters + "”，已从输入中去掉。";
}

QString refused(const QString& line, const QString& characters) {
    return "“" + line + "”中的“" + characters + "”无法以GBK编码（代码页936）保存，请改用其他字符";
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

    /// Closes the main window, and answers whether to go on closing after failed saves.
    QStringList close(Answer quit_anyway) {
        user.will_answer(Answer::yes);
        user.will_answer(quit_anyway);
        EXPECT_EQ(window().close(), quit_anyway == Answer::yes);
        if (quit_anyway == Answer::yes) program.reset();
        return user.take_messages();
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

TEST_F(StoredText, ASaveThatWouldLoseCharactersFailsByNameAndLeavesTheFile) {
    // Files that an editor saved as UTF-8, with characters that code page 936 lacks.
    launch();
    quit();
    const QString caption = "str_caption=单码한국😀", playway = "str_playway_name=原始玩法😀";
    const QByteArray alarms =
        utf8_mark.toByteArray() + QString(good_files::alarm_set).replace("str_caption=单码", caption).toUtf8();
    QString settings_text = read_text(path(settings_file));
    const qsizetype type_0 = settings_text.indexOf("str_playway_name=原始玩法");
    ASSERT_GE(type_0, 0);
    const QByteArray settings =
        utf8_mark.toByteArray() + settings_text.replace(type_0, playway.size() - 2, playway).toUtf8();
    write_bytes(path(alarm_file), alarms);
    write_bytes(path(settings_file), settings);

    launch();
    EXPECT_THAT(user.take_messages(), testing::IsEmpty());
    EXPECT_EQ(core().type_settings().str_playway_name, "原始玩法😀");
    click(window(), "n_set");
    EXPECT_EQ(column_of(window(), "lb_alarm_set").value(0), "单码한국😀");

    // The close names both files and their texts in its one box, and the user may stay. The alarm has gone off, and
    // the alarm history holds its caption too.
    QStringList messages = close(Answer::no);
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[0], "是否退出本软件？");
    QStringList lines = messages[1].split('\n');
    EXPECT_EQ(lines.first(), "以下文件未能保存：");
    EXPECT_EQ(lines.last(), "仍要退出吗？");
    const auto said_about = [&](const QString& file) {
        return lines.filter("无法保存文件 " + path(file) + "：第").value(0).toStdString();
    };
    EXPECT_THAT(said_about(alarm_file), HasSubstr(refused(caption, "한국😀").toStdString()));
    EXPECT_THAT(said_about(settings_file), HasSubstr(refused(playway, "😀").toStdString()));
    EXPECT_THAT(said_about("save/alarm_calc.xml"), HasSubstr("中的“한국😀”无法以GBK编码（代码页936）保存"));
    EXPECT_EQ(lines.filter("无法保存文件 ").size(), 3);
    EXPECT_EQ(read_bytes(path(alarm_file)), alarms);
    EXPECT_EQ(read_bytes(path(settings_file)), settings);

    // Once the caption is mended the alarms are saved, in code page 936 again; the settings and the history, which
    // keeps what went off, still are not.
    rename_first_alarm("单码", "单码");
    messages = close(Answer::yes);
    ASSERT_EQ(messages.size(), 2);
    lines = messages[1].split('\n');
    EXPECT_EQ(lines.filter("无法保存文件 ").size(), 2);
    EXPECT_FALSE(said_about(settings_file).empty());
    EXPECT_FALSE(said_about("save/alarm_calc.xml").empty());
    EXPECT_EQ(read_bytes(path(settings_file)), settings);
    const QByteArray saved = read_bytes(path(alarm_file));
    EXPECT_FALSE(saved.startsWith(utf8_mark));
    EXPECT_THAT(split_lines(decode_936(saved)), testing::Contains("str_caption=单码"));

    launch();
    EXPECT_THAT(user.take_messages(), testing::IsEmpty());
    EXPECT_EQ(core().type_settings().str_playway_name, "原始玩法😀");
}

}  // namespace
}  // namespace lumora::app
