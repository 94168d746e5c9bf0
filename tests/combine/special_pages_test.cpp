#include <QTabBar>

#include "combine_window_fixture.h"
#include "platform/files.h"

namespace lumora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class SpecialPagesTest : public CombineWindowFixture {
protected:
    Tf_zh& open_blue() {
        begin(SampleGame::double_colour, {{7, 8, 9, 10, 11, 12, 1}, {2, 9, 17, 20, 26, 33, 11}, {1, 2, 3, 4, 5, 6, 3}});
        return show_at("ts_lhgl");
    }

    Tf_zh& open_second_zone() {
        begin(SampleGame::super_lotto, {{6, 7, 8, 9, 10, 1, 2}, {5, 9, 17, 20, 35, 11, 12}, {1, 2, 3, 4, 5, 3, 9}});
        return show_at("ts_fqgl");
    }

    Tf_zh& show_at(const QString& page) {
        write_lines(path("database/zhzbcollect_p" + core().game.counts_text() + ".zbc"), {"<<<基本", "和值 z_hz"});
        write_lines(path("database/funcpart.fp"), {"数据类型"});
        open_page(show_window(), page);
        return *window_;
    }

    QStringList shown_tabs() {
        const QTabWidget& pages = find<QTabWidget>(*window_, "p_hmzh");
        QStringList captions;
        for (int i = 0; i < pages.count(); ++i) {
            if (pages.isTabVisible(i)) captions << pages.tabText(i);
        }
        return captions;
    }

    void filter_main_numbers(const Numbers& pool) {
        open_page(*window_, "ts_zqgl");
        will_pick(pool);
        click(*window_, "b_zqkxhm");
        click(*window_, "b_filter");
    }

    void will_enter(const QString& main_numbers, const QString& special_numbers) {
        confirm("f_xgzh", [=](QDialog& dialog) {
            if (!main_numbers.isEmpty()) type_into(dialog, "e_zh", main_numbers);
            type_into(dialog, "e_spec", special_numbers);
        });
    }

    void check_against_last_draw() {
        confirm("f_checkreward", [](QDialog& dialog) { type_into(dialog, "me_qs", "2024003"); });
        click(*window_, "b_sq_reward");
    }

    Numbers prediction_row() {
        const draw_record& last = core().working_set.records().back();
        return last.is_real() ? Numbers() : to_vector(last.numbers(7));
    }
};

