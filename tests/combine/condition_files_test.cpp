#include <QFile>

#include "combine/condition_report.h"
#include "combine/files/condition_file.h"
#include "combine/files/hit_group_file.h"
#include "combining.h"
#include "platform/files.h"

namespace lumora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ConditionFileTest : public WithCombine<GameTest> {
protected:
    ConditionFileTest() {
        begin(SampleGame::five_of_eleven, {{1, 2, 3, 4, 5}, {1, 3, 5, 10, 11}});
        combine().common_indicators.load({"<<<基本", "和值 z_hz", "跨度   z_kd"});
        combine().tfuncpart = {{"数据类型"}, {"定位匹配"}};
    }

    const QStringList full_file{"{常规参数}",          R"(1,1,1,1,1,1,1,1,1,0,1\0,0,1,0,0,0,0,0,0,0,0\1,1,0,1,1,2\)",
                                "{常用指标}",          R"(跨度\z_kd\9,10\1)",
                                "{自定义指标}",        R"(差\z_num1-z_num2\-3,-1\0)",
                                R"(\z_hz\\1)",         "{出号设置}",
                                R"(1,5,12\0,1,2\0\1)", "{尾号设置}",
                                R"(1\2\1\0)",          "{高级条件}",
                                R"(K-甲;\z_num1\1\1)"};
};

TEST_F(ConditionFileTest, LoadsAndSavesEverySection) {
    EXPECT_THAT(load_conditions(combine(), full_file), IsEmpty());
    EXPECT_EQ(combine().main_banker_flags.text(), "03 ");
    EXPECT_EQ(combine().options, (FilterOptions{true, true, false, {true, 1, 2}}));
    EXPECT_EQ(combine().tfuncpart[1], (tfuncpart_data{"定位匹配", "K-甲;", "z_num1", true, true}));
    EXPECT_THAT(lists().custom_conditions.lines(), ElementsAre("差  取值：-3 -1 ", "z_hz  容错  取值："));
    EXPECT_THAT(lists().selfcond_list.lines(), ElementsAre("号码组:01 05 12   命中个数0 1 2 容错"));
    EXPECT_THAT(lists().selfcond_ws_list.lines(), ElementsAre("尾号组1   命中个数2 (重复尾数不累加)"));
    save_conditions(combine(), path("set"));
    EXPECT_EQ(read_lines(path("set.zh")), full_file);

    lists().custom_conditions.assign({{R"(大 \ 小)", "z_hz", false, {1}}});
    EXPECT_THAT(load_conditions(combine(), zh_file_lines(combine())), IsEmpty());
    EXPECT_THAT(lists().custom_conditions.nodes(), ElementsAre(tselfzbnode{"大＼小", "z_hz", false, {1}}));
}

TEST_F(ConditionFileTest, SkipsUnreadableLinesAndMovesUnknownIndicators) {
    const QStringList messages =
        load_conditions(combine(), {R"(0,0\1\1,1,1,1,0,101\)", "{常用指标}", R"(奇数\z_jsgs\2\0)", R"(和值\z_hz\x\0)",
                                    "{出号设置}", R"(256\1\0\0)", R"(1\1)", R"(2\1\0\0)", "{高级条件}", R"(a\1\2\0)"});
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[0], "条件文件的第1、4、6、7、10行无法读取，已跳过。");
    EXPECT_TRUE(messages[1].contains("：指标1:z_jsgs ,"));
    EXPECT_EQ(combine().main_pool_flags.count(), 11);
    EXPECT_THAT(lists().custom_conditions.nodes(), ElementsAre(tselfzbnode{"z_jsgs", "z_jsgs", false, {2}}));
    EXPECT_EQ(lists().selfcond_list.count(), 1);
}

TEST_F(ConditionFileTest, SnapshotsStepBackThroughTheLatestFive) {
    const auto step_back = [&] {
        EXPECT_THAT(load_conditions(combine(), combine().snapshots.step_back()), IsEmpty());
        return combine().main_banker_flags.text();
    };
    EXPECT_EQ(error_of(step_back), "没有过滤条件可供恢复");
    for (const int banker : {1, 2, 3, 4, 5, 5, 6, 7}) {
        combine().main_banker_flags = flags_of({banker});
        combine().snapshots.take();
    }
    for (const char* expected : {"06 ", "05 ", "04 ", "03 "}) EXPECT_EQ(step_back(), expected);
    EXPECT_EQ(error_of(step_back), "没有过滤条件可供恢复");

    combine().save();
    EXPECT_EQ(read_lines(path("exitset.zh")), zh_file_lines(combine()));
    EXPECT_FALSE(QFile::exists(path("hfset0.zh")));
}

TEST_F(ConditionFileTest, ReportsJudgeEachConditionAgainstADraw) {
    EXPECT_THAT(load_conditions(combine(), full_file), IsEmpty());
    EXPECT_THAT(
        judged_condition_report(combine(), 2, {}),
        ElementsAre("错误 可选号码：1，2，3，4，5，6，7，8，9，11，", "正确 胆码：3，", "", "不允许和历史数据相同",
                    "正确 去除等间距组合", "已设定了容错个数", "1<=总容错<=2", "", "系统指标过滤设置：",
                    "正确 <1>跨度：9,10,（容错）", "", "自定义指标过滤设置：", "错误 <1>差：-3,-1,",
                    "错误 <2>：（容错）", "", "出号设置：", "正确 <1>号码组：1，5，12，命中个数：0，1，2，（容错）", "",
                    "尾号设置：", "错误 <1>尾号组：1，命中个数：2，（重复号不累加）"));
    const QStringList wrong = judged_condition_report(combine(), 1, {.right = false});
    EXPECT_THAT(wrong.filter("正确"), IsEmpty());
    EXPECT_TRUE(wrong.contains("错误 去除等间距组合"));
    EXPECT_EQ(condition_report(combine())[1], "胆码：3，");
}

