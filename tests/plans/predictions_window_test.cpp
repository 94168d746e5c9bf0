#include "plans/ui/magic/predictions_window.h"

#include <gmock/gmock.h>

#include <QTest>

#include "platform/files.h"
#include "support/window_test.h"

namespace lumora::plans {
namespace {

using testing::ElementsAre;

class PredictionsWindow : public WindowTest {
protected:
    void open(SampleGame game, const std::vector<Numbers>& draws, std::vector<tmlszh_fa> schemes = {}) {
        start(game, draws);
        indicators.emplace(core());
        combine.emplace(*indicators);
        magic.emplace(core());
        magic->load_predict_xml();
        magic->mls_schemes = std::move(schemes);
        window.emplace(*magic, *combine);
        dock(*window);
    }

    /// The sums are 15, 30 and 25.
    void open_with(std::vector<tmlszh_fa> schemes) {
        open(SampleGame::five_of_eleven, {{1, 2, 3, 4, 5}, {2, 4, 6, 8, 10}, {1, 3, 5, 7, 9}}, std::move(schemes));
    }

    void open_digits() { open(SampleGame::three_digits, {{1, 3, 6}, {3, 3, 5}, {1, 7, 8}, {3, 3, 5}}); }

    /// The rows, with "|" between their first `columns` cells.
    QStringList rows(const QString& grid, int columns = 100) {
        QStringList lines;
        for (int row = 0; row < column_of(*window, grid).size(); ++row)
            lines << row_of(*window, grid, row).mid(0, columns).join('|');
        return lines;
    }

    void use_menu(const QString& key, int column, const QString& command) {
        auto& grid = find<QTableView>(*window, "sg_" + key);
        emit grid.customContextMenuRequested({grid.columnViewportPosition(column), 1});
        find<QMenu>(*window, "pm_" + key).hide();
        click(*window, command);
    }

    /// Confirms the group that a button makes, and returns the lines of its members.
    QStringList send_group(const QString& button) {
        QStringList lines;
        user.in_dialog("f_tjfz", [&](QDialog& editor) {
            lines = column_of(editor, "lb_tjfz");
            click(editor, "b_ok");
        });
        click(*window, button);
        EXPECT_THAT(
            user.take_messages(),
            ElementsAre(
                "该条件组已经设好，可在vude的自定义指标条件列表中查看。如果点击vude中的过滤按钮即可得到组号结果。"));
        return lines;
    }

    void expect_dissection(const QString& caption) {
        user.in_dialog("f_zbpxz", [caption](QDialog& dissection) {
            EXPECT_EQ(dissection.windowTitle(), caption);
            dissection.reject();
        });
    }

    const tselfzb& conditions() { return indicators->custom_conditions; }