TEST_F(SpecialPagesTest, GoesFromBlueConditionsToCheckedBets) {
    Tf_zh& window = open_blue();
    EXPECT_THAT(shown_tabs(), ElementsAre("红号过滤", "蓝号过滤", "双区匹配"));
    click(window, "cb_bluejo");
    click(window, "cb_bluec3ys");
    will_allow({0, 2});
    click(window, "b_bluec3ys");
    EXPECT_EQ(text_of(window, "e_bluec3ys"), "0 2 ");
    click(window, "cb_bluetwojz");
    EXPECT_EQ(text_of(window, "e_bluetwojzto"), "16");
    type_into(window, "e_bluetwojzto", "7");
    click(window, "b_bluefilter");
    EXPECT_THAT(column_of(window, "lb_bluefilter"), ElementsAre("03", "05", "09", "11"));
    screenshot(window, "blue_page");

    open_page(window, "ts_lhgl_selfzb");
    will_choose_formula("f_num1", {3, 4, 5});
    click(window, "b_lhgl_selfzb_add");
    click_row(window, "lb_lhgl_selfzb", 0);
    confirm("f_getchoiceextend_plus", [](QDialog& dialog) { type_into(dialog, "e_zbmm", "小号"); });
    click(window, "b_lhgl_selfzb_modify");
    choose_file_for("b_lhgl_savecond", "blue");
    click(window, "b_lhgl_reset");
    EXPECT_THAT(column_of(window, "lb_bluefilter"), IsEmpty());
    EXPECT_THAT(column_of(window, "lb_lhgl_selfzb"), IsEmpty());
    EXPECT_EQ(text_of(window, "e_bluec3ys"), "0 2 ");
    EXPECT_EQ(text_of(window, "e_bluetwojzto"), "");
    choose_file_for("b_lhgl_loadcond", "blue.lzh");
    EXPECT_THAT(column_of(window, "lb_lhgl_selfzb"), ElementsAre("小号  取值：3 4 5 "));
    click(window, "b_bluefilter");
    EXPECT_EQ(text_of(window, "l_lhgl_tzresult"), "过滤结果：共2个");

    filter_main_numbers({1, 2, 3, 4, 5, 6, 7});
    open_page(window, "ts_sqzh");
    choose(window, "cb_sqzh_style", "全组合匹配");
    click(window, "b_kszh");
    EXPECT_EQ(text_of(window, "l_sqzh_zs"), "投注结果：共14注");
    check_against_last_draw();
    EXPECT_EQ(text_of(window, "m_reward"),
              "一等奖:1个;二等奖:1个;三等奖:6个;四等奖:6个;五等奖:0个;六等奖:0个;未中奖:0个");
    EXPECT_EQ(row_of(window, "sg_sqzh", 0).join(' '), "第1条 01 02 03 04 05 06 03 一等奖");
    EXPECT_EQ(row_of(window, "sg_sqzh", 3).join(' '), "第4条 01 02 03 04 06 07 03 三等奖");
    screenshot(window, "two_zones");
    EXPECT_THAT(user.take_messages(), IsEmpty());
}

TEST_F(SpecialPagesTest, GoesFromAReloadedSecondZoneFileToCheckedBets) {
    Tf_zh& window = open_second_zone();
    EXPECT_THAT(shown_tabs(), ElementsAre("主号过滤", "副区过滤", "双区匹配"));
    will_pick({1, 2, 5, 9, 12});
    click(window, "b_fqkxhm");
    will_pick({3});
    click(window, "b_fqdm");
    click(window, "cb_f_hz");
    will_allow({4, 5, 12});
    click(window, "b_f_hz");
    click(window, "cb_f_hzrc");
    click(window, "cb_fqgl_rcnum");
    choose(window, "combo_fqgl_rcnum_to", "1");
    open_page(window, "ts_fqgl_selfzb");
    confirm("f_zbchoose", [](QDialog& dialog) { type_into(dialog, "e_zbcode", "f_num2"); });
    confirm("f_getchoiceextend_plus", [](QDialog& dialog) { tick(dialog, "clb_values", {5, 9}); });
    click(window, "b_fqgl_selfzb_add");
    choose_file_for("b_savefq", "pairs");

    open_page(window, "ts_fqgl_standard");
    click(window, "b_fqgl_reset");
    EXPECT_EQ(text_of(window, "e_f_hz"), "");
    click(window, "b_fqgl_start");
    EXPECT_EQ(text_of(window, "l_fqgl_tzresult"), "投注结果：共66注");

    choose_file_for("b_fqgl_loadcond", "pairs.fzh");
    EXPECT_EQ(text_of(window, "m_fqkxhm"), "01 02 05 09 12 ");
    EXPECT_EQ(text_of(window, "m_fqdm"), "03 ");
    EXPECT_EQ(text_of(window, "e_f_hz"), "4 5 12 ");
    click(window, "b_fqgl_start");
    // 03 05 misses the sums, which the tolerance forgives.
    EXPECT_THAT(column_of(window, "sg_fqresult", 2), ElementsAre("05", "09"));
    EXPECT_EQ(window.windowTitle(), "vude  已得到符合条件的副号组有2个");
    screenshot(window, "second_zone");

    filter_main_numbers({1, 2, 3, 4, 5, 6});
    open_page(window, "ts_sqzh");
    click(window, "b_kszh");
    check_against_last_draw();
    EXPECT_THAT(column_of(window, "sg_sqzh", 8),
                ElementsAre("三等奖", "四等奖", "四等奖", "五等奖", "五等奖", "五等奖"));
    confirm("f_printzh");
    click(window, "b_zh_print");
    EXPECT_EQ(read_lines(path("temppadnote.txt"))[0], "01 02 03 04 05:03 05");
    EXPECT_THAT(user.take_opened(), SizeIs(1));
    EXPECT_THAT(user.take_messages(), IsEmpty());
}

