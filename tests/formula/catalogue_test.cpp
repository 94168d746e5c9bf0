#include "formula/catalogue.h"

#include "formula/draw_texts.h"
#include "formula/history_walkers.h"
#include "formula/hit_scans.h"
#include "formula/number_statistics.h"
#include "support/game_test.h"

namespace lumora {
namespace {

class Catalogue : public GameTest {
protected:
    Catalogue() {
        start(SampleGame::super_lotto, {{1, 2, 3, 15, 25, 1, 2}, {3, 8, 12, 20, 35, 2, 9}, {2, 3, 4, 15, 28, 5, 12}});
        core().lwrset.lwr_main = core().lwrset.lwr_tail = {2, 0, 2};
    }

    /// Cases are "formula:value", with blanks between them.
    void expect_values(int recno, const QString& cases) {
        const History history(core());
        for (const QString& item : cases.split(' ')) {
            const QString text = item.section(':', 0, -2);
            EXPECT_EQ(tgs(text).evaluate(history.at(recno)), item.section(':', -1).toInt()) << text.toStdString();
        }
    }

    QString raised_by(const QString& text) {
        const History history(core());
        return error_of([&] { tgs(text).evaluate(history.last()); });
    }
};

TEST_F(Catalogue, MeasuresADraw) {
    // The halves of 1..35 end at 17, the thirds at 11 and 23.
    expect_values(3,
                  "z_hz:52 z_hw:2 z_wh:22 z_jshe:18 z_oshe:34 z_zshe:5 z_hshe:47 z_dxqdshe:28 z_dxqxshe:24 "
                  "z_dzxqxshe:9 z_dzxqzshe:15 z_dzxqdshe:28 z_c3yshe:4 z_c4yshe:8 z_c5yshe:12 z_0lhe:18 z_1lhe:32 "
                  "z_2lhe:2 z_gwhe:13 z_xjhe:18 z_djhe:0 z_xohe:6 z_dohe:28 z_xzhe:5 z_dzhe:0 z_xhhe:19 z_dhhe:28 "
                  "z_aver:10 z_sd:13 z_dsgs:1 z_jsgs:2 z_zsgs:2 z_lmzs:2 z_wzgs:5 z_ac:4 z_zdjj:13 z_zxjj:1 z_jjgs:3 "
                  "z_gwgs:2 z_jhlx:0 z_ohlx:0 z_zhlx:1 z_hhlx:2 z_maxlh:3 z_c3y1:2 z_c4y3:2 z_c5y3:2 z_3fq_1qgs:3 "
                  "z_3fq_2qgs:1 z_3fq_3qgs:1 xh54:43 xc41:13 z_num5_w:8 f_num2:12 f_hz:17 f_cz:7 f_aver:9 "
                  "xh21zf:-999 f_sd:-999 z_kd:-999");
}

TEST_F(Catalogue, LooksBack) {
    expect_values(3,
                  "z_cmgs:1 z_pd:7 f_pd:3 z_nmzs:2 z_hzzf:26 z_num1zf:1 z_num4yl:1 z_num1yl:2 z_num1ylzf:1 "
                  "z_num1yl_toall:1 z_num2yl_toall:0 z_ylhz:6 z_ylhzzf:2 z_lwr_lmgs:2 z_lwr_wmgs:2 z_lwr_rmgs:1 "
                  "z_whlwr_lmgs_0:1 z_whlwr_wmgs_0:1 z_whlwr_rmgs_1:3");
    expect_values(1, "z_cmgs:0 z_pd:0 z_nmzs:3 z_hzzf:46 z_hzyl:0 z_hzylzf:0 z_ylhz:0 z_lwr_lmgs:5");
}

TEST_F(Catalogue, PrimitivesWithoutAKey) {
    const History history(core());
    const std::pair<IndicatorFunction, int> cases[] = {
        {z_wjh, 220}, {z_fwjh, 92},    {z_js, 10080}, {z_jwh, 33},   {z_ymgs, 3},         {z_kd, 26},
        {z_zjs, 15},  {z_dxmj, 13},    {z_zxmj, 13},  {z_twycgs, 0}, {z_szycgs, 4},       {z_zxlgs, 2},
        {z_yxlgs, 2}, {z_dxhm, 23578}, {z_zxhm, 48},  {z_c9ys, 4},   {f_num2yl_toall, 2}, {z_num3wsyl_toall, 2}};
    for (const auto& item : cases) EXPECT_EQ(item.first(history.last()), item.second) << "case " << &item - cases;
}

TEST_F(Catalogue, Composites) {
    expect_values(3,
                  "c_cz_1:2 c_hz_7:1 c_xw_cz_1:2 c_xw_hz_23:2 c_ylz_1_1_1:17 c_gqch_0_1_5:3 c_gqch_0_2_5:0 "
                  "c_twyc_1_0_0:4 c_twyc_0_5_0:0 c_fq_1_3_2:15 c_ys_0_2_0:3 c_lwr_2_1_2:3 c_same_0_9_2:1 "
                  "c_2zbzh_z_num1|z_num2:0:1 c_2zbzh_9|0:7:2 c_2zbzh_4|9:7:4 c_2zbzh_z_num1|z_num2:10:3 "
                  "c_2zbzh_z_num1|z_num2:12:2 c_2zbzh_|1:0:0 c_3zbzh_3|4|7:1:2 c_3zbzh_3|4|7:15:0 c_3zbzh_5|4|8:9:8 "
                  "c_3zbzh_1|2|3:24:2 c_3zbzh_1|5|9:26:4 c_3zbzh_1|3|2:30:2 c_3zbzh_z_num1|z_num3|7:34:2 "
                  "c_zhfx_c_cz_1|4|14:3:2 c_zhfx_1|2:2:2 c_zhfx_7:8:-1 c_zhfx_6|9|3:12:2 c_zhfx_abc:0:-1");
    for (const char* key : {"c_cz_300", "c_cz_50", "c_cz_x", "c_ys_0_0_0", "c_fq_0_3_4", "c_zhfx_2001:4"}) {
        EXPECT_NE(raised_by(key), "") << key;
    }
}

TEST_F(Catalogue, Describes) {
    const auto describe = [&](const char* key) {
        return indicator_describe(key, core().game, {.extra_label = "副号"});
    };
    for (const tsetaccostr& expected : {tsetaccostr{"xc61zf", "线差6_1(极差)振幅", 0, 32},
                                        {"z_aver", "主区平均值", 3, 32},
                                        {"z_num5ylzf", "红号五遗漏振幅", 0, 150},
                                        {"f_num1", "副号一", 1, 12}}) {
        EXPECT_EQ(describe(qPrintable(expected.key)), expected);
    }
    for (const char* key : {"z_num8", "z_num6ylzf", "xh71zf"}) EXPECT_FALSE(describe(key)) << key;
}

TEST_F(Catalogue, QuickFormulasRunFromLeftToRight) {
    expect_values(3,
                  "1+2*3:9 2*(1+2):6 7!3:1 0!5:0 3&4:1 0#0:0 5+(1+2:3 (1+2)x:3 (((((1))))):1 abc:-999 [-1]z_num1:3 "
                  "[1]z_num1:2 [-1]abs(z_num1)+z_num1:5 max(1,min(9,4)):4 max(0-5):-1 if(0,5,7):7 if(1,5):0 "
                  "ref(z_num1,2):1 mid(1,2,9):2 getylz(z_num4):1 getzf(z_hz):26 getylzzf(z_num1):1 "
                  "getzfylz(z_num1):1 getzb(c_zhfx_1+2|4:27):7");
    EXPECT_EQ(tgs_formula_max_min_over_draws("[q]z_hz", History(core()), 1, 9), (FormulaRange{46, 78}));
}

TEST_F(Catalogue, QuickFormulasReportTheirFaults) {
    const History history(core());
    const std::pair<QString, QString> cases[] = {
        {"", "你还未输入公式"},
        {")", "公式开头只能是指标或数据或括号"},
        {"max(-1)", "函数参数开头只能是指标或数据或括号"},
        {"1x", "数值型数据不能是字符，或者指标名开头不能是数字"},
        {"(-1)", "\"(\"后应接数据或指标"},
        {"max(1+,2)", "运算符号后只能接指标或数据或括号"},
        {"1)", "括号不匹配或位置不当"},
        {"[a]z_hz", "＂[＂没有＂]＂匹配"},
        {"foo(1)", "foo函数不存在"},
        {"abs(1", "函数体不正确,括号不匹配"},
        {"abs(1)2", "函数体后只能接运算符或括号"},
        {QString("abs(").repeated(20'000) + "1" + QString(20'000, ')'), "公式嵌套过深"},
        {QString("getzf(").repeated(60) + "1" + QString(60, ')'), "公式嵌套过深"},
    };
    for (const auto& [text, message] : cases) {
        const tgs formula(text);
        EXPECT_FALSE(formula.evaluate(history.last()));
        EXPECT_EQ(formula.error_text(), message);
    }
    for (const char* text : {"1/0", "5!0", "65536*65536", "[]z_hz", "((((((1))))))"}) {
        EXPECT_NE(raised_by(text), "") << text;
    }
}

TEST_F(Catalogue, DescribesAndScansDraws) {
    const History history(core());
    EXPECT_EQ(consecutive_runs_text(history.last()), "02,03,04");
    EXPECT_EQ(neighbour_numbers_text(history.last()), "02,04,");
    EXPECT_EQ(same_tail_groups_text(history.at(1)), "15,25");
    EXPECT_EQ(draw_numbers_of_kind_text(history.at(1), "zs"), "1,2,3");

    const ClampedField first_number{1, 2, 3};  // 2, 3, 2
    EXPECT_EQ(count_field_hits(history.last(), 2, first_number, 1), 2);
    EXPECT_EQ(count_field_hits(history.last(), 2, first_number, 2), 1);
    EXPECT_EQ(field_current_omission(history.last(), 3, first_number, 1), 1);
    EXPECT_EQ(field_omission_stats(history.last(), 3, first_number, 1), (OmissionStats{1, 1}));
    EXPECT_EQ(last_field_hit_per_value(history.last(), {1, 1, 4}), (Numbers{1, 3, 2, 1}));
}

TEST_F(Catalogue, NumberStatisticsIncludeTheDigitZero) {
    start(SampleGame::three_digits, {{0, 0, 1}, {2, 3, 3}, {2, 4, 0}});
    core().lwrset.lwr_main = {3, 1, 3};
    const History history(core());
    EXPECT_EQ(main_number_omissions(history.last()), (Numbers{0, 2, 0, 1, 0, 0, 0, 0, 0, 0}));
    const auto split = split_cold_warm_hot(history, 2024003).value();
    EXPECT_EQ(split.hot_main_numbers, Numbers{0});
    EXPECT_EQ(split.warm_main_numbers, (Numbers{2, 3}));
    EXPECT_EQ(cold_warm_hot_ratio_text(history.last()), " 7: 2: 1");
    EXPECT_FALSE(split_cold_warm_hot(history, 5));
}

}  // namespace
}  // namespace lumora
