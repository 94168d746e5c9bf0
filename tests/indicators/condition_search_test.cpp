#include "indicators/condition_search.h"

#include <set>

#include "formula/formula.h"
#include "indicator_window_test.h"
#include "indicators/derivation.h"
#include "indicators/ui/search_window.h"
#include "platform/files.h"

namespace lumora {
namespace {

using testing::AnyOf;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

TEST(SearchTheories, ARunThatReachedItsLongestAllowsTheOtherValues) {
    const std::pair<Numbers, Numbers> cases[] = {
        {{1, 1, 3, 2, 1, 1}, {2, 3}},
        {{1, 2, 2, 2, 1}, {2}},
        {{1, 1, 2, 1}, {}},
        {{2, 3, 1}, {}},
        {{4, 4}, {}},
        {{}, {}},
    };
    for (const auto& [series, allowed] : cases) EXPECT_EQ(values_after_longest_run(series), allowed);
}

TEST(SearchTheories, TheLongestRepeatedEndAllowsWhatFollowedIt) {
    const Numbers series{1, 2, 3, 9, 2, 3, 8, 3, 7, 1, 2, 3};
    EXPECT_THAT(values_after_sequence(series, {1, 15}), ElementsAre(9));
    EXPECT_THAT(values_after_sequence(series, {1, 2}), ElementsAre(8, 9));
    EXPECT_THAT(values_after_sequence(series, {1, 1}), ElementsAre(7, 8, 9));
    EXPECT_THAT(values_after_sequence(series, {4, 15}), IsEmpty());
}

TEST(Derivations, ALastDigitIsTakenOfTheWholeFormula) {
    const std::pair<QString, QString> cases[] = {
        {"z_hz", "z_hz"}, {"max(a,min(b,c))", "max(a,min(b,c))"}, {"a+b", "(a+b)"}, {"zf(a)+zf(b)", "(zf(a)+zf(b))"}};
    for (const auto& [formula, operand] : cases) EXPECT_EQ(as_operand(formula), operand);
}

TEST(Derivations, EveryDerivationAndFeatureCompiles) {
    const IndicatorEntry source{"z_num1+z_hz", "和"};
    for (const Derivation& derivation : usual_derivations()) {
        EXPECT_TRUE(Formula::compile(derivation.apply(source, 30).code)) << derivation.name;
    }
    for (const SearchFeature& feature : search_features()) {
        EXPECT_TRUE(Formula::compile(feature.apply(source, 7).code)) << feature.name;
    }
}

TEST(Derivations, RandomOnesDrawDistinctMembersWithinBounds) {
    std::mt19937 random(1);
    const std::vector<IndicatorEntry> sources{{"a", "甲"}, {"b", "乙"}};
    EXPECT_THAT(random_combinations(sources, {2, 20, true, 27}, random),
                Each(AnyOf("甲的尾,乙的尾的组合的和值    combine((a)%10,(b)%10,27)",
                           "乙的尾,甲的尾的组合的和值    combine((b)%10,(a)%10,27)")));
    EXPECT_EQ(error_of([&] { random_combinations(sources, {}, random); }),
              "组合中设定的指标个数不能大于可用指标个数。");

    std::set<qsizetype> sizes;
    std::set<QString> members;
    for (const QString& line : random_number_groups({.number_min = 0, .number_max = 3}, 200, 2, 9, random)) {
        QStringList numbers = line.chopped(1).split(',').mid(1);
        EXPECT_EQ(numbers.removeDuplicates(), 0);
        sizes.insert(numbers.size());
        members.insert(numbers.begin(), numbers.end());
    }
    EXPECT_THAT(sizes, ElementsAre(2, 3, 4));
    EXPECT_THAT(members, ElementsAre("0", "1", "2", "3"));
}

class SearchWindow : public IndicatorWindowTest {
protected:
    void show_window() {
        window = std::make_unique<Tf_searchcond>(*indicators, nullptr);
        window->show();
    }

    void check_against(const QString& draw) {
        user.in_dialog("f_qh", [&](QDialog& dialog) {
            choose(dialog, "cb_qh", draw);
            click(dialog, "b_ok");
        });
        click(*window, "b_check");
    }

    QStringList found() const { return column_of(*window, "m_fitcond"); }

