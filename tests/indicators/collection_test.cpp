#include <QFile>

#include "indicators/indicators.h"
#include "platform/files.h"
#include "support/game_test.h"

namespace lumora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class IndicatorFiles : public GameTest {
protected:
    IndicatorFiles() { start(SampleGame::double_colour, 1); }
};

TEST_F(IndicatorFiles, UserGroupsAreReadLenientlyAndWrittenPlainly) {
    write_text(path("save/selfzbcollect.zbc"), "x<<<我的指标\n\n \t和值   ( z_num1 + z_num2 ) \nz_hz\n<<<空\n");
    Indicators indicators(core());
    indicators.load_user_indicator_groups();
    indicators.add_user_indicator(0, entered_indicator("z_kd", "跨 度<<<<"));
    const auto groups = indicators.indicator_collection.user_groups;
    indicators.save_user_indicator_groups();
    EXPECT_THAT(read_lines(path("save/selfzbcollect.zbc")),
                ElementsAre("<<<我的指标", "和值    ( z_num1 + z_num2 )", "z_hz    z_hz", "跨度<<    z_kd", "<<<空"));
    indicators.load_user_indicator_groups();
    EXPECT_EQ(indicators.indicator_collection.user_groups, groups);
}

TEST_F(IndicatorFiles, SystemGroupsFollowThePositionCounts) {
    write_text(path("database/syszbcollect_p61.zbc"), "<<<红\n和值 z_hz\n");
    Indicators indicators(core());
    indicators.load();
    EXPECT_THAT(group_captions(indicators.indicator_collection.system_groups), ElementsAre("红"));
    core().game.playway_extra_count = 0;
    indicators.load_system_indicator_groups();
    EXPECT_THAT(indicators.indicator_collection.system_groups, IsEmpty());
    EXPECT_THAT(problems, ElementsAre("缺少自定义指标集的相关文件。", "缺少系统指标集的相关文件。"));
}

TEST_F(IndicatorFiles, IndicatorsThatNoGroupCanHoldAreSetAsideOnceAndTheGroupsKept) {
    write_text(path("database/syszbcollect_p61.zbc"),
               "a z_hz\n<<<甲\n" + QString("a z_hz\n").repeated(201) + "<<<乙\nb z_kd\n");
    Indicators indicators(core());
    indicators.load_system_indicator_groups();
    const auto groups = indicators.indicator_collection.system_groups;
    ASSERT_THAT(groups, SizeIs(2));
    EXPECT_THAT(groups[0].items, SizeIs(max_group_indicators));
    EXPECT_THAT(groups[1].lines(), ElementsAre("b    z_kd"));
    EXPECT_THAT(problems,
                ElementsAre("文件 database/syszbcollect_p61.zbc 已损坏（第1行：不在任何分组之下；第203行：分组“甲”"
                            "已有200个指标；其余照常使用），已改名为 database/syszbcollect_p61.zbc.bad 保留。"));

    indicators.load_system_indicator_groups();
    EXPECT_EQ(indicators.indicator_collection.system_groups, groups);
    EXPECT_THAT(problems, SizeIs(1));
}

TEST(IndicatorCollection, RegroupingKeepsIndicatorsWithTheirCaptions) {
    const std::pair<QStringList, QString> cases[] = {
        {{"甲", "丙"}, "甲a 丙c"},
        {{"一", " ", "二"}, "一a 二b"},
        {{"丙", "新", "甲", "又"}, "丙c 新b 甲a 又"},
        {{"新", "甲", "甲"}, "新 甲a 甲c"},
    };
    for (const auto& [captions, expected] : cases) {
        tzbcollect collection{{}, {{"甲", {{"a", ""}}}, {"乙", {{"b", ""}}}, {"丙", {{"c", ""}}}}};
        collection.regroup(captions);
        QStringList groups;
        for (const auto& group : collection.user_groups) groups << group.caption + group.lines().join("").trimmed();
        EXPECT_EQ(groups.join(' '), expected);
    }
}

TEST(Conditions, HoldAsTheirKindSays) {
    EXPECT_TRUE(tselfzbnode{}.holds(7));
    EXPECT_FALSE((tselfzbnode{.values = {9, 3}}.holds(7)));
    EXPECT_FALSE(tselfcondnode{}.holds(0));

    tselfcondnode group{.numbers = {3, 5}};
    EXPECT_EQ(group.tail_hits(Numbers{3, 13, 25}), 3);
    EXPECT_EQ(group.number_hits(Numbers{5, 5, 13}), 2);
    group.no_accumulate = true;
    EXPECT_EQ(group.tail_hits(Numbers{3, 13, 25}), 2);
    EXPECT_EQ(group.number_hits(Numbers{5, 5, 13}), 1);
}

TEST(Conditions, AListRefusesWhatExceedsItsLimitsAndStaysAsItWas) {
    tselfcond_ws list;
    EXPECT_NE(error_of([&] { list.append({.numbers = Numbers(50)}); }), "");
    EXPECT_NE(error_of([&] { list.append({.allowed_hits = Numbers(2002)}); }), "");
    EXPECT_NE(error_of([&] { list.assign(std::vector<tselfcondnode>(501)); }), "");
    EXPECT_TRUE(list.empty());
    list.assign(std::vector<tselfcondnode>(499));
    EXPECT_EQ(list.append({{1, 5}, true, true, {0, 2}}), "尾号组: 1 5 ;命中个数: 0 2 容错(重复号码不累加)");
    EXPECT_EQ(error_of([&] { list.append({}); }), "条件列表已满，最多只能有500个条件。");
    EXPECT_THAT(list.nodes(), SizeIs(500));
}

}  // namespace
}  // namespace lumora
