#include "killfix/statistics.h"

#include <QTimer>

#include "killfix/workbench_test.h"
#include "support/workbook.h"

namespace lumora::killfix {
namespace {

using namespace testing;
using enum scheme_kind;
using SchemeStatistics = WorkbenchTest;

const std::vector<Numbers> digit_draws{{1, 2, 3}, {5, 7, 2}, {4, 9, 4}};

QStringList report_of(const QDialog& dialog) {
    return text_of(dialog, "m_tj").split('\n');
}

TEST_F(SchemeStatistics, CountTheNumbersThatTheFormulasAgreeOn) {
    open(SampleGame::three_digits, digit_draws);
    // The last two rows give 5 5 7 7 and 5 4 7 7.
    use(hmsh, {"5", "ref(z_num1,1)", "7", "7"});
    user.in_dialog("f_tdsh_tj", [&](QDialog& dialog) {
        type_into(dialog, "e_tjqs", "2");
        click(dialog, "b_starttj");
        EXPECT_THAT(report_of(dialog), ElementsAre("5 7 ", "7 ", "针对以上结果的二次统计", "====总共3次，平均0次====",
                                                   "共0次：0,1,2,3,4,6,8,9,", "共1次：5,", "共2次：7,"));
        screenshot(dialog, "tdsh_tj");
        dialog.close();
    });
    click(*window, "b_hmsh_tj");
    click(*window, "n_currow_pltj");
    EXPECT_THAT(user.take_messages(),
                ElementsAre("统计期数不能大于定胆杀号中的显示期数!", "请先在上面图表中选中要统计的那一期所在行。"));

    click_grid_row(hmsh, 4);
    user.in_dialog("f_resultjq", [](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "第预测期期　　　　多公式运算结果频率统计");
        EXPECT_EQ(text_of(dialog, "m_resultjq_1"),
                  "0（0）；1（0）；2（0）；3（0）；4（1）；5（1）；6（0）；7（2）；8（0）；9（0）；");
        EXPECT_EQ(text_of(dialog, "m_resultjq_2"),
                  "7（2）；4（1）；5（1）；0（0）；1（0）；2（0）；3（0）；6（0）；8（0）；9（0）；");
        screenshot(dialog, "resultjq");
        click(dialog, "b_return");
    });
    click(*window, "n_currow_pltj");