TEST_F(SpecialPagesTest, EditsTheBlueListAndRefusesARunThatCannotBeTrusted) {
    Tf_zh& window = open_blue();
    for (const char* number : {"5", "5", "12"}) {
        choose(window, "cb_spec_add", number);
        click(window, "b_spec_add");
    }
    click(window, "b_spec_delete");
    EXPECT_THAT(user.take_messages(), ElementsAre("请先在上边的列表中选择一组需要删除的号码"));
    click_row(window, "lb_bluefilter", 0);
    click(window, "b_spec_delete");

    core().working_set.put(draw_record::of(PREDICTION_DRAW_ID, Numbers{9, 10, 11, 12, 13, 14, 1}));
    click_row(window, "lb_bluefilter", 1);
    click(window, "n_lhgl_to_prediction");
    EXPECT_THAT(prediction_row(), ElementsAre(1, 2, 3, 4, 5, 6, 12));
    click(window, "b_bluefilter");
    EXPECT_THAT(prediction_row(), IsEmpty());

    click(window, "cb_bluetenjz");
    type_into(window, "me_bluetenjzfrom", "x");
    click(window, "b_bluefilter");
    choose_file_for("b_lhgl_savecond", "blue.lzh");
    EXPECT_FALSE(QFile::exists(path("blue.lzh")));
    EXPECT_THAT(user.take_messages(), SizeIs(3));
    EXPECT_THAT(column_of(window, "lb_bluefilter"), ElementsAre("5", "12"));

    click(window, "cb_bluetenjz");
    click(window, "cb_bluercnum");
    choose(window, "combo_bluercnum_from", "2");
    choose(window, "combo_bluercnum_to", "1");
    click(window, "b_bluefilter");
    EXPECT_THAT(user.take_messages(), ElementsAre("取值最小值不能大于最大值"));
    EXPECT_THAT(column_of(window, "lb_bluefilter"), ElementsAre("5", "12"));
}

TEST_F(SpecialPagesTest, EditsAndStoresPairsAndTwoZoneBets) {
    Tf_zh& window = open_second_zone();
    write_lines(path("pairs.txt"), {"01 02", "03 04 05", "06 07"});
    choose_file_for("n_fqgl_load", "pairs.txt");
    click(window, "n_fqgl_to_prediction");
    EXPECT_THAT(prediction_row(), ElementsAre(1, 2, 3, 4, 5, 1, 2));
    click(window, "n_fqgl_delete");
    will_enter("", "10-11");
    click(window, "n_fqgl_add");
    click_row(window, "sg_fqresult", 1);
    will_enter("", "08-09");
    click(window, "n_fqgl_modify");
    choose_file_for("n_fqgl_save", "edited");
    EXPECT_THAT(read_lines(path("edited.txt")), ElementsAre("03 04 ", "08 09 ", "10 11 "));

    open_page(window, "ts_sqzh");
    type_into(window, "me_zh_jxzh", "");
    click(window, "b_zh_jxhm");
    will_enter("11-12-13-14-15", "05-06");
    click(window, "n_sqgl_add");
    const QStringList added = row_of(window, "sg_sqzh", 10);
    EXPECT_EQ(added.join(' '), "第11条 11 12 13 14 15 05 06");
    click(window, "n_sqgl_to_prediction");
    user.in_dialog("f_xgzh", [](QDialog& dialog) {
        EXPECT_EQ(text_of(dialog, "e_zh"), "11-12-13-14-15");
        type_into(dialog, "e_spec", "");
        click(dialog, "b_ok");
        click(dialog, "b_cancel");
    });
    click(window, "n_sqgl_modify");
    EXPECT_THAT(user.take_messages(), ElementsAre("副号不能为空"));
    choose_file_for("n_sqgl_save", "bets");
    click(window, "b_zh_jxhm");
    choose_file_for("n_sqgl_load", "bets.txt");
    EXPECT_EQ(row_of(window, "sg_sqzh", 10), added);

    // A pair leaves the main numbers of the prediction row alone, and no run starts while that row is there.
    open_page(window, "ts_fqgl");
    click(window, "n_fqgl_to_prediction");
    EXPECT_THAT(prediction_row(), ElementsAre(11, 12, 13, 14, 15, 8, 9));
    click(window, "b_fqgl_start");
    EXPECT_THAT(user.take_messages(), SizeIs(1));
    EXPECT_THAT(prediction_row(), IsEmpty());
    EXPECT_THAT(core().extra_bet_list, SizeIs(3));
}

