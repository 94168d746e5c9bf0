#include "combine/ui/combine_window.h"

#include <QRegularExpression>
#include <QTabBar>
#include <QTest>

#include "combine/ui/hand_over.h"
#include "combine_window_fixture.h"
#include "platform/files.h"
#include "support/window_test.h"
#include "widgets/check_list.h"

namespace lumora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CombineWindowTest : public CombineWindowFixture {
protected:
    Tf_zh& open() {
        begin(SampleGame::five_of_eleven, {{1, 2, 3, 4, 5}, {7, 8, 9, 10, 11}, {1, 2, 3, 5, 11}, {1, 2, 4, 6, 7}});
        write_lines(path("database/zhzbcollect_p50.zbc"),
                    {"<<<基本", "和值 z_hz", "跨度 z_kd", "<<<定位", "二位 z_num2"});
        write_lines(path("database/funcpart.fp"), {"数据类型"});
        return show_window();
    }

    void click_grid(int row, int column) {
        click_row(*window_, "i_loadzb", row, column);
        QApplication::processEvents();
    }

    std::vector<Numbers> bets() { return numbers_of(core().bet_list); }
};

TEST_F(CombineWindowTest, GoesFromConditionsOfEveryKindToCheckedBets) {
    Tf_zh& window = open();
    will_pick({2, 3, 4, 5, 6, 7});
    click(window, "b_zqkxhm");
    will_pick({1});
    click(window, "b_zqdm");
    EXPECT_EQ(text_of(window, "m_zqdm"), "01 ");

    // The 15 candidates each leave out two of 2..7. These sums need the two to add up to 7, 8, 9 or 10.
    click_grid(1, 0);
    will_allow({18, 19, 20, 21});
    click_grid(1, 2);
    EXPECT_EQ(row_of(window, "i_loadzb", 1)[3], "18 19 20 21 ");
    screenshot(window, "common_indicators");

    open_page(window, "ts_zh_selfzb");
    will_choose_formula("z_num2", {2});
    click(window, "b_addselfzb");
    click(window, "n_selfzb_allrc");
    // Throws out the bets that end in 6, 7.
    confirm("f_tjfz", [&](QDialog& editor) {
        will_choose_formula("z_num4", {6});
        click(editor, "b_add");
        will_choose_formula("z_num5", {7});
        click(editor, "b_add");
        click(editor, "rb_exclude");
    });
    click(window, "b_addfz");
    const QStringList custom_lines{"z_num2 容错 取值: 2 ", "E|0-0,D-{[z_num4],[z_num5]}"};
    EXPECT_EQ(column_of(window, "lb_selfzb"), custom_lines);

    open_page(window, "ts_zh_selfcond");
    confirm("f_selfcond", [](QDialog& dialog) {
        tick(dialog, "clb_selfcond", {3, 7});
        tick(dialog, "clb_gs", {1, 2});
    });
    click(window, "b_addanyzh");
    open_page(window, "ts_zh_selfcond_ws");
    confirm("f_wsset", [](QDialog& dialog) {
        tick(dialog, "clb_tails", {6});
        tick(dialog, "clb_gs", {0});
        click(dialog, "cb_selfcond_ws_rc");
    });
    click(window, "b_wsset_add");

    click(window, "b_filter");
    EXPECT_THAT(bets(), ElementsAre(Numbers{1, 2, 3, 5, 7}, Numbers{1, 2, 4, 5, 7}));
    click(window, "cb_rcnumlimit");
    choose(window, "combo_rcnum_to", "1");
    click(window, "b_filter");
    const std::vector<Numbers> tolerated{{1, 2, 3, 5, 7}, {1, 2, 4, 5, 7}, {1, 3, 4, 5, 7}};
    EXPECT_EQ(bets(), tolerated);
    EXPECT_EQ(text_of(window, "l_zhgl_tzresult"), "投注结果：共3注");

    choose_file_for("n_save_conditions", "set");
    choose_file_for("n_zq_save", "bets");
    click(window, "n_clear_conditions");
    EXPECT_THAT(column_of(window, "lb_wsset"), IsEmpty());
    click(window, "b_filter");
    EXPECT_EQ(core().bet_list.bet_count(), 462);
    choose_file_for("n_load_conditions", "set.zh");
    click(window, "b_contfilter");
    EXPECT_EQ(bets(), tolerated);
    EXPECT_THAT(user.take_messages(), IsEmpty());

    combine().clear_bets();
    choose_file_for("n_zq_load", "bets.txt");
    confirm("f_qh");
    click(window, "n_zqreward");
    EXPECT_THAT(column_of(window, "sg_zqresult", 6), ElementsAre("4", "3", "3"));
    screenshot(window, "combined");
}