TEST(CommonIndicatorsTest, SummarisesAndReloads) {
    CommonIndicators grid;
    const QStringList lines{"无组 a", " <<<甲 ", "一 b", "", "二 c", "<<<乙", "三 d", "<<<丙", "无码"};
    ASSERT_TRUE(grid.load(lines));
    grid.select({.formula = "a", .values = {1}});
    grid.select({.formula = "b", .tolerant = true, .values = {1}});
    grid.select({.formula = "c"});
    EXPECT_THAT(grid.summary(), ElementsAre("常用指标中，总共选定条件：3个，其中有1个条件未取值", "",
                                            "甲组共选定条件：2个，其中有1个条件未取值"));
    EXPECT_EQ(grid.tloadzbinfo.back().indicator(), (IndicatorEntry{"", "无码"}));

    grid.load(lines);
    EXPECT_EQ(grid.selected_conditions()[1], (tselfzbnode{"一", "b", true, {}}));
    EXPECT_FALSE(grid.load(QStringList(1801, "多 e")));
    EXPECT_EQ(grid.tloadallinfo.size(), 1800U);
}

TEST(ConditionGroupTest, PacksAndUnpacksWhateverTheNamesHold) {
    const ConditionGroup plain{{"甲", 0, 1, true, true}, {{"和值", "f", false, {30, 31}}, {"跨度", "g", false, {7}}}};
    EXPECT_EQ(plain.packed(),
              (tselfzbnode{"E|0-1,K-甲{[和值],[跨度]},容错", "combine_cond(in(f,30,31),in(g,7),0,1)", true, {1}}));

    const std::vector<ConditionGroup> groups{
        plain,
        {{"3D-{胆}", 1, 2}, {{"D-[1,2]", "min(in(f,1),2)", false, {-1}}, {"a},容错", "g"}}},
        {{"K-", 0, 0, false}, {{"区间(1,5]", "f", false, {1}}, {"", "g", false, {2}}}}};
    for (const ConditionGroup& group : groups) {
        const auto unpacked = ConditionGroup::unpack(group.packed());
        ASSERT_TRUE(unpacked);
        EXPECT_EQ(unpacked->settings, group.settings);
        EXPECT_EQ(unpacked->members, group.members);
    }
    for (const char* typed : {"combine_cond(range(f,1,2),0,0)", "combine_cond(in(f,1)+in(g,2),0,0)", "combine_cond("}) {
        EXPECT_FALSE(ConditionGroup::unpack({.formula = typed, .values = {1}})) << typed;
    }
}

TEST(ConditionGroupTest, FileHoldsSettingsAndMembers) {
    const GroupFile file{{{"甲", 1, 2, false, true}, {{R"(和 \值)", "f", false, {3, 4}}, {"空", "g"}}}, {"第一行"}};
    const QStringList lines{"甲", "1", "0", "1", "2", "第一行", R"(和 ＼值\f\3,4)", "空 取值: ", R"(空\g\)"};
    EXPECT_EQ(file.lines(), lines);
    EXPECT_EQ(GroupFile::parse(lines).lines(), lines);
    EXPECT_TRUE(error_of([&] { GroupFile::parse(lines.first(6) << R"(和\f)"); }).contains("第7行"));
    EXPECT_TRUE(error_of([&] { GroupFile::parse(lines.first(2)); }).contains("第3行"));
}

TEST(HitGroupFileTest, ReadsUpToTheFirstBadLine) {
    const tselfcondnode both_flags{{1, 3}, true, true, {0, 1}};
    EXPECT_THAT(hit_group_lines({both_flags}, HitGroupKind::numbers), ElementsAre("01 03=0 1 容错"));
    EXPECT_THAT(hit_group_lines({both_flags}, HitGroupKind::tails), ElementsAre("1 3=0 1 不计相同 容错"));

    const ParsedHitGroups parsed =
        parse_hit_groups({"1 3=0 1 不计相同 容错", " ", "7,1-3:0 1", "0 5=1 容错 不计相同", "01 02 容错=1", "1=1"},
                         HitGroupKind::tails, 9);
    EXPECT_THAT(parsed.groups, ElementsAre(both_flags, tselfcondnode{{1, 2, 3, 7}, false, false, {0, 1}},
                                           tselfcondnode{{0, 5}, true, false, {1}}));
    EXPECT_EQ(parsed.problem, "第5行没有=或:作为分隔符");

    for (const auto& [line, room] : {std::pair{"256=1", 9}, {"1-50=1", 9}, {"1=0-2001", 9}, {"2=1", 1}}) {
        const ParsedHitGroups refused = parse_hit_groups({"1=1", line}, HitGroupKind::numbers, room);
        EXPECT_EQ(refused.groups.size(), 1U) << line;
        EXPECT_TRUE(refused.problem.startsWith("第2行")) << line;
    }
}

TEST(HitGroupFileTest, EditorReshapesLines) {
    QStringList lines{"0 1=01 02 容错", "3 : 04", "05", "6=7"};
    EXPECT_EQ(swap_sides(lines), "第3行没有=或:作为分隔符");
    EXPECT_THAT(lines, ElementsAre("01 02=0 1 容错", "04:3", "05", "6=7"));
    mark_tolerant(lines, true);
    EXPECT_THAT(lines, ElementsAre("01 02=0 1 容错", "04:3 容错", "05 容错", "6=7 容错"));
    mark_tolerant(lines, false);
    set_hit_counts(lines, "1 2");
    EXPECT_THAT(lines, ElementsAre("01 02=1 2", "04:1 2", "05=1 2", "6=1 2"));
}

}  // namespace
}  // namespace lumora