TEST_F(SpecialPagesTest, KeepsTheFirstHundredPairs) {
    begin(SampleGame::super_lotto, 1);
    core().game.extra_max = 16;
    Tf_zh& window = show_at("ts_fqgl");
    click(window, "b_fqgl_start");
    EXPECT_EQ(row_of(window, "sg_fqresult", 99).join(' '), "第100条 10 11");
    click(window, "n_fqgl_add");
    EXPECT_THAT(user.take_messages(), ElementsAre("结果共有120组，只保留了前100组。", "列表已满，最多只能有100组号码"));
}

TEST_F(SpecialPagesTest, FollowsThePlayWay) {
    Tf_zh& window = open_second_zone();
    click(window, "cb_f_cz");
    click(window, "b_fqgl_start");
    lists().second_zone_custom_conditions.append({"", "f_num1"});
    open_page(window, "ts_sqzh");
    click(window, "b_zh_jxhm");
    const auto change_to = [&](const QString& positions) {
        core().type_settings().str_playway_site = positions;
        core().rebuild_working_set();
        window.receive(WM_PLAYWAY_CHANGED);
    };
    change_to("54321+67");
    EXPECT_FALSE(find<QCheckBox>(window, "cb_f_cz").isChecked());
    EXPECT_TRUE(lists().second_zone_custom_conditions.empty());
    EXPECT_THAT(core().extra_bet_list, SizeIs(66));
    EXPECT_THAT(column_of(window, "sg_sqzh"), SizeIs(10));

    change_to("12345+6");
    EXPECT_THAT(shown_tabs(), ElementsAre("主号过滤", "副号过滤", "双区匹配"));
    EXPECT_THAT(column_of(window, "lb_bluefilter"), IsEmpty());
    EXPECT_THAT(column_of(window, "sg_sqzh"), IsEmpty());
    change_to("12345");
    EXPECT_THAT(shown_tabs(), ElementsAre("主号过滤"));
}

TEST_F(SpecialPagesTest, OffersItsPagesOnceThereIsADraw) {
    begin(SampleGame::double_colour, 0);
    Tf_zh& window = show_at("ts_zqgl");
    core().draw_store.put(draw_record::of(2024001, Numbers{1, 2, 3, 4, 5, 6, 7}));
    core().rebuild_working_set();
    window.receive(WM_DRAWS_CHANGED);
    EXPECT_THAT(shown_tabs(), ElementsAre("红号过滤", "蓝号过滤", "双区匹配"));

    // A number that is only drawn, and never bet on, has no matching.
    core().lottery_types[core().current_type_index].extra_label = "特别号";
    window.receive(WM_PLAYWAY_CHANGED);
    EXPECT_THAT(shown_tabs(), ElementsAre("红号过滤", "特别号过滤"));
}

}  // namespace
}  // namespace lumora
