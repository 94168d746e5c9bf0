#include "killfix/workbench_test.h"
#include "support/workbook.h"

namespace lumora::killfix {
namespace {

using namespace testing;
using enum scheme_kind;
using Transfers = WorkbenchTest;

TEST_F(Transfers, PredictionsBecomeConditionsPoolsAndBankers) {
    open(SampleGame::super_lotto, three_draws);
    use(hmsh, {"5", "12", "5", "40"});
    user.will_answer(Answer::yes);
    click(*window, "b_hmsh_convtocond");
    EXPECT_THAT(indicators->selfcond_list.lines(), ElementsAre("号码组: 5 12 ;出现个数:0 容错"));
    EXPECT_EQ(indicators->selfcond_list.at(0),
              (tselfcondnode{.numbers = {5, 12}, .tolerant = true, .allowed_hits = {0}}));

    use(lmsh, {"1", "12", "13"});
    click(*window, "b_lmsh_convtocond");
    EXPECT_EQ(combine->extra_pool_flags, NumberFlags::range(2, 11));
    use(fqtd, {"3", "4", "13"});
    click(*window, "b_fqtd_convtocond");
    EXPECT_EQ(combine->extra_banker_flags, NumberFlags::range(3, 4));

    load_self_kill("z_hw");
    use(selfsh, {"3", "7"});
    user.will_answer(Answer::no);
    click(*window, "b_selfsh_convtocond");
    use(xtjs, {"2", "9"});
    user.will_answer(Answer::yes);
    click(*window, "n_yctogl");
    user.in_dialog("f_xtqz", [](QDialog& dialog) {
        click_row(dialog, "cb_xtqz", 1);
        dialog.accept();
    });
    click(*window, "n_glcond");
    EXPECT_THAT(indicators->custom_conditions.lines(),
                ElementsAre("头号 取值: 0 1 2 4 5 6 8 9 ", "百位 容错 取值: 1 3 4 5 ", "百位  取值: 2  "));
    EXPECT_EQ(indicators->custom_conditions.at(0).formula, "z_hw");
    EXPECT_EQ(user.take_messages().size(), 8);

    load_self_kill("f_num1");
    click(*window, "b_selfsh_convtocond");
    EXPECT_THAT(user.take_messages(), ElementsAre("暂不提供副区指标的过滤条件转换,请手工设置。"));
}

TEST_F(Transfers, OneSpecialNumberFillsTheBlueList) {
    open(SampleGame::double_colour, 5);
    use(lmsh, {"1", "16"});
    click(*window, "b_lmsh_convtocond");
    ASSERT_EQ(core().extra_bet_list.size(), 14u);
    EXPECT_EQ(core().extra_bet_list.front()[0], 2);
    EXPECT_EQ(user.take_messages().size(), 1);
}

TEST_F(Transfers, TheEditedBaseListBecomesAConditionOrBets) {
    open(SampleGame::three_digits, 5);
    open_page(*window, "ts_ddtj");
    type_into(*window, "m_ddtj_hm", "789, 12\n3,1000,003");
    click(*window, "b_ddtj_zztz");
    EXPECT_THAT(core().bet_list.rows, ElementsAre(bet_row{{0, 0, 3}}, bet_row{{0, 1, 2}}, bet_row{{7, 8, 9}}));
    choose(*window, "cb_ddtj_style", "组选");
    type_into(*window, "m_ddtj_hm", "789, 12\n3,1000,003");
    user.will_answer(Answer::no);
    click(*window, "b_ddtj_convtocond");
    EXPECT_THAT(indicators->custom_conditions.lines(), ElementsAre("组选号码  取值: 3 12 789 "));
    EXPECT_EQ(indicators->custom_conditions.at(0).formula, "z_zxhm");
    EXPECT_EQ(user.take_messages().size(), 3);
}

TEST_F(Transfers, DataExportsKeepEveryValueWhole) {
    open(SampleGame::super_lotto, three_draws);
    use(hmsw, {"5", "123"});
    choose(*window, "cb_hmsw_qsq", "2024003");
    user.will_choose_file(path("tails"));
    click(*window, "b_hmsw_dcshsj");
    EXPECT_THAT(read_lines(path("tails.txt")),
                ElementsAre(" 期 数 公式1 公式2 ", "2024003  5      123      ", "预测期   5      123      "));

    use(hmsh, {"5"});
    click(*window, "b_hmsh_dcshsj");
    EXPECT_THAT(text_cells(take_workbook(user)),
                IsSupersetOf({"D1 公式1", "D2 05", "D3 05", "B5 预测期", "B7 正确率(%)", "D7 66.7"}));
}

TEST_F(Transfers, FormulaSetsGoThroughFilesAndTheCollection) {
    open(SampleGame::super_lotto, three_draws);
    write_lines(path("set.txt"), {"11", " ", "12"});
    user.will_choose_file(path("set.txt"));
    click(*window, "b_hmsh_dr");
    EXPECT_EQ(text_of(*window, "cb_hmsh_gsgs"), "2");
    EXPECT_THAT(scheme_file("hmsh").first(3), ElementsAre("11", "12", "ref(z_hw,1)"));
    for (const auto& [answer, lines] : {std::pair(Answer::no, 2), {Answer::yes, 60}}) {
        const QString file = path(QString("saved%1").arg(lines));
        user.will_answer(answer);
        user.will_choose_file(file);
        click(*window, "b_hmsh_savegsz");
        EXPECT_EQ(read_lines(file + ".txt"), scheme_file("hmsh").first(lines));
    }
    EXPECT_EQ(user.take_messages().size(), 2);

    click(*window, "b_hmsh_collect");
    auto& collection = find<QDialog>(*window, "f_collectgs");
    EXPECT_THAT(column_of(collection, "l_gs"), ElementsAre("11"));
    click(collection, "b_modify");
    EXPECT_THAT(user.take_messages(), ElementsAre("请先选中上面列表要修改的公式项"));
    user.will_choose_file(path("set.txt"));
    click(collection, "b_load");
    click_row(collection, "l_gs", 1);
    type_into(collection, "e_add", " z_hw ");
    click(collection, "b_modify");
    click_row(collection, "l_gs", 0);
    click(collection, "b_delete");
    EXPECT_EQ(collection.windowTitle(), "已收集公式2条");
    user.will_choose_file(path("collected"));
    click(collection, "b_save");
    EXPECT_THAT(read_lines(path("collected.txt")), ElementsAre("z_hw", "12"));
    screenshot(collection, "collectgs");
}

}  // namespace
}  // namespace lumora::killfix