TEST_F(CombineWindowTest, KeepsTheOldBetsWhenARunFails) {
    Tf_zh& window = open();
    EXPECT_FALSE(find<QWidget>(window, "b_contfilter").isEnabled());
    will_pick({1, 2, 3, 4, 5, 6});
    click(window, "b_zqdm");
    click(window, "rb_jxzh");
    click_grid(4, 0);
    core().working_set.append(draw_record::of(PREDICTION_DRAW_ID));
    click(window, "b_xzsgl");
    EXPECT_THAT(user.take_messages(),
                ElementsAre("选择红号胆码不能大于6个", "第3个指标(二位)选中后，尚未取值,过滤时将被忽略"));
    EXPECT_FALSE(core().working_set.find(PREDICTION_DRAW_ID));
    const auto picked = bets();
    EXPECT_EQ(picked.size(), 10U);

    click_grid(4, 0);
    click(window, "rb_cgzh");
    EXPECT_EQ(text_of(window, "b_filter"), "常规过滤");
    EXPECT_TRUE(find<QRadioButton>(window, "rb_rx5").isChecked());
    click(window, "cb_rcnumlimit");
    choose(window, "combo_rcnum_from", "2");
    choose(window, "combo_rcnum_to", "1");
    click(window, "b_filter");
    EXPECT_THAT(user.take_messages(), ElementsAre("取值最小值不能大于最大值"));
    EXPECT_EQ(bets(), picked);
    click(window, "cb_rcnumlimit");
    lists().custom_conditions.append({"商", "1/(z_hz-z_hz)", false, {1}});
    click(window, "b_contfilter");
    EXPECT_TRUE(user.take_messages().value(0).startsWith("第1条自定义指标(商)"));
    EXPECT_EQ(bets(), picked);
}

TEST_F(CombineWindowTest, FollowsBroadcastsWhileHidden) {
    Tf_zh& window = open();
    choose(window, "cb_glqh", "2024002");
    EXPECT_EQ(combine().cut_working_set().size(), 1U);
    lists().selfcond_list.append({{1}, false, false, {1}});
    click(window, "b_filter");
    window.hide();

    core().working_set.append(draw_record::of(PREDICTION_DRAW_ID));
    core().type_settings().str_playway_name = "任选玩法";
    for (const Broadcast message : {WM_PLAYWAY_CHANGED, WM_DRAWS_CHANGED, WM_COLLECTIONS_RELOADED})
        window.receive(message);
    EXPECT_EQ(combine().cut_working_set().size(), 4U);
    EXPECT_TRUE(lists().selfcond_list.empty());
    EXPECT_THAT(bets(), IsEmpty());
    EXPECT_THAT(problems, ElementsAre("vude中缺少常用指标的相关文件。"));

    window.show();
    EXPECT_EQ(find<QComboBox>(window, "cb_glqh").count(), 5);
    EXPECT_EQ(text_of(window, "cb_glqh"), "未开奖期");
    click(window, "rb_rx2");
    click(window, "b_filter");
    EXPECT_EQ(bets().size(), 55U);
    EXPECT_LE(window.minimumSizeHint().width(), 1010);
    screenshot(window, "rx");
}

TEST_F(CombineWindowTest, PacksConditionsAndReopensTheGroup) {
    Tf_zh& window = open();
    lists().selfcond_list.assign({{{1, 2}, true, false, {1}}, {{3}, false, false, {0}}});
    open_page(window, "ts_zh_selfcond");
    click_row(window, "lb_selfcond", 0);
    confirm("f_tjfz", [](QDialog& editor) { type_into(editor, "e_fzcaption", "甲"); });
    click(window, "n_selfcond_seltofz");
    EXPECT_THAT(column_of(window, "lb_selfcond"), ElementsAre("号码组: 03 ;命中个数: 0 "));
    const tselfzbnode group{"E|0-0,K-甲{[号码组01,02的命中个数]}", "combine_cond(in(e_hmzh(0,1,2),1),0,0)", false, {1}};
    EXPECT_THAT(lists().custom_conditions.nodes(), ElementsAre(group));

    click_row(window, "lb_selfzb", 0);
    confirm("f_tjfz", [&](QDialog& editor) {
        user.will_choose_file(path("group"));
        click(editor, "b_save");
        click(editor, "b_clear");
        user.will_choose_file(path("group.fz"));
        click(editor, "b_load");
        EXPECT_EQ(text_of(editor, "l_count"), "1");
    });
    click(window, "b_selfzb_modify");
    EXPECT_THAT(lists().custom_conditions.nodes(), ElementsAre(group));

    // A typed formula that only looks like a group is edited as any other, and keeps its new name.
    lists().custom_conditions.assign({{.formula = "combine_cond(z_hz>20,0,0)", .values = {1}}, group, {"和", "z_hz"}});
    click_row(window, "lb_selfzb", 0);
    confirm("f_getchoiceextend_plus", [](QDialog& dialog) { type_into(dialog, "e_zbmm", "大"); });
    click(window, "b_selfzb_modify");
    confirm("f_tjfz", [](QDialog& editor) { click(editor, "b_clear"); });
    click(window, "n_selfzb_allto");
    EXPECT_EQ(lists().custom_conditions.at(2).caption, "和") << "a group without members is cancelled";
    confirm("f_tjfz");
    click(window, "n_selfzb_allto");
    EXPECT_THAT(column_of(window, "lb_selfzb"), ElementsAre("大 取值: 1 ", group.caption, "E|0-0,K-{[和]}"));
    EXPECT_THAT(user.take_messages(),
                testing::Contains("已将选中的出号设置条件打包成条件分组，并转至自定义指标列表中。"));
}