    std::unique_ptr<Tf_searchcond> window;
};

TEST_F(SearchWindow, DerivedFormulasAreSearchedCheckedAndHandedOver) {
    open_with_first_digits({1, 3, 5, 4, 6, 8});  // amplitudes from the second draw on: 2 2 1 2 2
    show_window();
    user.in_dialog("f_zbps", [&](QDialog& dialog) {
        click(dialog, "b_syszb");
        EXPECT_EQ(text_of(dialog, "m_searchcond"), "跨度    z_kd\n蓝路    f_num1%3\n");
        type_into(dialog, "m_searchcond", "\n一位 z_num1\n");
        click_each(dialog, {"cb_wsyl", "b_sc"});
        EXPECT_THAT(column_of(dialog, "m_fitcond"),
                    ElementsAre("一位的振幅    zf(z_num1)", "一位的尾数的30期遗漏    ylz_limit(z_num1%10,30)"));
        screenshot(dialog, "derivation");
        click_each(dialog, {"cb_wsyl", "b_sc", "b_ok"});
    });
    user.in_dialog("f_loadsyszb", [&](QDialog& dialog) {
        click_row(dialog, "clb_groups", 3);
        click(dialog, "b_ok");
    });
    click_each(*window, {"b_zbps", "cb_tx_sj", "cb_rc"});
    choose(*window, "cb_startfrom", "2024002");
    click_each(*window, {"b_search", "b_search"});
    EXPECT_THAT(found(), ElementsAre("一位的振幅(遗传极限) 容错 取值: 1 "));
    user.take_messages();

    check_against("2024006");
    check_against("2024004");
    EXPECT_THAT(found(), ElementsAre("一位的振幅(遗传极限) 容错 取值: 1 ---正确"));
    EXPECT_THAT(user.take_messages(), ElementsAre("一共1个条件,其中错误的条件1个,正确的条件0个",
                                                  "一共1个条件,其中错误的条件0个,正确的条件1个"));
    screenshot(*window, "search");

    click_each(*window, {"b_gencond", "b_gencond"});
    EXPECT_THAT(indicators->custom_conditions.nodes(),
                ElementsAre(tselfzbnode{"一位的振幅(遗传极限)", "zf(z_num1)", true, {1}}));
    EXPECT_THAT(user.take_messages(),
                ElementsAre("已将1个条件导至位过滤的自定义指标列表中。", "已将0个条件导至位过滤的自定义指标列表中。"));
}

TEST_F(SearchWindow, HistoryIsSearchedUpToEachDrawAndCheckedAgainstTheNext) {
    open_with_first_digits({1, 2, 1, 2, 2, 1});
    show_window();
    type_into(*window, "m_searchcond", "z_num1\n坏 z_hz/0");
    click(*window, "cb_tx_sj");
    const auto report = [&] {
        QString text;
        user.in_dialog("f_history_param", [&](QDialog& dialog) {
            choose(dialog, "cb_startfrom", "2024003");
            EXPECT_EQ(text_of(dialog, "l_count"), "共验证3期");
            screenshot(dialog, "history");
            click(dialog, "b_ok");
        });
        user.in_dialog("f_hint", [&](QDialog& dialog) {
            text = text_of(dialog, "m_hint");
            dialog.reject();
        });
        click(*window, "b_hitory");
        return text.split('\n');
    };
    EXPECT_THAT(report(),
                ElementsAre("共验证3期，一共3个条件,其中错误的条件1个,正确的条件2个", "有1项指标有误，已跳过：坏", "",
                            "2024004期：一共1个条件,其中错误的条件0个,正确的条件1个",
                            "2024005期：一共1个条件,其中错误的条件1个,正确的条件0个",
                            "2024006期：一共1个条件,其中错误的条件0个,正确的条件1个"));
    click(*window, "rb_nearqs");
    type_into(*window, "e_nearqs", "3");
    EXPECT_EQ(text_of(*window, "cb_startfrom"), "2024004");
    EXPECT_EQ(report().first(), "共验证3期，一共2个条件,其中错误的条件1个,正确的条件1个");
}

TEST_F(SearchWindow, HistoryIsTidiedAsOfEachDrawOverAllDrawsBeforeIt) {
    // Up to draws 3, 4 and 5 the commonest value exceeds its even share by 16.7, 0 and 10 points.
    open_with_first_digits({1, 2, 1, 2, 2, 1});
    show_window();
    type_into(*window, "m_searchcond", "z_num1\n大 z_num1+5000");
    click_each(*window, {"cb_tx_sj", "rb_nearqs"});
    type_into(*window, "e_nearqs", "4");
    user.in_dialog("f_history_param", [&](QDialog& dialog) {
        choose(dialog, "cb_startfrom", "2024003");
        click_each(dialog, {"cb_yhzl", "b_ok"});
    });
    user.in_dialog("f_yhzl", [&](QDialog& dialog) {
        type_into(dialog, "e_uplimit", "10");
        click(dialog, "b_ok");
    });
    user.in_dialog("f_hint", [&](QDialog& dialog) {
        EXPECT_THAT(text_of(dialog, "m_hint").split('\n').mid(2),
                    ElementsAre("2024004期：一共0个条件,其中错误的条件0个,正确的条件0个",
                                "2024005期：一共2个条件,其中错误的条件2个,正确的条件0个",
                                "2024006期：一共2个条件,其中错误的条件0个,正确的条件2个"));
        dialog.reject();
    });
    click(*window, "b_hitory");
}

TEST_F(SearchWindow, ADrawThatArrivesWhileItIsOpenIsSearchedToo) {
    open_with_first_digits({0});
    core().working_set.clear();
    show_window();
    type_into(*window, "m_searchcond", "z_num1");
    click_each(*window, {"cb_tx_sj", "b_search", "b_hitory"});
    EXPECT_THAT(user.take_messages(), ElementsAre("搜索区域内没有开奖数据。", "开奖数据太少，不能进行历史验证。"));

    int id = 2024000;
    for (const int digit : {1, 2, 1}) core().working_set.append(draw_record::of(++id, Numbers{digit, 0, 0}));
    emit core().broadcasts.broadcast_message(WM_DRAWS_CHANGED);
    click(*window, "b_search");
    EXPECT_THAT(found(), ElementsAre("z_num1(遗传极限) 取值: 2 "));
    EXPECT_THAT(user.take_messages(), ElementsAre("搜索完毕，共找到1个条件。"));
}

TEST_F(SearchWindow, TheoriesThatLeaveNoValueInCommonOfferNeither) {
    // The closing run of 1 has outgrown the longest before it (遗传极限: 2), and its own start repeats (序列: 1).
    open_with_first_digits({2, 1, 2, 1, 1, 1});
    show_window();
    type_into(*window, "m_searchcond", "z_num1");
    click_each(*window, {"cb_tx_sj", "cb_ll_xl"});
    choose(*window, "combo_ll_xl_from", "1");
    click(*window, "b_search");
    EXPECT_THAT(found(), IsEmpty());

    click_each(*window, {"cb_ll_xl", "b_search"});
    EXPECT_THAT(found(), ElementsAre("z_num1(遗传极限) 取值: 2 "));
    EXPECT_THAT(user.take_messages(), ElementsAre("搜索完毕，共找到0个条件。", "搜索完毕，共找到1个条件。"));
}

TEST_F(SearchWindow, LeavingStopsTheSearch) {
    open_with_first_digits({1, 2, 1});
    show_window();
    type_into(*window, "m_searchcond", "z_num1\nz_hz");
    int furthest = 0;
    QObject::connect(&find<QProgressBar>(*window, "pb1"), &QProgressBar::valueChanged, [&](int done) {
        furthest = std::max(furthest, done);
        if (done == 1) click(*window, "b_return");
    });
    click(*window, "b_search");
    EXPECT_EQ(furthest, 1);
    EXPECT_TRUE(indicators->search_conditions.empty());
    EXPECT_THAT(user.take_messages(), IsEmpty());
}

TEST_F(SearchWindow, ConditionsGoToTheListThatTheUserNames) {
    open(SampleGame::double_colour, {{1, 2, 3, 4, 5, 6, 7}});
    indicators->search_conditions.append({"蓝", "f_num1", false, {7}});
    show_window();
    for (const Answer answer : {Answer::cancel, Answer::no}) {
        user.will_answer(answer);
        click(*window, "b_gencond");
    }
    EXPECT_EQ(indicators->blue_custom_conditions.count(), 1);
    EXPECT_TRUE(indicators->custom_conditions.empty());
    EXPECT_THAT(user.take_messages(), SizeIs(3));
}

TEST_F(SearchWindow, NoValueAndNoFailureOfOneConditionEndsTheTidying) {
    open_with_first_digits({0, 1, 0, 1});
    indicators->search_conditions.assign({{"负", "z_hz-z_num1*2"}, {"除零", "1/z_num1"}, {"大", "z_num1+5000"}});
    show_window();
    user.in_dialog("f_yhzl", [&](QDialog& dialog) { click(dialog, "b_ok"); });
    click(*window, "b_yhzl");
    EXPECT_THAT(found(), ElementsAre("负 取值: ", "大 取值: "));
}

TEST_F(SearchWindow, TidyingDropsUnevenAndFaultyConditionsAndOnlyVerdictsAreStripped) {
    open_with_first_digits({0, 0, 0, 0, 3});
    indicators->search_conditions.assign({{"偏", "z_num1", false, {0}}, {"匀", "zqs%2"}, {"坏", "(", false, {1}}});
    show_window();
    write_lines(path("lines.txt"), {"a---bcdefgh", "旧---错误"});
    user.will_choose_file(path("lines.txt"));
    click_hidden(*window, "b_fitcond_load");
    check_against("2024001");
    EXPECT_THAT(found(), ElementsAre("偏 取值: 0 ---正确", "匀 取值: ---错误", "坏 取值: 1 ", "a---bcdefgh", "旧"));
    click(*window, "b_fitcond_zbpx");
    EXPECT_THAT(user.take_messages(), ElementsAre("无权限使用该指标，或指标有误：“(”没有配对的“)”（第1个字符）",
                                                  "请先在右边的列表框中选中要剖析的指标项目,再点击指标剖析"));

    user.in_dialog("f_yhzl", [&](QDialog& dialog) { click(dialog, "b_ok"); });
    click(*window, "b_yhzl");
    user.will_choose_file(path("kept"));
    click_hidden(*window, "b_fitcond_save");
    EXPECT_THAT(read_lines(path("kept.txt")), ElementsAre("匀 取值: ---错误", "a---bcdefgh", "旧"));
}

}  // namespace
}  // namespace lumora