    const tmlszh_fa_data kill{.i_value_from = 1, .i_value_to = 11};
    const tmlszh_fa mixed{"混合",
                          {kill,
                           {.str_zb = "z_num1*2",
                            .str_caption = "倍",
                            .str_gs = "4",
                            .i_value_to = 5,
                            .b_category = MagicCategory::kill_value,
                            .b_method = MagicMethod::formula,
                            .bln_fixed_width = true,
                            .b_width = 2},
                           {.str_gs = "nonsense(", .b_method = MagicMethod::formula, .bln_enabled = false},
                           {.str_gs = "[q]ref(z_num1,1)",
                            .str_gs_caption = "上期",
                            .i_value_from = 1,
                            .i_value_to = 11,
                            .b_category = MagicCategory::fix_number,
                            .b_method = MagicMethod::formula}}};
    std::optional<Indicators> indicators;
    std::optional<Combine> combine;
    std::optional<Magic> magic;
    std::optional<Tf_predict> window;
};

TEST_F(PredictionsWindow, JudgesEveryTickedItemAndStopsAtAFaultyOne) {
    open_with({mixed});
    EXPECT_THAT(column_of(*window, "clb_mlszh"),
                ElementsAre("1：妙算杀全码", "2：公式法杀倍", "3：公式法杀全码", "4：上期定全码"));
    EXPECT_FALSE(find<QTabWidget>(*window, "pc_predict").isTabVisible(2));
    core().working_set.append(draw_record::of(PREDICTION_DRAW_ID, Numbers{7, 8, 9, 10, 11}));
    click(*window, "cb_mlszh_showzbz");
    EXPECT_THAT(rows("sg_mlszh"),
                ElementsAre("1|2024001|01 02 03 04 05||5|错误||04|正确 <值: 2>||1|正确",
                            "2|2024002|02 04 06 08 10||5|正确||04|错误 <值: 4>||1|错误",
                            "3|2024003|01 03 05 07 09||10|正确||04|正确 <值: 2>||2|错误", "|预测期|||5|||04|||1|",
                            "|正确率||||66.7%|||66.7%|||33.3%", "|最大连对||||2|||1|||1", "|最大连错||||1|||1|||2"));
    screenshot(*window, "magic_kill");
    choose(*window, "cb_mlszh_qsq", "2024003");
    EXPECT_EQ(rows("sg_mlszh").at(2), "|正确率||||100%|||100%|||0%");
    expect_dissection("魔力杀组合（方案：1,2,4）历史容错情况（即错误个数）");
    click(*window, "b_mlszh_history");
    EXPECT_EQ(core().working_set.recordcount(), 4);

    click_row(*window, "clb_mlszh", 2);
    EXPECT_THAT(user.take_messages(), ElementsAre("第3个公式有误！\n“(”没有配对的“)”（第9个字符）"));
    EXPECT_FALSE(find<QWidget>(*window, "b_mlszh_tjz").isEnabled());
    magic->mls_schemes[0].items[2].str_gs = "[q]1+*";
    click_row(*window, "clb_mlszh", 0);
    EXPECT_THAT(user.take_messages(), ElementsAre("第2个简易公式有误！"));
    magic->mls_schemes[0].items[2].str_gs = "z_hz*2000000000";
    click(*window, "b_mlszh_start");
    EXPECT_TRUE(user.take_messages().value(0).startsWith("第2个公式有误！\n"));
}

TEST_F(PredictionsWindow, PredictionsBecomeConditions) {
    open_with({mixed});
    EXPECT_THAT(send_group("b_mlszh_tjz"),
                ElementsAre("号码<5>是否滤除(结果:0代表滤除,1代表保留) 取值：0 ", "倍 取值：0 1 2 3 5 （滤除：4）",
                            "号码<1>是否滤除(结果:0代表滤除,1代表保留) 取值：1 "));
    use_menu("mlszh", 2, "n_mlszh_tj");
    EXPECT_EQ(conditions().count(), 1);
    user.will_answer(Answer::yes);
    use_menu("mlszh", 8, "n_mlszh_tj");
    EXPECT_EQ(conditions().at(1), (tselfzbnode{"倍", "z_num1*2", true, {0, 1, 2, 3, 5}}));
    EXPECT_THAT(user.take_messages(),
                ElementsAre("是否进行容错?",
                            "已将“2：杀倍”预测期的推荐数据转换成过滤条件，可在vude中的自定义指标列表中查看。"));
}

TEST_F(PredictionsWindow, TheSchemeListKeepsItsSelectionThroughEveryCommand) {
    open_with({{"甲", {kill}}, {"乙"}});
    const auto state = [&] {
        return column_of(*window, "lb_mlszh").join("") +
               QString::number(find<QListWidget>(*window, "lb_mlszh").currentRow());
    };
    click(*window, "b_fa_up");
    click(*window, "n_clone");
    click(*window, "b_fa_up");
    EXPECT_EQ(state(), "甲甲乙1");
    click_row(*window, "lb_mlszh", 2);
    EXPECT_EQ(rows("sg_mlszh").at(4), "|正确率|");
    user.will_answer(Answer::yes);
    click(*window, "b_fa_delete");
    EXPECT_EQ(state(), "甲甲1");
    EXPECT_EQ(column_of(*window, "clb_mlszh").size(), 1);
    user.will_answer(Answer::yes);
    click(*window, "n_clear");
    EXPECT_TRUE(column_of(*window, "clb_mlszh").isEmpty() && rows("sg_mlszh").isEmpty());
    user.take_messages();
    click(*window, "b_fa_modify");
    EXPECT_THAT(user.take_messages(), ElementsAre("请先在右边方案列表中选择要修改的方案，再点击修改。"));
}

TEST_F(PredictionsWindow, TheEditorChangesAnItemWholeOrNotAtAll) {
    open_with({{"甲", {kill}}});
    user.in_dialog("f_mlszh_set", [&](QDialog& editor) {
        click(editor, "b_copy");
        EXPECT_THAT(user.take_messages(), ElementsAre("请先在上面列表中选中一个要修改的项目！"));
        click_row(editor, "lb_mlszh", 0);
        click(editor, "b_copy");
        click_row(editor, "lb_mlszh", 1);
        click(editor, "rb_zbdz");
        click(editor, "cb_show_ws");
        choose(editor, "combo_show_ws", "3");
        choose(editor, "cb_mlszh_index", "慧算");
        user.in_dialog("f_zbchoose", [&](QDialog& chooser) {
            type_into(chooser, "e_zbcode", "z_hz");
            type_into(chooser, "e_zbname", "和值");
            user.in_dialog("f_selfsh_set", [](QDialog& range) { click(range, "b_ok"); });
            click(chooser, "b_ok");
        });
        click(editor, "b_modify");

        click_row(editor, "lb_mlszh", 0);
        click(editor, "rb_dd");
        click(editor, "rb_gss");
        type_into(editor, "e_gs_code", "nonsense(");
        click(editor, "b_modify");
        EXPECT_THAT(user.take_messages(),
                    ElementsAre("公式杀中所用公式有误，或无权限使用该公式！\n“(”没有配对的“)”（第9个字符）"));
        click(editor, "b_add");
        EXPECT_EQ(user.take_messages().value(0),
                  "系统将随机产生公式算法中的公式代码，用户如需自己写公式可在产生之后进行修改。");
        click_row(editor, "lb_mlszh", 2);
        screenshot(editor, "magic_editor");
        EXPECT_THAT(text_of(editor, "e_gs_code").toStdString(),
                    testing::MatchesRegex(R"(\[q\]\((\([0-9]+\*ref\(z_hw,[1-6]\)\)\+?){6}\)%11\+1)"));
        type_into(editor, "e_gs_code", " z_num1 ");
        type_into(editor, "e_gs_caption", "首位");
        click(editor, "b_modify");
        EXPECT_TRUE(user.take_messages().value(0).contains("取值范围不一致"));
        click_row(editor, "lb_mlszh", 2);
        click(editor, "b_up");
        EXPECT_THAT(column_of(editor, "lb_mlszh"),
                    ElementsAre("类别：杀全码 方式：魔力算法（妙算） 值范围：1-11，状态：可用",
                                "类别：定全码 方式：公式算法（首位，公式代码：z_num1） 值范围：1-11，状态：可用",
                                "类别：指标定值 指标名：和值（指标代码：z_hz）  方式：魔力算法（慧算） "
                                "值范围：15-30，状态：可用 显示3位"));
        find<QListWidget>(editor, "lb_mlszh").item(0)->setSelected(true);
        click(editor, "b_delete");
        click(editor, "b_ok");
    });
    click(*window, "b_fa_modify");
    EXPECT_THAT(column_of(*window, "clb_mlszh"), ElementsAre("1：慧算定和值"));
    EXPECT_EQ(row_of(*window, "sg_mlszh", 0).at(4), "030");
}

TEST_F(PredictionsWindow, TheEditorShowsAnItemChosenByKeyAndKeepsItsPlaceInALongList) {
    tmlszh_fa scheme{"长", std::vector(80, kill)};
    scheme.items.back().b_category = MagicCategory::fix_number;
    open_with({scheme});
    user.in_dialog("f_mlszh_set", [](QDialog& editor) {
        auto& list = find<QListWidget>(editor, "lb_mlszh");
        QTest::keyClick(&list, Qt::Key_Down);
        QTest::keyClick(&list, Qt::Key_End);
        EXPECT_TRUE(find<QRadioButton>(editor, "rb_dd").isChecked());
        click(editor, "b_modify");
        EXPECT_TRUE(list.viewport()->rect().intersects(list.visualItemRect(list.item(79))));
        editor.reject();
    });
    click(*window, "b_fa_modify");
}

TEST_F(PredictionsWindow, TheOptimiserKeepsTheSelectorsUntilASearchAndStopsWhenTold) {
    open_with({mixed});
    user.in_dialog("f_predict_scfa", [](QDialog& optimiser) {
        find<QPlainTextEdit>(optimiser, "m_zb").setPlainText("z_hz 和值\nz_kd");
        click_hidden(optimiser, "b_strip");
        EXPECT_EQ(text_of(optimiser, "m_zb"), "z_hz\nz_kd");
        click(optimiser, "b_ok");
    });
    click(*window, "b_mlszh_yhfa");
    EXPECT_TRUE(user.take_messages().value(0).startsWith("此功能是通过修改魔力杀中的参数"));
    EXPECT_EQ(read_lines(path("save/usinggs.mug")), QStringList(4, "z_hz"));

    user.in_dialog("f_predict_scfa", [](QDialog& optimiser) {
        screenshot(optimiser, "magic_optimiser");
        choose(optimiser, "cb_ssfw_from", "2024003");
        choose(optimiser, "cb_ssfw_to", "2024001");
        type_into(optimiser, "e_mbzqlfrom", "101");
        click(optimiser, "b_yh");
        QTest::qWait(60);
        EXPECT_FALSE(find<QWidget>(optimiser, "b_ok").isEnabled());
        click(optimiser, "b_stopyh");
        EXPECT_EQ(optimiser.windowTitle(), "停止优化");

        type_into(optimiser, "e_mbzqlfrom", "100");
        click(optimiser, "b_yh");
        EXPECT_TRUE(QTest::qWaitFor([&] { return optimiser.windowTitle() == "优化完毕!"; }, 60'000));
        click(optimiser, "b_ok");
    });
    click(*window, "b_mlsz_yhfa_gss");
    EXPECT_EQ(rows("sg_mlszh").at(4), "|正确率||||66.7%|||100%|||100%");
    EXPECT_EQ(magic->mls_schemes[0].items[2], mixed.items[2]);
}

TEST_F(PredictionsWindow, BankerGroups) {
    open_digits();
    open_page(*window, "ts_mldz");
    choose(*window, "cb_mldz_dzgs", "2");
    EXPECT_THAT(rows("sg_mldz", 7),
                ElementsAre("1|2024001|01 03 06 ||正确|00 01|1", "2|2024002|03 03 05 |||00 01|0",
                            "3|2024003|01 07 08 |||03 05|0", "4|2024004|03 03 05 ||正确|03 05|3", "|预测期||||01 03|",
                            "|正确率|||50%||", "|最大连对|||1||", "|最大连错|||2||"));
    screenshot(*window, "magic_bankers");
    choose(*window, "cb_mldz_faz_to", "2");
    EXPECT_THAT(send_group("b_mldz_tjz"), ElementsAre("2码胆组(01,03) 取值：1 2 ", "2码胆组(01,03) 取值：1 2 "));
    EXPECT_EQ(indicators->group_members.at(0).formula, "e_hmzh(0,01,03)");
    click_hidden(*window, "cb_mldz_onlyone");
    EXPECT_EQ(row_of(*window, "sg_mldz", 3).at(6), "2");

    choose(*window, "cb_mldz_faz_from", "3");
    expect_dissection("2码胆组(方案4)命中个数");
    use_menu("mldz", 10, "n_mldz_sjfx");
    use_menu("mldz", 9, "n_mldz_sjfx");
    EXPECT_TRUE(user.take_messages().value(0).startsWith("只能针对方案状态列"));
}

TEST_F(PredictionsWindow, BrokenGroups) {
    open_digits();
    open_page(*window, "ts_dz");
    EXPECT_THAT(rows("sg_dz", 8),
                ElementsAre("1|2024001|136|||012|345|6789", "2|2024002|335||断组成功|012|345|6789",
                            "3|2024003|178||断组成功|012|345|6789", "4|2024004|335||断组成功|035|124|6789",
                            "|预测期||||178|023|4569", "|正确率|||75%|||", "|最大连对|||3|||", "|最大连错|||1|||"));
    screenshot(*window, "magic_broken");
    EXPECT_EQ(send_group("b_dz_tjz").value(0), "分位不定位垃圾复式(178,023,4569) 取值：1 ");

    user.in_dialog("f_fwfs", [](QDialog& dialog) {
        screenshot(dialog, "magic_broken_condition");
        type_into(dialog, "e_group2", "02");
        click(dialog, "rb_retain");
        click(dialog, "cb_rc");
        click(dialog, "b_ok");
    });
    use_menu("dz", 1, "n_dz_tj");
    EXPECT_EQ(conditions().at(1).formula, "fw_ljfs(1,7,8,jgf,0,2,jgf,4,5,6,9)");
    EXPECT_EQ(conditions().lines().at(1), "分位不定位垃圾复式(178,02,4569) 容错 取值: 0");
    user.take_messages();

    core().game.playway_main_count = 2;
    click(*window, "b_dz_start");
    EXPECT_THAT(user.take_messages(), ElementsAre("断组只适合数字三玩法，请选择合适的玩法，再查看此功能。"));
    EXPECT_TRUE(rows("sg_dz").isEmpty());
}

}  // namespace
}  // namespace lumora::plans
