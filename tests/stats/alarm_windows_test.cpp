#include <QScreen>

#include "platform/files.h"
#include "stats/ui/alarms/alarm_page.h"
#include "stats/ui/alarms/alarm_watch.h"
#include "support/window_test.h"

namespace lumora::stats {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class AlarmWindows : public WindowTest {
protected:
    struct Desk {
        explicit Desk(Core& core) : indicators(core), alarms(core) {}

        Indicators indicators;
        Combine combine{indicators};
        Alarms alarms;
        QWidget window;
        AlarmWatch watch{alarms, combine, &window};
    };

    void open(const AlarmList& conditions, SampleGame game = SampleGame::happy_ten) {
        start(game, 20);
        desk = std::make_unique<Desk>(core());
        alarms() = conditions;
        set_layout(&window(), Column{grow(new AlarmPage(desk->alarms, desk->watch, desk->indicators))});
        window().show();
    }

    void in_builder(const QString& opener, const std::function<void(QDialog&)>& work) {
        user.in_dialog("f_alarm_set", [&](QDialog& builder) {
            work(builder);
            click(builder, "b_ok");
        });
        click(window(), opener);
    }

    void select(std::initializer_list<int> rows) {
        auto& list = find<QListWidget>(window(), "lb_alarm_set");
        list.clearSelection();
        for (const int row : rows) list.setCurrentRow(row, QItemSelectionModel::Select);
    }

    QWidget& window() { return desk->window; }
    AlarmList& alarms() { return desk->alarms.alarm_conditions; }
    QStringList lines() { return column_of(window(), "lb_alarm_set"); }

