#include "platform/files.h"
#include "stats/alarms/alarm_files.h"
#include "stats/alarms/alarm_recipe.h"
#include "support/game_test.h"

namespace lumora::stats {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

class AlarmRules : public GameTest {
protected:
    AlarmList build(const QString& parameters) { return build_alarms(AlarmRecipe::parse(parameters).value(), core()); }
};

TEST_F(AlarmRules, EveryKindIsWordedExactlyAndFiresOnlyWhenItShould) {
    start(SampleGame::three_digits, {{7, 1, 2}, {3, 9, 9}, {4, 3, 9}, {9, 3, 4}});
    const struct {
        const char* parameters;
        const char* formula;
        const char* caption;
        bool fires;
    } cases[] = {
        {"0@7@0@3@>@3@0", "combine_num_ylz(z_num1,z_num2,z_num3,07)>2", "单码报警：07遗漏3期以上", true},
        {"0@7@0@4@>@3@0", "combine_num_ylz(z_num1,z_num2,z_num3,07)>3", "单码报警：07遗漏4期以上", false},
        {"0@9@1@3@>@3@0", "combine_num_cs(z_num1,z_num2,z_num3,09,3,1)>3", "单码报警：09在近3期内出现次数>3", true},
        {"0@9@1@3@>@3@1", "combine_num_cs(z_num1,z_num2,z_num3,09,3,0)>3",
         "单码报警：09在近3期内出现次数>3(重复不累加)", false},
        {"1@01,02@0@3@>@3", "count(e_hmzh(0,01,02)=0,3)=3", "号码组报警：号码组：01,02遗漏3期以上", true},
        {"1@03,04@1@4@=@2", "count((e_hmzh(0,03)>0)&(e_hmzh(0,04)>0),4)=2",
         "号码组报警：号码组：03,04在近4期内出现次数=2", true},
        // 3 9 9 holds the group too, though it hits it three times.
        {"1@03,09@1@4@=@3", "count((e_hmzh(0,03)>0)&(e_hmzh(0,09)>0),4)=3",
         "号码组报警：号码组：03,09在近4期内出现次数=3", true},
        {"2@012@0@4@>@3", "count(e_whzh(0,1,0,1,2)=0,4)=4", "尾号组报警：尾号组：012遗漏4期以上", false},
        {"2@39@1@4@<@4", "count(e_whzh(0,1,3,9)=2,4)<4", "尾号组报警：尾号组：39在近4期内出现次数<4", true},
        {"3@1@3@4", "combine_num_ylz(jo(z_num2%10),1)>3", "尾形态报警：尾2的形态（偶）遗漏4期以上", true},
        {"3@0@0@1", "combine_num_ylz(dx(z_num1%10),0)>0", "尾形态报警：尾1的形态（大）遗漏1期以上", false},
        {"4@跨度@z_kd@0@1,2@4", "count(in(z_kd,1,2),4)=0", "指标值遗漏报警：跨度的值（1,2）遗漏4期以上", true},
        {"4@跨度@z_kd@1@2", "combine_ycz(z_kd,z_kd)>1", "指标遗传警报：跨度的当前遗传>=2期", true},
        {"4@a\\b@c@z_hz@2@16@3@=@2", "count(in(z_hz,16),3)=2",
         "指标值出现次数报警：a\\b@c的值（16）在近3期内出现次数=2", true},
        {"5@0@012,349@2@=@0", "count(in(z_dxhm,012,349),2)=0", "大底警报：2期内出现次数=0（单选号码：012,349）", true},
        {"5@1@012,349@2@=@0", "count(in(z_zxhm,012,349),2)=0", "大底警报：2期内出现次数=0（组选号码：012,349）", false},
    };
    for (const auto& [parameters, formula, caption, fires] : cases) {
        SCOPED_TRACE(parameters);
        Alarms alarms(core());
        alarms.alarm_conditions = build(parameters);
        ASSERT_THAT(alarms.alarm_conditions, SizeIs(1));
        EXPECT_EQ(alarms.alarm_conditions[0].str_zb, formula);
        EXPECT_EQ(alarms.alarm_conditions[0].str_caption, caption);
        EXPECT_EQ(alarms.alarm_conditions[0].str_param, parameters);
        EXPECT_EQ(alarms.compute_alarms().any_fired, fires);
    }
}

TEST_F(AlarmRules, AnyNumberCoversTheRangeOfADigitGameWithoutShiftingIndices) {
    start(SampleGame::three_digits, 5);
    const AlarmList alarms = build("0@0@0@5@>@3@0");
    ASSERT_THAT(alarms, SizeIs(10));
    EXPECT_EQ(alarms[0].str_zb, "combine_num_ylz(z_num1,z_num2,z_num3,00)>4");
    EXPECT_EQ(build(alarms[0].str_param)[0].str_zb, alarms[0].str_zb);
    EXPECT_EQ(alarms[9].str_caption, "单码09遗漏5期以上");
    EXPECT_EQ(alarms[9].str_param, "0@9@0@5@>@3@0");
}

TEST_F(AlarmRules, ChoicesThatMakeNoFormulaAreRefused) {
    start(SampleGame::happy_ten, 5);
    const std::pair<const char*, const char*> cases[] = {
        {"1@@0@5@>@3", "号码组不能为空！"},
        {"2@@0@5@>@3", "尾号组不能为空！"},
        {"2@1,2@0@5@>@3", "公式有误"},
        {"4@@@1@2", "请先选择指标。"},
        {"4@跨度@z_kd@0@@5", "未选择指标值。"},
        {"4@x@z_nothing@1@2", "公式有误：没有名为“z_nothing”的变量或常量（第1个字符）"},
        {"4@x@1,2@1@2", "公式有误：逗号只能用在函数的括号里，分隔参数（第2个字符）"},
        {"4@x@z_kd@0@3-2@5", "公式有误：“3-2”不是正确的数字"},
    };
    for (const auto& [parameters, message] : cases)
        EXPECT_EQ(error_of([&] { build(parameters); }), message) << parameters;
    for (const char* damaged : {"", "6@1@2", "0@1@0@5", "3@0@0@x", "1@01@2@5@>@3", "5@0@1@2@!@0"}) {
        EXPECT_FALSE(AlarmRecipe::parse(damaged)) << damaged;
    }
}

TEST_F(AlarmRules, TheRingAdvancesOnlyWhenSomethingFires) {
    start(SampleGame::three_digits, {{1, 2, 3}});
    Alarms alarms(core());
    talarm_calc& history = alarms.alarm_history;
    alarms.alarm_conditions = {{"二", "2"}, {"坏", "max("}, {"除零", "1/0"}, {"响", "z_num1"}};
    EXPECT_THAT(captions_of(alarms.compute_alarms().faulty), ElementsAre("坏", "除零"));
    EXPECT_EQ(history.b_cur, 1);
    EXPECT_EQ(history.ring[1].str_qs, "2024001期");
    EXPECT_THAT(captions_of(history.ring[1].fired), ElementsAre("响"));

    core().working_set.append(draw_record::of(PREDICTION_DRAW_ID, Numbers{1, 0, 0}));
    for (int run = 0; run < 9; ++run) alarms.compute_alarms();
    EXPECT_EQ(history.b_cur, 0);
    EXPECT_EQ(history.ring[0].str_qs, "预测期");

    alarms.alarm_conditions.pop_back();
    EXPECT_FALSE(alarms.compute_alarms().any_fired);
    EXPECT_EQ(history.b_cur, 0);
    EXPECT_THAT(history.ring[1].fired, SizeIs(0));
}

TEST_F(AlarmRules, TheListIsUpdatedInPlaceUnderTheNameItCameFrom) {
    start(SampleGame::happy_ten, 5);
    const QString file = path("save/alarm_set_p80.ini");
    write_text(file,
               "[basic]\ni_count=3\n[data0]\nstr_caption=甲\nstr_zb=z_hz=1\nstr_param=3@0\nbln_addition=1\n"
               "[data1]\nstr_zb=1\nbln_addition=2\n[data2]\nstr_caption=丙\nstr_zb=0\n");
    Alarms alarms(core());
    alarms.load_alarm_set();
    EXPECT_EQ(alarms.alarm_conditions, (AlarmList{{"甲", "z_hz=1", "3@0", true}, {"", "1"}, {"丙", "0"}}));
    EXPECT_THAT(problems, testing::IsEmpty());

    alarms.alarm_conditions.resize(1);
    core().game.playway_main_count = 3;
    alarms.save_alarm_set();
    EXPECT_EQ(read_alarm_set(file), alarms.alarm_conditions);
    EXPECT_TRUE(read_text(file).contains("str_caption=丙"));
}

TEST_F(AlarmRules, TheRingFileKeepsEveryFieldAndIsReadByPosition) {
    talarm_calc history{.b_cur = 9};
    history.ring[9] = {"预测期", {{"甲 \"乙\"", "(a<1)&(b)", "3@0@0@6", true}, {"丙", "1"}}};
    const QString file = path("ring.xml");
    write_alarm_history(file, history);
    EXPECT_TRUE(
        read_text(file).contains(R"(<data xmlns="1" str_caption="丙" str_zb="1" str_param="" bln_addition="False")"));
    write_text(file, read_text(file).replace("history", "other"));
    EXPECT_EQ(read_alarm_history(file), history);
}

TEST_F(AlarmRules, DamagedFilesAreSetAside) {
    start(SampleGame::happy_ten, 5);
    Alarms alarms(core());
    for (const QString& ring : {QString("<a><b/></a>"), "<a b_cur='10'>" + QString("<b/>").repeated(10) + "</a>"}) {
        write_text(path("save/alarm_calc.xml"), ring);
        alarms.load_alarm_calc_xml();
        EXPECT_EQ(read_alarm_history(path("save/alarm_calc.xml")), talarm_calc());
    }
    write_text(path("save/alarm_set_p80.ini"), "[basic]\ni_count=2000000000\n");
    alarms.load_alarm_set();
    EXPECT_THAT(alarms.alarm_conditions, SizeIs(0));
    EXPECT_THAT(problems, SizeIs(3));
}

}  // namespace
}  // namespace lumora::stats
