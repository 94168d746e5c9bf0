#include "app/program_test.h"
#include "platform/files.h"
#include "support/web_server.h"

namespace lumora::app {
namespace {

using testing::SizeIs;

class AlarmsInTheProgram : public ProgramTest {
protected:
    void add_alarm(const QString& kind, const std::function<void(QDialog&)>& work) {
        user.in_dialog("f_alarm_set", [&](QDialog& builder) {
            EXPECT_FALSE(find<QWidget>(builder, "m_dd_content").isVisible());
            click(builder, kind);
            work(builder);
            click(builder, "b_ok");
        });
        click(window(), "b_alarm_add");
    }

    /// Clicks a field that opens a check list, and toggles these rows in it.
    void tick(QDialog& builder, const QString& field, const QString& dialog, const QString& list, const Numbers& rows) {
        user.in_dialog(dialog, [&](QDialog& picker) {
            for (const int row : rows) click_row(picker, list, row);
            screenshot(picker, dialog);
            click(picker, "b_ok");
        });
        QTest::mouseClick(&find<QWidget>(builder, field), Qt::LeftButton);
    }

    void add_one_of_each_kind() {
        add_alarm("rb_dm", [](QDialog& builder) { choose(builder, "combo_dm_hm", "07"); });
        add_alarm("rb_fs", [&](QDialog& builder) { tick(builder, "e_fs_hm", "f_selectwh", "cb1", {3, 7}); });
        add_alarm("rb_whz", [](QDialog&) {});
        add_alarm("rb_xt", [](QDialog& builder) { type_into(builder, "e_xt_qs", "5"); });
        add_alarm("rb_zb", [&](QDialog& builder) {
            user.in_dialog("f_zbchoose", [](QDialog& chooser) {
                type_into(chooser, "e_zbcode", "z_hz");
                type_into(chooser, "e_zbname", "和值");
                click(chooser, "b_ok");
            });
            click(builder, "b_zb_sel");
            tick(builder, "e_zb_yl_z", "f_getchoiceextend_plus", "clb_values", {10, 9});
            screenshot(builder, "alarm_builder");
        });
    }
};

TEST_F(AlarmsInTheProgram, AreBuiltFireOnANewDrawBecomeAGroupAndSurviveARestart) {
    // Only the first draw has what the alarms look for, so all of them fire with the fifth draw after it.
    install(SampleGame::three_digits, {{7, 1, 2}, {3, 4, 5}, {4, 4, 6}, {3, 8, 9}, {4, 5, 6}});
    write_text(path("save/alarm_set_p30.ini"), "[basic]\ni_count=1\n[data0]\nstr_zb=0\nstr_param=5@0@123@5@=@0\n");
    launch();
    click(window(), "n_set");
    type_into(window(), "e_alarm_delay", "0");
    click(window(), "b_alarm_confirm");

    click_row(window(), "lb_alarm_set", 0);
    user.in_dialog("f_alarm_set", [](QDialog& builder) {
        EXPECT_FALSE(find<QWidget>(builder, "rb_dd").isVisible());
        type_into(builder, "m_dd_content", "712\n12");
        click(builder, "b_ok");
    });
    click(window(), "b_alarm_modify");
    add_one_of_each_kind();
    const QStringList captions{
        "大底警报：5期内出现次数=0（单选号码：712,012）", "单码报警：07遗漏5期以上",
        "号码组报警：号码组：01,02,07遗漏5期以上",        "尾号组报警：尾号组：012遗漏5期以上",
        "尾形态报警：尾1的形态（大）遗漏5期以上",         "指标值遗漏报警：和值的值（9,10）遗漏5期以上"};
    EXPECT_EQ(column_of(window(), "lb_alarm_set"), captions);
    screenshot(window(), "alarm_settings");
    click(window(), "b_alarm_refresh");
    EXPECT_EQ(program->workspace().alarms.alarm_history.b_cur, 0);

    through("n_gxsjq", "f_gxsjq", [](QDialog& data) {
        type_into(data, "e_qs", "2024006");
        find<NumbersField>(data, "e_zh").set_numbers(Numbers{3, 5, 9});
        click(data, "b_add");
        click(data, "b_return");
    });
    ASSERT_TRUE(QTest::qWaitFor([&] {
        const auto* popup = window().findChild<QWidget*>("f_alarm");
        return popup && popup->isVisible() && popup->height() == 185;
    }));
    QWidget& popup = find<QWidget>(window(), "f_alarm");
    EXPECT_EQ(text_of(popup, "title"), "警报信息（截至2024006期）");
    EXPECT_EQ(column_of(popup, "clb_alarm"), captions);
    screenshot(popup, "alarm_popup");

    user.in_dialog("f_tjfz", [](QDialog& group) { click(group, "b_ok"); });
    click(popup, "b_cond");
    EXPECT_THAT(user.take_messages(), SizeIs(1));
    EXPECT_EQ(ConditionGroup::unpack(program->workspace().indicators.custom_conditions.at(0)).value().members.size(),
              6);

    relaunch();
    click(window(), "n_set");
    EXPECT_EQ(column_of(window(), "lb_alarm_set"), captions);
    click(window(), "b_alarm_history");
    click(find<QWidget>(window(), "f_alarm"), "b_prior");
    EXPECT_EQ(column_of(window(), "clb_alarm"), captions);
}

TEST_F(AlarmsInTheProgram, AMisspeltCountKeepsTheAlarmsAndSetsTheFileAside) {
    install(SampleGame::three_digits, 8);
    const QString file = path("save/alarm_set_p30.ini");
    const QString text =
        "[basic]\ni_cuont=2\n[data0]\nstr_caption=甲\nstr_zb=z_hz>30\n"
        "[data1]\nstr_caption=乙\nstr_zb=z_kd=0\nbln_addition=1\n";
    write_text(file, text);
    launch();
    click(window(), "n_set");
    EXPECT_THAT(column_of(window(), "lb_alarm_set"), testing::ElementsAre("甲", "乙"));
    EXPECT_THAT(
        user.take_messages(),
        testing::ElementsAre("文件 save/alarm_set_p30.ini 已损坏（[basic] i_cuont：无法识别的设置项；[basic]：缺少 "
                             "i_count；其余照常使用），已改名为 save/alarm_set_p30.ini.bad 保留。"));
    EXPECT_EQ(read_text(file + ".bad"), text);
    quit();
    EXPECT_THAT(read_text(file).toStdString(), testing::HasSubstr("i_count=2"));

    launch();
    click(window(), "n_set");
    EXPECT_THAT(column_of(window(), "lb_alarm_set"), testing::ElementsAre("甲", "乙"));
    EXPECT_THAT(user.take_messages(), testing::IsEmpty());
}

TEST_F(AlarmsInTheProgram, AnAlarmWhoseFormulaLineIsDamagedIsSetAsideOnceAndTheNextStartIsQuiet) {
    install(SampleGame::three_digits, 8);
    const QString file = path("save/alarm_set_p30.ini");
    const QString good =
        "[basic]\ni_count=2\n[data0]\nstr_caption=甲\nstr_zb=z_hz>30\n[data1]\nstr_caption=跨度\nstr_zb=z_kd=0\n";
    // The last is what an earlier start wrote back in place of the first two.
    for (const QString& formula : {"str_zb=z_kd=0" + QString(QChar(1)), QString("str_zb"), QString("str_zb=")}) {
        SCOPED_TRACE(formula.toStdString());
        const QString damaged = QString(good).replace("str_zb=z_kd=0", formula);
        write_text(file, damaged);
        launch();
        click(window(), "n_set");
        EXPECT_THAT(column_of(window(), "lb_alarm_set"), testing::ElementsAre("甲"));
        const QStringList told = user.take_messages();
        ASSERT_THAT(told, SizeIs(1));
        EXPECT_TRUE(told[0].startsWith("文件 save/alarm_set_p30.ini 已损坏（") && told[0].contains("“跨度”") &&
                    told[0].endsWith("已改名为 save/alarm_set_p30.ini.bad 保留。"))
            << qPrintable(told[0]);
        EXPECT_EQ(read_text(file + ".bad"), damaged);
        quit();
        QFile::remove(file + ".bad");

        launch();
        click(window(), "n_set");
        EXPECT_THAT(column_of(window(), "lb_alarm_set"), testing::ElementsAre("甲"));
        EXPECT_THAT(user.take_messages(), testing::IsEmpty());
        quit();
        EXPECT_FALSE(QFile::exists(file + ".bad"));
    }
}

class DesktopDrawVideo : public ProgramTest {};

TEST_F(DesktopDrawVideo, LoadsThePageOfTheLotteryTypeAndClosesIt) {
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");  // the sandbox cannot start inside a container
    WebServer server;
    server.serve("/Assist/BonusVideo.aspx?lt=4", "<html><title>video</title><body><h1>Draw video</h1></body></html>");
    install(SampleGame::five_digits, 3);
    launch();
    core().procinfo.video_host = server.host();
    const auto title_becomes = [&](const QString& title) {
        return QTest::qWaitFor(
            [&] {
                const auto* browser = window().findChild<QWidget*>("web_browser");
                return browser && browser->property("title") == title;
            },
            120'000);
    };

    click_hidden(window(), "n_vedio");
    ASSERT_TRUE(title_becomes("video"));
    screenshot(window(), "draw_video");
    click(find<QWidget>(window(), "f_vedio"), "b_close");
    EXPECT_TRUE(title_becomes("about:blank"));
}

}  // namespace
}  // namespace lumora::app