    std::unique_ptr<Desk> desk;
};

TEST_F(AlarmWindows, AnyNumberAddsOneAlarmPerNumberButCannotModifyOne) {
    open({});
    in_builder("b_alarm_add", [](QDialog& builder) { EXPECT_FALSE(find<QWidget>(builder, "e_dm_cs").isVisible()); });
    EXPECT_THAT(user.take_messages(), ElementsAre("任意码条件已转换成20个具体的警报条件。"));
    ASSERT_THAT(lines(), SizeIs(20));
    const talarminfodata first{"单码01遗漏5期以上",
                               "combine_num_ylz(z_num1,z_num2,z_num3,z_num4,z_num5,z_num6,z_num7,z_num8,01)>4",
                               "0@1@0@5@>@3@0"};
    EXPECT_EQ(alarms()[0], first);

    select({0});
    in_builder("b_alarm_modify", [](QDialog& builder) { choose(builder, "combo_dm_hm", "任意码"); });
    EXPECT_THAT(user.take_messages(), ElementsAre("修改时不能将单码报警的号码设成任意码。"));
    EXPECT_EQ(alarms()[0], first);
}

TEST_F(AlarmWindows, ModifyingRestoresEveryChoiceOfEveryKind) {
    AlarmList stored;
    for (const char* parameters :
         {"0@7@1@9@<@2@1", "1@03,04@1@8@=@1", "2@39@1@7@<@4", "3@1@6@11", "4@跨度@z_kd@0@3,4@12", "4@和值@z_hz@1@3",
          "4@跨度@z_kd@2@5@13@=@6", "5@1@012,349@14@>@7"}) {
        stored.push_back({.str_param = parameters});
    }
    open(stored, SampleGame::three_digits);
    for (int row = 0; row < std::ssize(stored); ++row) {
        select({row});
        in_builder("b_alarm_modify", [](QDialog& builder) { screenshot(builder, "alarm_builder"); });
        EXPECT_EQ(alarms()[row].str_param, stored[row].str_param);
        EXPECT_FALSE(lines()[row].isEmpty());
    }
    screenshot(window(), "alarm_page");
}

TEST_F(AlarmWindows, BadInputKeepsTheBuilderOpen) {
    open({});
    in_builder("b_alarm_add", [&](QDialog& builder) {
        click(builder, "rb_whz");
        type_into(builder, "e_whz_hm", "1a");
        click(builder, "b_ok");
        EXPECT_THAT(user.take_messages(), ElementsAre("公式有误"));
        type_into(builder, "e_whz_hm", "1");
    });
    EXPECT_THAT(lines(), ElementsAre("尾号组报警：尾号组：1遗漏5期以上"));
}

TEST_F(AlarmWindows, ABaseListGoesThroughItsFile) {
    open({{.str_param = "5@0@123@5@=@0"}}, SampleGame::three_digits);
    select({0});
    in_builder("b_alarm_modify", [&](QDialog& builder) {
        type_into(builder, "m_dd_content", "无");
        click(builder, "b_dd_save");
        EXPECT_THAT(user.take_messages(), ElementsAre("大底中没有包含一注号码，请重新输入。"));
        type_into(builder, "m_dd_content", "12\n3；456");
        user.will_choose_file(path("bets"));
        click(builder, "b_dd_save");
        EXPECT_THAT(read_lines(path("bets.txt")), ElementsAre("012", "003", "456"));
        user.will_choose_file(path("bets.txt"));
        click(builder, "b_dd_load");
        EXPECT_EQ(text_of(builder, "m_dd_content"), "012,003,456");
    });
}

TEST_F(AlarmWindows, TheListIsCompoundedRenamedSavedAndLoaded) {
    open({{"甲", "A"}, {"乙", "B"}, {"丙", "C"}, {"丁", "D"}});
    select({2});
    click(window(), "b_alarm_tjfh");
    EXPECT_THAT(user.take_messages(), SizeIs(1));
    select({2, 0});
    user.in_dialog("f_tjfh", [](QDialog& dialog) {
        click(dialog, "rb_or");
        screenshot(dialog, "alarm_compound");
        click(dialog, "b_ok");
    });
    click(window(), "b_alarm_tjfh");
    EXPECT_THAT(lines(), ElementsAre("乙", "丁", "条件复合：甲、丙的或关系复合"));
    EXPECT_EQ(alarms().back().str_zb, "(A)#(C)");
    click(window(), "b_alarm_modify");
    EXPECT_THAT(user.take_messages(), ElementsAre("此条件不能修改!"));

    user.in_dialog("f_edit", [](QDialog& dialog) {
        dialog.findChild<QLineEdit*>()->setText("新 名\\");
        click(dialog, "b_ok");
    });
    click(window(), "b_alarm_name");
    select({0});
    click(window(), "b_alarm_delete");
    user.will_choose_file(path("abc"));
    click(window(), "b_alarm_save");
    user.will_answer(Answer::yes);
    click(window(), "b_alarm_clear");
    EXPECT_THAT(user.take_messages(), ElementsAre("是否清除已有警报设置？"));
    EXPECT_THAT(alarms(), IsEmpty());
    user.will_choose_file(path("abc.8ini"));
    click(window(), "b_alarm_load");
    EXPECT_THAT(lines(), ElementsAre("丁", "新 名\\"));
}

TEST_F(AlarmWindows, ThePopupBrowsesTheRingAndGroupsTheTickedAlarmsOfTheShownSlot) {
    open({{"甲", "1=1"}, {"乙", "2=2"}, {"丙", "3=3"}});
    click(window(), "cb_alarm_active");
    type_into(window(), "e_alarm_delay", "0");
    click(window(), "b_alarm_confirm");
    click(window(), "b_alarm_refresh");
    alarms() = {{"丁", "1"}};
    click(window(), "b_alarm_refresh");
    QApplication::processEvents();
    EXPECT_EQ(desk->watch.popup(), nullptr);

    click(window(), "b_alarm_history");
    QWidget& popup = find<QWidget>(window(), "f_alarm");
    ASSERT_TRUE(QTest::qWaitFor([&] { return popup.height() == 185; }));
    EXPECT_EQ(popup.geometry().bottom(), popup.screen()->availableGeometry().bottom());
    const std::pair<const char*, const char*> steps[] = {{"b_next", "丁"},      {"b_top", ""},   {"b_bottom", "丁"},
                                                         {"b_prior", "甲乙丙"}, {"b_prior", ""}, {"b_next", "甲乙丙"}};
    for (const auto& [step, captions] : steps) {
        click(popup, step);
        EXPECT_EQ(column_of(popup, "clb_alarm").join(""), captions) << step;
    }

    click_hidden(popup, "n_allnot");
    for (const int row : {0, 2}) click_row(popup, "clb_alarm", row);
    user.in_dialog("f_tjfz", [](QDialog& dialog) {
        EXPECT_TRUE(dialog.windowTitle().endsWith("即消除警报）"));
        EXPECT_THAT(column_of(dialog, "lb_tjfz"), ElementsAre("消除警报：甲 取值：0 ", "消除警报：丙 取值：0 "));
        click(dialog, "b_ok");
    });
    click(popup, "b_cond");
    EXPECT_THAT(user.take_messages(), SizeIs(1));
    EXPECT_EQ(desk->indicators.custom_conditions.at(0).formula, "combine_cond(in(1=1,0),in(3=3,0),0,0)");
}

TEST_F(AlarmWindows, ThePopupWaitsWhileADialogWouldMakeItImpossibleToClose) {
    open({{"甲", "1"}});
    core().datainfo.i_alarm_delay = 0;
    const auto popup_becomes = [&](bool visible) {
        return QTest::qWaitFor([&] { return desk->watch.popup() && desk->watch.popup()->isVisible() == visible; });
    };
    in_builder("b_alarm_add", [&](QDialog&) {
        desk->watch.compute_alarms();
        EXPECT_TRUE(popup_becomes(false));
        desk->watch.compute_alarms();  // due again, behind the same dialog
        QTest::qWait(20);
        EXPECT_FALSE(desk->watch.popup()->isVisible());
    });
    EXPECT_TRUE(popup_becomes(true));

    // A new evaluation in which nothing fires ends the wait.
    in_builder("b_alarm_add", [&](QDialog&) {
        EXPECT_TRUE(popup_becomes(false));
        alarms().clear();
        desk->watch.compute_alarms();
    });
    QApplication::processEvents();
    EXPECT_FALSE(desk->watch.popup()->isVisible());
    EXPECT_THAT(user.take_messages(), SizeIs(2));
}

TEST_F(AlarmWindows, AFailingAlarmIsNamedOnceAndAgainOnRefresh) {
    open({{"坏条件", "1/0"}});
    desk->watch.compute_alarms();
    desk->watch.compute_alarms();
    EXPECT_THAT(problems, ElementsAre("以下警报条件的公式有误，已跳过：\n坏条件"));
    click(window(), "b_alarm_refresh");
    EXPECT_THAT(problems, SizeIs(2));
}

}  // namespace
}  // namespace lumora::stats
