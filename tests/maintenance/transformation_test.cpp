#include "maintenance/transformation.h"

#include "maintenance/ui/transform_window.h"
#include "platform/files.h"
#include "support/window_test.h"

namespace lumora::maintenance {
namespace {

using testing::ElementsAre;

class Transformation : public WindowTest {
protected:
    /// Three of 1..6. With key 1 the shuffled draws are 2 6 4 and 1 5 6, so the rankings are 1 2 3 4 5 6, then
    /// 2 6 4 1 3 5, then 1 5 6 2 4 3.
    void open() {
        start(tcpstyle{"小", 3, 1, 6, 0, 1, 1, false, true}, {{2, 4, 6}, {1, 5, 6}, {1, 2, 3}});
        indicators = std::make_unique<Indicators>(core());
        window = std::make_unique<Tf_bh>(*indicators, nullptr);
        window->show();
    }

    QStringList numbers() const { return column_of(*window, "sg_bhdb", 7); }
    std::vector<draw_record> draws() {
        return {core().working_set.records().begin(), core().working_set.records().end()};
    }

    std::unique_ptr<Indicators> indicators;
    std::unique_ptr<Tf_bh> window;
};

TEST(Permutation, FollowsTheValuesAndWrapsItsKey) {
    for (const int key : {3, 8}) {
        Numbers list{3, 8, 12, 15, 20};
        permutenumbers(list, key);
        EXPECT_THAT(list, ElementsAre(12, 20, 8, 3, 15));
    }
    Numbers digits{0, 5, 7};
    permutenumbers(digits, 1);
    EXPECT_THAT(digits, ElementsAre(5, 0, 7));
}

TEST(TransformFormula, CountsThroughTheSystemGroupsAfterThePositions) {
    const tzbcollect collection{{{"甲", {{"a", ""}}}, {"乙", {{"b", ""}, {"c", ""}}}}, {{"丙", {{"d", ""}}}}};
    for (const auto& [choice, code] : {std::pair{3, "3"}, {4, "a"}, {6, "c"}, {7, "1"}}) {
        EXPECT_EQ(transform_formula(collection, 3, choice), code);
    }
}

TEST_F(Transformation, EveryRankMapsBackToItsNumberInEveryGame) {
    for (int index = 0; index < sample_game_count; ++index) {
        start(SampleGame(index), 60);
        const std::vector<draw_record> original = draws();
        bh_apply_transform(core(), 5, "2");
        bh_apply_transform(core(), 50, "2");
        EXPECT_NE(draws(), original);
        EXPECT_EQ(draws()[0], original[0]);
        for (int number = 2; number <= 60; ++number) {
            Numbers restored = to_vector(core().game.main_numbers(core().working_set.at(number)));
            for (int& rank : restored) rank = core().transform_table.at(number - 1).fields[rank];
            EXPECT_TRUE(std::ranges::is_permutation(restored, core().game.main_numbers(original[number - 1]))) << index;
        }
        bh_apply_transform(core(), 0, "2");
        EXPECT_EQ(draws(), original);
    }
}

TEST_F(Transformation, TransformsShowsTheRankingAndRestores) {
    open();
    click(*window, "b_dyz");
    EXPECT_THAT(user.take_messages(), ElementsAre("现在开奖数据类型仍旧是“原始数据”，无需查看对应值。"));
    choose(*window, "cb_bhstyle", "变换1");
    EXPECT_THAT(numbers(), ElementsAre("02 04 06 ", "01 05 06 ", "01 04 05 ", ""));
    screenshot(*window, "bh");
    user.in_dialog("f_dyz", [](QDialog& dialog) {
        EXPECT_EQ(text_of(dialog, "m_ranking"), "变值：01  02  03  04  05  06  \n原值：01  05  06  02  04  03  ");
        choose(dialog, "cb_draw", "2024003");
        EXPECT_TRUE(text_of(dialog, "m_ranking").endsWith("原值：02  06  04  01  03  05  "));
        screenshot(dialog, "dyz");
        click(dialog, "b_ok");
    });
    click(*window, "b_dyz");
    user.will_choose_file(path("out"));
    user.will_answer(Answer::no);
    click(*window, "b_dc");
    user.take_messages();
    EXPECT_EQ(read_lines(path("out.txt")).back(), "2024003 01 04 05 ");

    click(*window, "b_accord_up");  // key 2 shuffles the first draw to 4 6 2
    EXPECT_EQ(numbers()[2], "03 04 05 ");
    click(*window, "b_restore");
    EXPECT_EQ(numbers()[2], "01 02 03 ");
    EXPECT_EQ(core().transform_mode, 0);
}

TEST_F(Transformation, PicksAndThePredictionRowKeepTheirMeaning) {
    open();
    for (const int number : {2, 3, 5}) click_row(*window, "sg_bhdb", 3, number);
    choose(*window, "cb_bhstyle", "变换1");
    click(*window, "n_xhtoyc");
    EXPECT_EQ(numbers()[3], "02 04 06 ");
    choose(*window, "cb_bhstyle", "变换3");
    click(*window, "b_restore");
    EXPECT_EQ(numbers()[3], "02 03 05 ");
    EXPECT_EQ(row_of(*window, "sg_bhdb", 4).join(""), "选号区020305");
}

TEST_F(Transformation, FollowsTheModeWhenShownAndAfterABadFormula) {
    open();
    choose(*window, "cb_bhstyle", "变换1");
    window->hide();
    core().rebuild_working_set();
    window->show();
    EXPECT_EQ(text_of(*window, "cb_bhstyle"), "原始数据");

    indicators->indicator_collection.system_groups = {{"组", {{"no_such(", "坏"}}}};
    choose(*window, "cb_bhstyle", "变换1");
    choose(*window, "cb_bh_accord", "4");
    EXPECT_THAT(user.take_messages(), ElementsAre("无权限使用该指标或无权限使用该功能：“(”没有配对的“)”（第8个字符）"));
    EXPECT_EQ(text_of(*window, "cb_bhstyle"), "原始数据");
    EXPECT_EQ(numbers()[2], "01 02 03 ");
}

TEST_F(Transformation, TheBankerSearchDropsThePredictionRowAndChecksItsRange) {
    open();
    core().working_set.append(draw_record::of(PREDICTION_DRAW_ID, Numbers{1, 2, 3}));
    user.in_dialog("f_bh_search_set", [](QDialog& dialog) {
        screenshot(dialog, "bh_search_set");
        EXPECT_FALSE(find<QWidget>(dialog, "cb_zx").isVisible());
        choose(dialog, "combo_qsfrom", "未开奖期");
        choose(dialog, "combo_qsto", "2024003");
        click(dialog, "b_ok");
        click(dialog, "b_cancel");
    });
    click(*window, "b_wjjs");
    EXPECT_THAT(user.take_messages(), ElementsAre("终止期数不能小于起始期数，请重新设置。"));
    EXPECT_EQ(core().working_set.recordcount(), 3);
    EXPECT_EQ(window->windowTitle(), "数据变换");
}

}  // namespace
}  // namespace lumora::maintenance
