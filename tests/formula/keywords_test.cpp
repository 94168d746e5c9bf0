#include "formula_fixture.h"

namespace lumora {
namespace {

using FormulaKeywords = FormulaFixture;

TEST_F(FormulaKeywords, WorkOnValues) {
    expect_values({{"max(5,3,9)", 9},
                   {"max(-1000000000)", -999'999'999},
                   {"min(5,3,9)", 3},
                   {"mid(1,2,9)", 2},
                   {"mid(3,1)", 3},
                   {"aver(1,2)", 2},
                   {"aver(1,1,2)", 1},
                   {"aver(-3,-4)", -3},
                   {"if(0,1,2)", 2},
                   {"dx(14)", 1},
                   {"dx(15)", 0},
                   {"dzx(16)", 0},
                   {"dzx(23)", 1},
                   {"dzx(32)", 2},
                   {"jo(0)", 1},
                   {"jo(-3)", 0},
                   {"zh(1)", 0},
                   {"zh(9)", 1},
                   {"yy(15)", 1},
                   {"yy(16)", 0},
                   {"in(5)", 1},
                   {"in(5,4,5,1/0)", 1},
                   {"in(5,4)", 0},
                   {"index(5)", 0},
                   {"index(5,4,5,5)", 2},
                   {"round(7,2)", 4},
                   {"round(-7,2)", -3},
                   {"range(3,3,4)", 1},
                   {"range(5,3,4)", 0},
                   {"rc(1,7)", 3},
                   {"rc(1,0)", 1},
                   {"fw_ljfs(1,4,jgf,3,5,jgf,5,jgf,19,jgf,13)", 0},
                   {"fw_ljfs(3,4,jgf,3,jgf,5,jgf,19,jgf,13)", 1},
                   {"fw_ljfs(1,jgf,3,jgf,4,jgf,5,jgf,13,jgf,19)", 1}});
    expect_error("Range check error", {"mid(" + QString("1,").repeated(101) + "1)", "round(-2147483648,-1)"});
    expect_error("Integer overflow", {"aver(jgf,jgf)", "rc(2147483646,1)"});
    expect_error("Floating point division by zero", {"round(1,0)"});
}

TEST_F(FormulaKeywords, FollowAFormulaThroughTheHistory) {
    expect_values({{"ref(z_hz,1)", 46},
                   {"ref(z_hz,99)", 40},
                   {"ref(z_hz,-1)", 42, 2},
                   {"ref(z_hz,-9)", 44, 2},
                   {"sum(z_hz,2)", 90},
                   {"sum(z_hz,0)", 222},
                   {"sum(z_hz,5)", 132, 3},
                   {"ma(z_hz,5)", 26, 3},
                   {"ma(z_hz,0)", 44},
                   {"ma(z_num1,2)", 3},
                   {"count(z_num2-5,4)", 2},
                   {"ylz(z_num1)", 1},
                   {"ylz(z_num5)", 0},
                   {"ylz(z_hz)", 4},
                   {"ylz(z_hz)", 0, 1},
                   {"ylz_limit(z_hz,3)", 3},
                   {"ylz_limit(z_hz,-1)", 4},
                   {"zf(z_hz)", 2},
                   {"zf(z_hz)", 0, 1},
                   {"sj(z_hz)", 1},
                   {"sj(z_num5)", 1},
                   {"sj(z_num1)", 0},
                   {"spj(z_num1)", 0},
                   {"spj(z_num5)", 1},
                   {"spj(z_hz)", 2},
                   {"lgc(z_num1)", 0},
                   {"lgc(z_num2)", 1},
                   {"lgc(z_num5)", 2},
                   {"fgz(z_num5)", 0},
                   {"fgz(z_num1)", 1},
                   {"fgz(z_num2)", 2},
                   {"lwr(z_num2)", 0},
                   {"lwr(z_num1)", 1},
                   {"lwr(z_num5)", 2},
                   {"e_zblwr(z_num2,4,0,2)", 0},
                   {"e_zblwr(z_num5,2,0,2)", 1},
                   {"e_zblwr(z_num5,3,0,2)", 2},
                   {"e_zbcs(z_num5,4)", 3},
                   {"e_zbcs(z_num5,7,2)", 2}});
    expect_error("Range check error", {"sum(1,-1)", "count(1,-1)", "ma(1,-1)", "lwr(-1)", "e_zblwr(2001,1,0,2)"});
    expect_error("Integer overflow", {"sum(jgf,2)", "ref(1,-2147483648)"});
}

TEST_F(FormulaKeywords, UseTheYearOfTheLastRealDraw) {
    expect_values({{"wh(3)", -1}});
    core().year_table_wh = {{2021, {{3}}}, {2024, {{1}, {2, 3}}}, {2025, {{1}, {2}, {3}}}};
    core().year_table_sx = {{2030, {{7}, {8}}}, {2031, {{8}}}};
    core().working_set.at(4).fields[0] = 21'010'101;
    core().working_set.at(3).fields[0] = 2'023'001;
    core().working_set.append(draw_record::of(PREDICTION_DRAW_ID));
    expect_values({{"wh(3)", 1}, {"wh(3)", 1, 6}, {"wh(3)", 0, 4}, {"wh(3)", 2, 3}, {"wh(4)", -1}, {"sx(8)", 1}});
}

TEST_F(FormulaKeywords, MeasureZonesAndGroups) {
    expect_values({{"e_fq(0,3,1)", 3},
                   {"e_fq(1,3,2)", 13},
                   {"e_fq(1,3,3)", 19},
                   {"e_fq(0,3,4)", 0},
                   {"e_selffq(1,4,13)", 22},
                   {"e_ys(0,2,1)", 4},
                   {"e_ys(1,3,1)", 36},
                   {"e_zbfq(13,0,3,jgf,13)", 2},
                   {"e_zbfq(13,1,13,jgf,jgf,3)", 3},
                   {"e_zbfq(9,0,1,jgf,2)", 1},
                   {"e_zbfq_auto(0,3,1,20)", 1},
                   {"e_zbfq_auto(13,3,1,20)", 2},
                   {"e_zbfq_auto(99,3,1,20)", 3},
                   {"e_zbfq_custom(7,3,9,5)", 2},
                   {"e_zbfq_custom(7,3,6)", 3},
                   {"e_zx2m(33)", 1},
                   {"e_zx2m(44)", 0},
                   {"e_zx2m(34,95,5,349,-34)", 3},
                   {"e_whzh(0,1,3,9)", 2},
                   {"e_whzh(1,1,3,9)", 12},
                   {"e_whzh(0,0)", 0}});
    expect_by_kind("e_hmzh(%1,3,3,19,2,1,8)", {3, 25, 10, 2});
    expect_by_kind("e_whzh(%1,0,3,0,8,7)", {2, 6, 8, 2});
    expect_error("Range check error", {"e_fq(0,50,1)", "e_fq(0,3,0)", "e_hmzh(4,1)", "e_whzh(0,1,10)"});
    expect_error("Division by zero", {"e_fq(0,0,1)", "e_ys(0,0,0)"});
    expect_error("Invalid floating point operation", {"e_hmzh(3)", "combine(2)"});
}

TEST_F(FormulaKeywords, RelateNumbersToEarlierDraws) {
    expect_values({{"e_cz(1)", 2},
                   {"e_hz(22)", 1},
                   {"e_xw_cz(1)", 3},
                   {"e_xw_cz(0)", 5, 1},
                   {"e_xw_hz(10)", 2},
                   {"e_ylz(0,1,1)", 3},
                   {"e_ylz(1,4,4)", 4},
                   {"e_same(4,2)", 2},
                   {"e_same(2,3)", 1},
                   {"e_same(1,2)", 0},
                   {"e_same(9,0)", 0, 1},
                   {"e_cs(3,2,2)", 4},
                   {"e_cs(1,1,1)", 5, 1},
                   {"e_gqch(0,0,0)", 1},
                   {"e_gqch(1,1,1)", 21},
                   {"e_gqch(0,0,3)", 4},
                   {"e_gqch(0,4,9)", 0},
                   {"e_twyc(1,4,0)", 23},
                   {"e_twyc(1,0,1)", 35}});
    expect_by_kind("e_twyc(0,%1,0)", {3, 4, 1, 4, 2, 0});
    expect_error("Range check error", {"e_cz(50)", "e_hz(-1)"});

    start(SampleGame::three_digits, {{7, 7, 1}, {7, 2, 3}, {7, 7, 7}});
    expect_values({{"e_same(2,2)", 1}, {"e_same(2,3)", 0}, {"e_gqch(0,0,0)", 1}});
}

TEST_F(FormulaKeywords, FindTheHitRowsAndColumnsOfAMatrix) {
    expect_by_kind("e_hns_khkn(%1,5,4)", {1, 2, 3, 2});
    expect_by_kind("e_hns_zhxt(%1,5,4)", {13, 28, 461, 13});
    expect_values({{"e_hns_khkn_extend(2,2,2,0,1,3,7,8)", 2},
                   {"e_hns_zhxt_extend(2,2,2,0,1,3,7,8)", 9},
                   {"e_hns_zhxt_extend(0,1,3,1,9,0,3)", 5},
                   {"e_hns_khkn_dynamic(0,3,4,1,0,0)", 1},
                   {"e_hns_zhxt_dynamic(0,1,10,1,0,0,0)", 912},
                   {"e_hns_zhxt_dynamic(0,1,10,1,0,1,0)", 281},
                   {"e_hns_zhxt_dynamic(0,1,10,1,1,1,2)", 402},
                   {"e_hns_zhxt_dynamic(0,5,4,0,1,1,1)", 7}});
    expect_error("Range check error", {"e_hns_khkn(0,10,11)", "e_hns_zhxt(2,5,30)", "e_hns_khkn_extend(0,2,1,0,1)",
                                       "e_hns_khkn_dynamic(0,2,2,0,1,0)", "e_hns_khkn(0,jgf,jgf)"});
}

TEST_F(FormulaKeywords, ReduceAList) {
    expect_by_kind("combine(12,7,7,30,5,%1)",
                   {3, 3, 12, 4, 4, 5, 5, 25, 25, 0, 4, 3, 2, 1, 2, 2, 2, 1, 1, 1, 1, 2, 2, 0, 3, 0, 0, 61, 1, 21, 0});
    expect_values({{"combine(z_num1,z_num2+2,z_num2,z_num5,5)", 2},
                   {"combine(z_num1,z_num2+2,z_num2,z_num5,6)", 1},
                   {"combine(4,8)", -1},
                   {"combine(4,9)", 999'999},
                   {"combine(-7,14)", 1},
                   {"combine(-7,0)", 0},
                   {"combine_cond(1,0,1,0,1)", 1},
                   {"combine_cond(0,0,1/0,0,1)", 0},
                   {"combine_cond(1,1,1,2)", 0},
                   {"combine_filter(1,2,3,1,1)", 1},
                   {"combine_filter(2,2,0,1)", 0},
                   {"combine_filter(1,0,0,9)", 0},
                   {"combine_count(1,2,3,4,2,3)", 2},
                   {"combine_count_v(5,7,5,jgf,5)", 2},
                   {"combine_count_v(5,5)", 0},
                   {"combine_hmzh(0,0,2,3,3,3)", 2},
                   {"combine_hmzh(1,1,2,3,3,3,4,3)", 6},
                   {"combine_hmzh(2,0,1,3,3)", 0},
                   {"combine_hmzh(0,0,9,3)", 0},
                   {"combine_wdxt(12,5,37,40)", 570}});
    expect_error("Range check error", {"combine(-1,3)", "combine(2001,4)", "combine_count_v(1,jgf,2001)"});
    expect_error("'1-2' is not a valid integer value", {"combine_wdxt(1,-2)"});
    expect_error("'9999999999' is not a valid integer value", {"combine_wdxt(9,9,9,9,9,9,9,9,9,9)"});
}

TEST_F(FormulaKeywords, FollowAListThroughTheHistory) {
    const auto two = [](const QString& text) { return text.arg("z_num1,z_num2"); };
    const auto doubled = [](const QString& text) { return text.arg("z_num1,z_num1,z_num2"); };
    expect_values({{two("combine_ycz(%1,5)"), 2, 4},
                   {two("combine_ycz_hz(%1,z_num2)"), 2, 3},
                   {two("combine_yl_toall(%1,1)"), 1},
                   {two("combine_yl_toall(%1,2)"), 4},
                   {two("combine_num_ylz(%1,3)"), 0},
                   {two("combine_num_ylz(%1,9)"), 5},
                   {doubled("combine_num_cs(%1,2,4,1)"), 4},
                   {doubled("combine_num_cs(%1,2,4,0)"), 2},
                   {doubled("combine_num_cs_hz(%1,3,1)"), 9},
                   {doubled("combine_num_cs_hz(%1,3,0)"), 5},
                   {doubled("combine_cs(%1,3,2,2,0)"), 2},
                   {doubled("combine_cs(%1,3,2,2,1)"), 0},
                   {doubled("combine_lwr(%1,4,0,2,1,1)"), 2},
                   {doubled("combine_lwr(%1,4,0,2,0,1)"), 1},
                   {doubled("combine_lwr(%1,4,0,2,0,3)"), 0},
                   {two("combine_relation(%1,2,5,4,0)"), 40},
                   {doubled("combine_relation(%1,2,5,4,1)"), 29},
                   {two("combine_relation(%1,2,2,4,0)"), 100},
                   {two("combine_relation_hz(%1,z_num3,4,0)"), 50},
                   {two("combine_relation_count(%1,z_num3,0,4,0)"), 2}});
    expect_by_kind("combine_num_ylz_last(z_num1,z_num2,3,%1)", {0, 1, 2, 2});
    expect_by_kind("combine_num_ylz_last(z_num1,z_num2,1,%1)", {4, 0, 0});
    expect_error("Range check error",
                 {"combine_yl_toall(1,3)", "combine_num_ylz_last(1,1,-1)", "combine_cs(-1,1,1,1,0)"});
}

TEST_F(FormulaKeywords, CodePatterns) {
    expect_by_kind("e_2zbxt(z_num2,z_num5,%1)", {2, 1, 2, 1, 2, 1, 3, 1, 4, 3, 6, 2, 5, 4, 1, 1, 3, 2, 7, 4, 3, 1, 0});
    expect_by_kind("e_3zbxt(z_num1,z_num2,z_num3,%1)", {2,  1, 2, 1,  6, 2, 13, 6, 5, 4, 16, 7, 3,  1, 1, 1, 3, 2, 8, 5,
                                                        15, 4, 0, 26, 2, 0, 7,  2, 4, 5, 4,  3, 12, 2, 2, 3, 0, 2, 0});
    expect_by_kind("e_3zbtz(9,0,1,%1)", {5, 1, 1, 3, 4, 0});
    expect_by_kind("e_3zbtz(5,5,7,%1)", {3, 7, 3, 6, 3});
    expect_by_kind("e_3zbtz(2,4,3,%1)", {5, 2, 2, 4, 1});
    expect_by_kind("e_3zbtz(3,2,2,%1)", {1, 3, 1, 6, 2});
    expect_by_kind("e_3zbtz(7,3,2,%1)", {5, 5, 1, 2, 3});
    expect_by_kind("e_dx(3,17,20,%1,1)", {5, 2, 1, 1});
    const auto three = [](const QString& text) { return text.arg("z_num1,z_num2,z_num3"); };
    expect_values({{"e_3zbxt(z_num2+2,z_num2,z_num5,25)", 2},
                   {"e_3zbxt(z_num2+2,z_num2,z_num5,38)", 1},
                   {three("e_jo(%1,0,0)"), 2},
                   {"e_zh(2,9,4,0,0)", 3},
                   {three("e_yy(%1,3,1)"), 2},
                   {three("e_sj(%1,0,0)"), 3},
                   {three("e_spj(%1,0,0)"), 8},
                   {three("e_lgc(%1,0,0)"), 3},
                   {three("e_fgz(%1,0,0)"), 16},
                   {three("e_sxp(%1,0,0)"), 15},
                   {three("e_012l(%1,0,0)"), 5},
                   {"e_dzx(2,4,17,0,0,0)", 7},
                   {"e_dzx(12,1,2,1)", 0},
                   {three("e_lwr(%1,0,0,0,4,0,2)"), 20},
                   {three("e_lwr(%1,0,0,0,4,0,2,0)"), 6},
                   {"e_lwr(z_num1,z_num1,z_num3,2,1,1,2,0,2)", 2},
                   {"e_lwr(z_num1,z_num1,z_num3,2,1,0,2,0,2)", 1}});
    expect_error("Range check error", {"e_3zbxt(1,2,3,39)", "e_dx(1,2,4,0)", "e_dx(1,2,2,3)", "e_dx(1,0,0)"});
}

TEST_F(FormulaKeywords, ClassTheNumberOfAChartCell) {
    chart.chart_current_number = 13;
    expect_values({{"fbd_dx(0)", 0},
                   {"fbd_jo(0)", 0},
                   {"fbd_zh(0)", 0},
                   {"fbd_yy(0)", 0},
                   {"fbd_dzx(0)", 0},
                   {"fbd_012l(0)", 1},
                   {"fbd_sxp(3,4,5)", 0},
                   {"fbd_lgc(z_num4)", 0},
                   {"fbd_fgz(z_num4,z_num5)", 1},
                   {"fbd_lwr(z_num1,z_num4,z_num5,1,2,0,2)", 2},
                   {"fbd_lwr(z_num1,z_num4,z_num5,0,2,0,2)", 1},
                   {"fbd_regular(13,4)", 0},
                   {"fbd_regular(13,13)", 1},
                   {"fbd_regular(13,13,13,13)", 2}});
    expect_error("Range check error", {"fbd_regular(50)"});

    chart = {.chart_current_number = 2, .chart_range_mode = true, .chart_range_from = 1, .chart_range_to = 9};
    expect_error("Invalid floating point operation", {"fbd_sxp(0,0,0)"});
    chart.chart_range_marks.set(1).set(2).set(15);
    expect_values({{"fbd_dx(0)", 1},
                   {"fbd_jo(0)", 1},
                   {"fbd_yy(0)", 1},
                   {"fbd_dzx(0)", 2},
                   {"fbd_sxp(0,0,0)", 2},
                   {"fbd_lgc(z_num1)", 0},
                   {"fbd_fgz(z_num1)", 1},
                   {"fbd_lwr(z_num1,0,0,0,2,0,2)", 1, 1},
                   {"fbd_regular(2,2)", 0}});
}

}  // namespace
}  // namespace lumora
