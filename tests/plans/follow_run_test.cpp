#include <QRegularExpression>

#include "plans/follow/formula_search.h"
#include "plans/follow/plan_bets.h"
#include "plans/follow/plan_conditions.h"
#include "plans/follow_fixture.h"

namespace lumora::plans {
namespace {

using testing::ElementsAre;

class FollowRun : public FollowPlansTest {
protected:
    PlanRun run(const tzhgl_ssjh_item_data& item, const PlanOptions& options = {}) {
        return ssjh_run(item, options, core());
    }
    PlanPrediction predict(const tzhgl_ssjh_item_data& item) { return run(item).prediction.value(); }
    QStringList bets(const tzhgl_ssjh_item_data& item) { return ssjh_to_bets(predict(item), core()); }
    QString add(const tzhgl_ssjh_item_data& item, bool tolerant = false) {
        return add_plan_condition(*combine, predict(item), [=] { return tolerant; });
    }
};

TEST_F(FollowRun, TheDigitsOfEachPartShuffleTheRange) {
    const std::pair<double, const char*> texts[] = {{0, "0"},
                                                    {-1234.5, "12345"},
                                                    {1200, "1200"},
                                                    {0.05, "005"},
                                                    {0.00001, "000001"},
                                                    {1.5e-6, "156"},
                                                    {1e14, "100000000000000"},
                                                    {2.5e15, "2515"},
                                                    {2.0 / 3, "0666666666666667"}};
    for (const auto& [value, digits] : texts) EXPECT_EQ(general_format_digits(value), digits);

    start(SampleGame::happy_ten, 3);
    const PlanOptions unsorted{.bln_ssjh_sort = false};
    EXPECT_EQ(run(plan_item("任选一", 4, "1234.5"), unsorted).prediction->text, "13,15,03,04");
    EXPECT_EQ(run(plan_item("任选一", 4, "1234.5$19"), unsorted).prediction->text, "13,15,20,04");
    EXPECT_EQ(predict(plan_item("任选一", 4, "1234.5")).text, "03,04,13,15");
    EXPECT_EQ(predict(plan_item("选三前直", 3, "1234.5")).text, "13,15,03");
    EXPECT_EQ(predict(plan_item("任选一", 3, "7")).text, "01,02,03");
    EXPECT_EQ(predict(plan_item("尾胆", 50, "7")).text, "0,1,2,3,4,5,6,7,8,9");
}

struct HitCase {
    const char* type;
    std::array<Numbers, 3> rows;
    const char* keeping;  ///< + or - for each draw
    const char* killing;
};

void expect_hits(const Core& core, const std::vector<HitCase>& cases) {
    const History history(core);
    for (const HitCase& hit : cases) {
        const PlanRules rules(hit.type, history);
        for (const bool kills : {false, true}) {
            std::string marks;
            for (int record = 1; record <= history.count(); ++record) {
                marks += rules.ssjh_judge({hit.rows, int(hit.rows[0].size())}, kills, history.at(record)) ? '+' : '-';
            }
            EXPECT_EQ(marks, kills ? hit.killing : hit.keeping) << hit.type << (kills ? " 杀码" : " 定码");
        }
    }
}

TEST_F(FollowRun, HitRulesOfCombinationGames) {
    start(SampleGame::five_of_eleven, {{1, 2, 3, 4, 5}, {2, 1, 7, 3, 11}, {6, 7, 8, 9, 10}, {3, 9, 1, 8, 7}});
    expect_hits(core(), {
                            {"不定位胆码", {{{2, 11}}}, "++--", "++--"},
                            {"不定位杀码", {{{2, 11}}}, "--++", "--++"},
                            {"尾胆", {{{0, 5}}}, "+-+-", "+-+-"},
                            {"杀尾", {{{0, 5}}}, "-+-+", "-+-+"},
                            {"任选一", {{{1, 2, 3, 4, 5}}}, "++-+", "--+-"},
                            {"任选二", {{{2, 3, 4, 5}}}, "++--", "--+-"},
                            {"任选三", {{{1, 2, 3, 4, 5}}}, "++--", "--+-"},
                            {"任选四", {{{1, 2, 3, 4, 7}}}, "++--", "----"},
                            {"任选五", {{{1, 2, 3, 4, 5, 7}}}, "+---", "----"},
                            {"选二连组", {{{1, 2, 8}}}, "++-+", "--+-"},
                            {"选二连直", {{{7, 8}}}, "--+-", "++-+"},
                            {"选二连直", {{{1, 2, 3}}}, "----", "++++"},
                            {"选三前组", {{{1, 2, 3, 9}}}, "+--+", "-++-"},
                            {"选三前直", {{{2, 1, 7}}}, "-+--", "+-++"},
                            {"选三前直", {{{1, 2, 3, 4}}}, "----", "++++"},
                            {"组选复式", {{{1, 2}}}, "++--", "--+-"},
                            {"组选复式", {{{1, 2, 3, 4, 5, 7}}}, "+---", "----"},
                            {"没有的类型", {{{1, 2, 3}}}, "----", "----"},
                        });
}

TEST_F(FollowRun, HitRulesOfDigitGames) {
    start(SampleGame::three_digits, {{1, 2, 3}, {3, 2, 1}, {1, 1, 1}, {0, 9, 4}});
    expect_hits(core(), {
                            {"组选复式", {{{1, 2}}}, "--+-", "---+"},
                            {"直选复式", {{{1, 0}, {2, 9}, {3, 1}}}, "+---", "-+++"},
                            {"直选复式", {{{1, 2, 3}}}, "----", "++++"},
                            {"百十位复式", {{{1, 3}, {2, 9}}}, "++--", "--++"},
                            {"十个位复式", {{{2, 9}, {1, 4}}}, "-+-+", "+-+-"},
                            {"百个位复式", {{{1, 0}, {1, 4}}}, "--++", "++--"},
                            {"不定位两码合值", {{{3}}}, "++-+", "--+-"},
                            {"不定位两码差值", {{{5}}}, "---+", "+++-"},
                            {"不定位两码合差", {{{0, 9}}}, "--++", "++--"},
                            {"单选大底", {{{123, 94}}}, "+--+", "-++-"},
                            {"组选大底", {{{123, 49}}}, "++-+", "--+-"},
                            {"和值 z_hz", {{{3, 13}}}, "--++", "++--"},
                        });
}

TEST_F(FollowRun, TheTextFollowsEachPlanToItsEnd) {
    start_two_days();
    core().working_set.append(draw_record::of(PREDICTION_DRAW_ID, Numbers{3, 3, 3}));
    auto item = plan_item("不定位胆码", 1);
    item.str_ssjh_mm = "胆";
    EXPECT_THAT(
        run(item).lines,
        ElementsAre("【福彩3D】预测 <胆> 定1码 3期计划", "", "001-003期 <胆> 定1码【3】001期 奖号:03 01 01 中 1期中",
                    "002-004期 <胆> 定1码【3】004期 奖号:02 02 02 错",
                    "005-001期 <胆> 定1码【3】006期 奖号:09 03 09 中 2期中", "001-003期 <胆> 定1码【3】计划进行中[2]",
                    "", "当前共有3个计划，其中错误1个，正确率:66.7 %",
                    "最大连对1个，当前连对1个，最大连错1个，当前连错0个", "",
                    "【福彩3D】预测 <胆> 定1码 3期计划 <善意提醒：小心参考，理性投资>"));
    EXPECT_EQ(run(item, {.only_today = true}).lines[4], "当前共有0个计划，其中错误0个，正确率:0 %");

    // The plan is the first digit of the draw before the one it starts at.
    item.set_formula("ref(z_num1,1)*10");
    item.i_ssjh_qs = 2;
    item.i_ssjh_zq = 1;
    EXPECT_THAT(run(item).lines.mid(2, 3), ElementsAre("006-006期 <胆> 定1码【4】006期 奖号:09 03 09 错",
                                                       "001-001期 <胆> 定1码【9】001期 奖号:05 05 05 错",
                                                       "002-002期 <胆> 定1码【5】计划进行中[1]"));
    item.b_ssjh_fix_qsq = 1;
    item.i_ssjh_fix_qsq = 240301004;
    EXPECT_EQ(run(item).tally.plans, 4);
    item.i_ssjh_fix_qsq = 240301007;
    EXPECT_EQ(run(item).tally.plans, 7);

    start(SampleGame::double_colour, {{1, 2, 3, 4, 5, 6, 7}});
    EXPECT_EQ(run(plan_item("任选一", 1, "7")).lines[2],
              "001-003期 <任选一> 定1码【01】001期 奖号:01 02 03 04 05 06-07 中 1期中");
}

TEST_F(FollowRun, ValuesAreWrittenPaddedOrByLabelAndShortenedAtAWholeCharacter) {
    start(SampleGame::three_digits, {{0, 0, 0}, {7, 7, 7}});
    const std::pair<tzhgl_ssjh_item_data, const char*> cases[] = {
        {plan_item("和值 z_hz", 2, "7"), "定2个值【0,1】"},
        {plan_item("第1位 z_hz", 2, "7"), "【00,01】"},
        {plan_item("单选奇偶 z_num1", 2, "7"), "【奇奇奇,奇奇偶】"},
        {plan_item("组选大中小 z_num1", 2, "7"), "【三大,两大一中】"},
        {plan_item("大小单双 z_num1", 6, "7"), "【0,小单,小双,大单,大双,5】"},
        {plan_item("单选大小 z_num1", 8, "7"), "【大大大,大大小,大小大,大小小,小...(略)】"},
        {plan_item("单选大底", 9, "7", true), "杀9码【000,001,002,003,004,005,006,007...(略)】"},
        {plan_item("单选大底", 8, "7"), "【000,001,002,003,004,005,006,007】"},
        {plan_item("组选大底", 2, "10"), "【001,011】"},
        {plan_item("直选复式", 2, "3570~7~980"), "【3,5-0,1-8,9】"},
    };
    for (const auto& [item, text] : cases)
        EXPECT_THAT(run(item).lines.join('\n').toStdString(), testing::HasSubstr(text));
}

TEST_F(FollowRun, APlanThatCannotRunSaysWhy) {
    start_two_days();
    const std::pair<tzhgl_ssjh_item_data, const char*> cases[] = {
        {plan_item("尾胆", 1, " "), "公式栏不能为空!"},
        // A stored formula that does not compile is told with its reason, counted in the whole plan formula.
        {plan_item("尾胆", 1, "7~z_nothing"),
         "公式有误或无权使用该公式，请核对！\n没有名为“z_nothing”的变量或常量（第3个字符）"},
        {plan_item("尾胆", 1, "7~1.2.3"), "公式有误或无权使用该公式，请核对！\n“1.2.3”不是正确的数字（第3个字符）"},
        {plan_item("坏 z_nothing", 1), "指标代码有误！\n没有名为“z_nothing”的变量或常量（第1个字符）"},
        {plan_item("大 z_num1*200000000-z_num2*200000000", 1), "该计划共有1200000001个取值，超过了2001个的上限。"},
        {plan_item("尾胆", 2002), "号码个数不能超过2001个。"},
    };
    for (const auto& [item, message] : cases) {
        EXPECT_EQ(run(item).failure, message);
        EXPECT_FALSE(run(item).prediction);
    }
    // The second plan divides by zero; the first still counts.
    const PlanRun broken = run(plan_item("不定位胆码", 1, "30*z_num2/z_num2"));
    EXPECT_EQ(broken.failure, bad_plan_formula_text);
    EXPECT_EQ(broken.lines[4], "当前共有1个计划，其中错误0个，正确率:100 %");
}

TEST_F(FollowRun, APredictionBecomesTheConditionOfItsType) {
    start(SampleGame::double_colour, {{1, 2, 3, 4, 5, 6, 1}, {2, 3, 4, 5, 6, 7, 4}});
    load_plans();
    EXPECT_EQ(add(plan_item("不定位胆码", 2, "7")),
              "已将不定位胆码的预测期数据转换成过滤条件，可在vude中的出号设置列表中查看，点击过滤即可得到投注结果。");
    add(plan_item("不定位杀码", 1, "7"), true);
    add(plan_item("任选二", 3, "7"));
    add(plan_item("组选复式", 2, "7", true));
    EXPECT_THAT(indicators->selfcond_list.lines(),
                ElementsAre("号码组: 01 02 ;命中个数:1 2 3 4 5 6 ", "号码组: 01 ;命中个数:0 容错",
                            "号码组: 1 2 3 ;出现个数:3 ", "号码组: 1 2 ;出现个数:0 1 2 3 4 5 "));
    EXPECT_EQ(indicators->selfcond_list.at(1), (tselfcondnode{{1}, true, false, {0}}));
    add(plan_item("杀尾", 2));
    EXPECT_THAT(indicators->selfcond_ws_list.lines(), ElementsAre("尾号组: 3 5 ;命中个数:0 "));
    EXPECT_TRUE(
        add(plan_item("蓝球 f_num1", 1, "30", true)).contains(core().type().extra_label + "过滤选项卡中的自定义"));
    EXPECT_THAT(indicators->blue_custom_conditions.lines(), ElementsAre("蓝球 取值: 1 2 3 "));
    EXPECT_EQ(error_of([&] { add(plan_item("选二连组", 2)); }), "指标代码有误！");

    start_two_days();
    load_plans();
    add(plan_item("直选复式", 2, "120~360~450"));
    add(plan_item("不定位两码差值", 1, three_five_seven, true));
    add(plan_item("单选大底", 2, "7"), true);
    add(plan_item("组选大底", 10, "7", true));
    const tselfzb& added = indicators->custom_conditions;
    EXPECT_EQ(added.at(0), (tselfzbnode{"直选复式12-36-45(1:定码;0:杀码)",
                                        "(in(z_num1,1,2)=1)&(in(z_num2,3,6)=1)&(in(z_num3,4,5)=1)",
                                        false,
                                        {1}}));
    EXPECT_EQ(added.at(1).formula,
              "(in(abs(z_num1-z_num2),3)=1)#(in(abs(z_num2-z_num3),3)=1)#(in(abs(z_num1-z_num3),3)=1)");
    EXPECT_EQ(added.lines()[1], "不定位两码差值3(1:定码;0:杀码) 取值: 0 ");
    EXPECT_EQ(added.lines()[2], "单选大底 容错 取值: 000 001 ");
    EXPECT_EQ(added.at(3).values.size(), 210u);
}

TEST_F(FollowRun, BetsAreTheCandidatesThatAgreeWithThePrediction) {
    start_two_days();
    EXPECT_THAT(bets(plan_item("组选复式", 3)).mid(0, 4), ElementsAre("333", "335", "337", "353"));
    EXPECT_THAT(bets(plan_item("组选大底", 2, "10")), ElementsAre("001", "011"));
    const std::pair<tzhgl_ssjh_item_data, int> counts[] = {
        {plan_item("不定位胆码", 2), 1000 - 8 * 8 * 8},
        {plan_item("杀尾", 1), 9 * 9 * 9},
        {plan_item("直选复式", 2, "7~7~7"), 8},
        {plan_item("直选复式", 2, "7"), 0},
        {plan_item("十个位复式", 3, "7~7", true), 1000 - 10 * 3 * 3},
        {plan_item("单选大底", 400, "7", true), 600},
        {plan_item("单选大底", 1000, "7", true), 1000},
        {plan_item("和值 z_hz", 2, "7"), 1 + 3},
        {plan_item("选二连组", 2), 0},
    };
    for (const auto& [item, count] : counts) EXPECT_EQ(bets(item).size(), count) << item.str_ssjh_mm.toStdString();
    core().type_settings().b_permstyle = 1;
    EXPECT_THAT(bets(plan_item("和值 z_hz", 3, "7")), ElementsAre("000", "001", "002", "011"));

    start(SampleGame::five_of_eleven, 5);
    EXPECT_FALSE(lists_plan_bets(core(), true));
    core().type_settings().b_permstyle = 1;
    EXPECT_TRUE(lists_plan_bets(core(), true));
    EXPECT_FALSE(lists_plan_bets(core(), false));
    EXPECT_THAT(bets(plan_item("任选五", 6, "7")), ElementsAre("01 02 03 04 05", "01 02 03 04 06", "01 02 03 05 06",
                                                               "01 02 04 05 06", "01 03 04 05 06", "02 03 04 05 06"));

    const Game three_numbers{.playway_main_count = 3};
    EXPECT_THAT(parse_bet_lines({"1,2,3", "无", "05-01-03-09"}, three_numbers), ElementsAre("12 3", "05 01 03"));
    EXPECT_THAT(grouped_plan_bets({"05 01 03", "01 03 05"}, three_numbers), ElementsAre("01 03 05"));
    EXPECT_EQ(error_of([&] { ordered_plan_bets({"12 3"}, three_numbers); }), "组号“12 3”不是3个号码。");
}

TEST_F(FollowRun, TheSearchRatesAFormulaAsTheRunDoes) {
    start_two_days();
    const PlanFormulaSearch search(plan_item("不定位胆码", 1), {}, core());
    const FoundPlanFormula found = search.try_formula(three_five_seven).value();
    EXPECT_EQ(
        found.record_text(),
        "当前共有3个计划，其中错误1个，正确率：66.7%，剩余期数2期，最大连错1个,当前连错0个,最大连对1个，当前连对1个。");
    EXPECT_FALSE(search.try_formula("1/(z_num1-3)"));

    using Limits = PlanSearchBounds::Limits;
    const Limits any{0, 100};
    EXPECT_TRUE((PlanSearchBounds{{66.7, 66.7}, Limits{0, 1}, Limits{0, 0}, Limits{1, 1}, Limits{2, 2}}.accept(found)));
    for (const PlanSearchBounds& bounds : {PlanSearchBounds{},
                                           {any, Limits{0, 0}},
                                           {any, any, Limits{1, 1}},
                                           {any, any, any, Limits{0, 0}},
                                           {any, any, any, any, Limits{0, 1}}}) {
        EXPECT_FALSE(bounds.accept(found));
    }

    std::mt19937 random(7);
    const QString term = R"(\((z_\w+|z_hw\+z_kd|abs\(z_hw-z_kd\))\)%1[1-9]\d{0,2}(\.\d+)?)";
    const QString part = R"(ref\(\(%1[-+]%1\)[*/]\(%2\),1\))";
    const QRegularExpression shape(QRegularExpression::anchoredPattern(part.arg(term.arg("[*/]"), term.arg("[-+]"))));
    EXPECT_EQ(rand_plan_gs(random, 33, 2).replace(QRegularExpression("[^$~]+"), "p"), "p$p$p$p~p$p$p$p");
    for (int i = 0; i < 300; ++i) {
        const QString formula = search.random_formula(random);
        ASSERT_TRUE(shape.match(formula).hasMatch() && search.try_formula(formula)) << formula.toStdString();
    }
}

TEST_F(FollowRun, EveryShippedPlanRunsOnAnyAmountOfDraws) {
    copy_shipped(zhgl_xml_path);
    for (int game = 0; game < sample_game_count; ++game) {
        for (const int draws : {0, 1, 500}) {
            start(SampleGame(game), draws);
            load_plans();
            plans->load_table();
            const tzhgl_ssjh_item& table = plans->plan_table;
            EXPECT_GE(table.count(), game == 0 ? 12 : 4);
            for (const auto& item : std::span(table.items).first(table.count())) {
                EXPECT_EQ(run(item).failure, "") << game << ' ' << draws << ' ' << item.str_ssjh_mm.toStdString();
            }
        }
    }
}

}  // namespace
}  // namespace lumora::plans