TEST_F(CombineWindowTest, NumberGroupsGoThroughFilesAndTheNotepad) {
    Tf_zh& window = open();
    open_page(window, "ts_zh_selfcond");
    write_lines(path("groups.chs"), {"1-3:0 1 容错", "4=1", "5"});
    lists().selfcond_list.append({{9}, false, false, {0}});
    user.will_answer(Answer::no);
    choose_file_for("b_chset_dr", "groups.chs");
    EXPECT_EQ(user.take_messages().last(), "第3行没有=或:作为分隔符");
    choose_file_for("b_chset_dc", "saved");
    EXPECT_THAT(read_lines(path("saved.chs")), ElementsAre("09=0", "01 02 03=0 1 容错", "04=1"));

    click(window, "b_chset_jsb");
    auto& notepad = find<QDialog>(window, "f_chset_jsb");
    screenshot(notepad, "notepad");
    type_into(notepad, "m_chset", "\n1=06 07\n08");
    click(notepad, "b_ok");
    EXPECT_THAT(user.take_messages(), ElementsAre("第2行没有=或:作为分隔符"));
    EXPECT_EQ(lists().selfcond_list.count(), 3);
    type_into(notepad, "m_chset", "1=06 07");
    click(notepad, "b_swap");
    click(notepad, "b_ok");
    EXPECT_FALSE(notepad.isVisible());
    EXPECT_THAT(column_of(window, "lb_selfcond"), ElementsAre("号码组: 06 07 ;命中个数: 1 "));

    click(window, "n_restore_previous");
    EXPECT_EQ(lists().selfcond_list.count(), 3);
}

TEST_F(CombineWindowTest, BatchStartsWithTheFirstFileFoundAndStopsAtAFailure) {
    Tf_zh& window = open();
    write_lines(path("a.zh"), {"{出号设置}", R"(1,2,3,4\4\0\0)"});
    write_lines(path("b.zh"), {"{自定义指标}", R"(尾\z_num5\10,11\0)"});
    write_lines(path("bad.zh"), {"{自定义指标}", R"(坏\z_num5+\1\0)"});
    const auto run_batch = [&](const QStringList& added) {
        confirm("f_groupfilter", [&](QDialog& dialog) {
            for (const QString& name : added) find<QListWidget>(dialog, "lb_cond").addItem(path(name));
        });
        click(window, "n_batch_filter");
        return user.take_messages().join('\n');
    };
    EXPECT_EQ(run_batch({"missing.zh", "a.zh", "b.zh"}), "批量过滤完毕");
    EXPECT_THAT(bets(), ElementsAre(Numbers{1, 2, 3, 4, 10}, Numbers{1, 2, 3, 4, 11}));
    EXPECT_EQ(run_batch({"bad.zh", "a.zh"}),
              "批量过滤在 " + path("bad.zh") +
                  " 处中止：\n第1条自定义指标有误,请修正好：运算符“+”后面缺少运算对象（第7个字符）");
}