    const Subject rising{.kind = ddtj, .range = three_digit_values, .style = BaseStyle::all_different};
    const RowFrequencies bases(Analysis(core(), rising, {"1"}, 1), 1);
    EXPECT_TRUE(bases.by_count.startsWith("012（1）；000（0）；"));
    EXPECT_EQ(bases.by_value.count("；"), 220);
}

TEST_F(SchemeStatistics, TheDeductionSiftsInThreePasses) {
    start(SampleGame::three_digits, digit_draws);
    QList<QStringList> schemes{{"1", "1", "2", "2", "3"}, {"1", "1", "4", "4", "5"}};
    std::optional<Analysis> analysis;
    QStringList lines;
    Deduction{.schemes = {3, 3},
              .formula_count = 5,
              .repetitions = 2,
              .rows = 1,
              .indicator = "z_hw",
              .wanted = {{{2, 100}, {1, 100}, {2, 100}}},
              .proceed = [](int) { return true; },
              .analyse_anew = [&](int) -> const Analysis& {
                  return analysis.emplace(core(), Subject{hmsh, {0, 9}}, schemes.takeFirst(), 1);
              },
              .print = [&](const QStringList& more) { lines += more; }}
        .run(core().game);
    EXPECT_EQ(lines.join('\n'),
              "参数信息：统计方案3至方案3，使用5个公式，将每个方案的公式随机产生2次，\n"
              "随机公式中由指标：z_hw组成，统计最后1期（包括预测期）。\n"
              "2<=第一轮统计提取号码要求次数<=100，1<=第二轮统计提取号码要求次数<=100，2<="
              "综合统计（第三轮）提取号码要求次数<=100\n"
              "方案3\n--------方案3的第一轮第1次统计---------\n1 2 \n针对方案3第1次结果的汇总\n"
              "====总共2次，平均0次====\n共0次：0,3,4,5,6,7,8,9,\n共1次：1,2,\n \n"
              "--------方案3的第一轮第2次统计---------\n1 4 \n针对方案3第2次结果的汇总\n"
              "====总共2次，平均0次====\n共0次：0,2,3,5,6,7,8,9,\n共1次：1,4,\n \n"
              "============================================\n方案3的第二轮统计：（对第一次汇总结果按要求提取）\n"
              "1,2,\n1,4,\n\n针对方案3第二轮统计结果的汇总\n"
              "====总共4次，平均0次====\n共0次：0,3,5,6,7,8,9,\n共1次：2,4,\n共2次：1,\n \n"
              "============================================\n"
              "方案3至方案3的综合统计（即第三轮统计）：（对第二轮汇总结果按要求提取）\n1,\n\n综合统计结果的汇总\n"
              "====总共1次，平均0次====\n共0次：0,2,3,4,5,6,7,8,9,\n共1次：1,");
}

TEST_F(SchemeStatistics, ClosingTheDeductionStopsItAndSavesWhatItChanged) {
    open(SampleGame::happy_ten, 20);
    user.in_dialog("f_tdsh_dctj", [&](QDialog& dialog) {
        click(dialog, "b_starttj");
        EXPECT_TRUE(report_of(dialog).contains("综合统计结果的汇总"));
        screenshot(dialog, "tdsh_dctj");
        user.will_choose_file(path("result"));
        click(dialog, "b_save");
        EXPECT_EQ(read_lines(path("result.txt")), report_of(dialog));

        choose(dialog, "combo_fa_to", "10");
        QTimer::singleShot(0, &dialog, &QDialog::close);
        click(dialog, "b_starttj");
        EXPECT_FALSE(report_of(dialog).contains("方案2"));
        EXPECT_TRUE(find<QWidget>(dialog, "b_starttj").isEnabled());
    });
    click(*window, "b_hmsh_dctj");
    const QStringList saved = scheme_file("hmsh");
    EXPECT_EQ(saved.filter("[q]").size(), 300);
    EXPECT_EQ(saved.first(60), store->schemes(hmsh).first_formulas(0, 60));
}

TEST_F(SchemeStatistics, SeveralSchemesAreCountedAgainstTheDrawnValue) {
    open(SampleGame::three_digits, digit_draws);
    load_self_kill("z_num1");
    store->schemes(selfsh).replace(0, {"4", "4", "6"});
    store->schemes(selfsh).replace(1, {"4", "6", "8"});
    user.in_dialog("f_sh_pltj", [&](QDialog& dialog) {
        choose(dialog, "combo_fa_to", "2");
        choose(dialog, "cb_gsgs", "3");
        type_into(dialog, "e_tjq", "2");
        click(dialog, "b_starttj");
        EXPECT_THAT(report_of(dialog),
                    ElementsAre("期号：2024003", "====总共1次，平均0次====", "   共0次：0,1,2,3,5,6,7,8,9,",
                                " X 共1次：4,", "", "期号：预测期",
                                "====总共1次，平均0次====", "   共0次：0,1,2,3,5,6,7,8,9,", "   共1次：4,", ""));
        click(dialog, "rb_onlyhighest");
        click(dialog, "b_starttj");
        EXPECT_THAT(report_of(dialog).mid(3, 2), ElementsAre("   共1次：6,8,", " X 共2次：4,"));
        screenshot(dialog, "sh_pltj");
        user.in_dialog("f_zbpxz", [](QDialog& dissection) {
            EXPECT_EQ(dissection.windowTitle(), "多方案频率统计杀错所在次数");
            dissection.close();
        });
        click(dialog, "b_hitory");
        dialog.close();
    });
    click(*window, "b_selfsh_tj");
    EXPECT_EQ(text_of(*window, "cb_selfsh_fa"), "方案二");
    EXPECT_EQ(text_of(*window, "cb_selfsh_qsq"), "2024002");
}

TEST_F(SchemeStatistics, TheSynthesisComparesAndCombinesTheChosenSchemes) {
    open(SampleGame::super_lotto, three_draws);
    store->schemes(hmsw).replace(9, {"3", "0"});
    store->schemes(hmsw).replace(0, {"3", "12"});
    user.in_dialog("f_fazh", [&](QDialog& dialog) {
        EXPECT_THAT(row_of(dialog, "sg_fabj", 10), ElementsAre("方案组合", "", "0", "未知", ""))
            << "the last sum tail, 0, is no number";
        choose(dialog, "cb_fabj_style", "自定义杀号");
        EXPECT_EQ(user.take_messages().size(), 1);
        EXPECT_EQ(text_of(dialog, "cb_fabj_style"), "红码杀号");

        user.in_dialog("f_fazh_set", [](QDialog& choice) {
            for (int clicks = 0; clicks < 10; ++clicks) click(choice, "b_right");
            click_row(choice, "lb_usable", 0);
            click(choice, "b_left");
            click(choice, "b_close");
        });
        click(dialog, "b_fabj_fazhset");
        choose(dialog, "cb_fabj_style", "红码杀尾");
        choose(dialog, "cb_fabj_gsgs", "2");
        choose(dialog, "cb_fabj_lbxs", "按频率从高到低");
        choose(dialog, "cb_fabj_ycq", "2024001");
        EXPECT_EQ(text_of(dialog, "e_fabj_ycq"), "01 02 03 13 25 -01 02 ");
        EXPECT_THAT(row_of(dialog, "sg_fabj", 0), ElementsAre("方案10", "0 3 ", "2", "1", ""));
        EXPECT_THAT(row_of(dialog, "sg_fabj", 1), ElementsAre("方案1", "3 12 ", "1", "1", ""));
        EXPECT_THAT(row_of(dialog, "sg_fabj", 2), ElementsAre("方案组合", "3 0 12 ", "3", "2", ""));
        click_row(dialog, "sg_fabj", 0, 1);
        EXPECT_EQ(text_of(dialog, "e_fabj_cell"), "0 3 ");
        screenshot(dialog, "fabj");

        open_page(dialog, "ts_fazh");
        choose(dialog, "cb_fazh_style", "红码杀尾");
        EXPECT_THAT(row_of(dialog, "sg_fazh", 1),
                    ElementsAre("2", "2024002", "5 7 2 0 5 ", "0 3 ", "3 12 ", "3 0 12 "));
        screenshot(dialog, "fazh");
        user.will_answer(Answer::no);
        click(dialog, "b_fazh_export");
        EXPECT_THAT(text_cells(take_workbook(user)),
                    IsSupersetOf({"C1 尾号", "D1 方案组合", "B5 预测期", "D5 3 0 12 "}));

        store->schemes(hmsw).replace(0, {""});
        click(dialog, "b_fazh_refresh");
        EXPECT_THAT(user.take_messages(), ElementsAre(_, "公式有误：公式是空的"));
        EXPECT_THAT(column_of(dialog, "sg_fazh"), IsEmpty());
        dialog.close();
    });
    click(*window, "n_fazh");
}

}  // namespace
}  // namespace lumora::killfix