TEST_F(CombineWindowTest, ShowsReportsAndHistories) {
    Tf_zh& window = open();
    lists().custom_conditions.append({"首位", "z_num1", false, {2}});
    click(window, "n_lcxd");
    EXPECT_EQ(read_lines(path("database/condlcgs.txt")).last(), "<1>首位:2,：滤除注数336注，滤除比例72.73%");
    confirm("f_qh");
    user.in_dialog("f_condchoice", std::mem_fn(&QDialog::reject));
    click(window, "n_judge_conditions");
    EXPECT_THAT(read_lines(path("database/showcond.txt")).filter(QRegularExpression("^正确|^错误")),
                ElementsAre("错误 <1>首位：2,"));
    EXPECT_EQ(user.take_opened().size(), 2);

    QStringList titles;
    user.otherwise = [&](QDialog& dialog) {
        titles << dialog.windowTitle();
        dialog.reject();
    };
    confirm("f_tjfz", [](QDialog& editor) {
        click_row(editor, "lb_tjfz", 0);
        for (const char* view : {"n_zbpx", "n_allrczs", "b_historyrorw"}) click(editor, view);
    });
    click(window, "n_selfzb_allto");
    EXPECT_THAT(titles, ElementsAre("首位(过滤助手)", "[首位] 共1个条件的容错助手(即错误个数))",
                                    "[首位] 0<=组内容错<=0 历史对错(0代表错误,1代表正确)"));
    EXPECT_EQ(user.take_messages().size(), 1);
}

TEST_F(CombineWindowTest, OtherWindowsHandOverConditions) {
    begin(SampleGame::double_colour, 50);
    EXPECT_FALSE(addforselfzb(combine(), nullptr, "  ", "空"));
    EXPECT_EQ(error_of([&] { addforselfzb(combine(), nullptr, "z_hz+", ""); }),
              "无权限使用该指标，或指标有误：运算符“+”后面缺少运算对象（第5个字符）");
    will_allow({8});
    EXPECT_TRUE(addforfqselfzb(combine(), nullptr, "f_num1", "蓝"));
    EXPECT_THAT(lists().blue_custom_conditions.lines(), ElementsAre("蓝 取值: 8 "));

    user.take_messages();
    confirm("f_wsset", [](QDialog& dialog) {
        click(dialog, "b_ok");
        tick(dialog, "clb_tails", {0});
        click(dialog, "b_ok");
        tick(dialog, "clb_gs", {1});
        click(dialog, "cb_onlyone");
    });
    EXPECT_TRUE(addforselfcond_ws(combine(), nullptr));
    EXPECT_THAT(
        user.take_messages(),
        ElementsAre("未选择号码!", "未设置命中个数!",
                    "尾号设置过滤条件：尾号组: 0 ;命中个数: 1 (相同尾数仅计算一次)。现已成功导出到vude的尾号设置中"));
    user.in_dialog("f_wsset", [](QDialog& dialog) {
        EXPECT_TRUE(find<QCheckBox>(dialog, "cb_onlyone").isChecked());
        dialog.reject();
    });
    EXPECT_FALSE(addforselfcond_ws(combine(), nullptr));

    confirm("f_selfcond", [](QDialog& dialog) {
        tick(dialog, "clb_selfcond", {5, 33});
        tick(dialog, "clb_gs", {0});
    });
    EXPECT_TRUE(addforselfcond(combine(), nullptr));
    EXPECT_THAT(lists().selfcond_list.lines(), ElementsAre("号码组: 05  33  ;命中个数: 0  "));
    EXPECT_EQ(user.take_messages().size(), 1);
}

TEST_F(CombineWindowTest, TabsLeadToTheirGroupsAndLinksToTheirCharts) {
    begin(SampleGame::mark_six, 100);
    write_lines(path("database/zhzbcollect_p61.zbc"), QStringList{"<<<基本"} + QStringList(30, "和值 z_hz") +
                                                          QStringList{"<<<定位"} + QStringList(30, "首位 z_num1"));
    write_lines(path("database/funcpart.fp"), {});
    Tf_zh& window = show_window();
    auto& groups = find<QTabBar>(window, "tc_regular");
    QTest::mouseClick(&groups, Qt::LeftButton, {}, groups.tabRect(1).center());
    EXPECT_EQ(row_of(window, "i_loadzb", find<QTableView>(window, "i_loadzb").rowAt(0))[0], "定位");
    screenshot(window, "small");
    window.resize(1900, 950);
    QApplication::processEvents();
    screenshot(window, "large");

    user.in_dialog("f_hint", [](QDialog& hint) {
        EXPECT_TRUE(text_of(hint, "m_hint").startsWith("常用指标中，总共选定条件：0个"));
        hint.reject();
    });
    QTest::mouseClick(&groups, Qt::LeftButton, {}, groups.tabRect(groups.count() - 1).center());
    QApplication::processEvents();

    QString wanted;
    QObject::connect(&window, &Tf_zh::analysis_page_wanted, [&](const QString& page) { wanted = page; });
    open_page(window, "ts_extend");
    QTest::mouseClick(&find<QWidget>(window, "l_vergrid"), Qt::LeftButton);
    EXPECT_EQ(wanted, "ts_ver_zsd");
}

}  // namespace
}  // namespace lumora
