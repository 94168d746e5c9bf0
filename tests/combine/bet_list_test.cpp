#include <QClipboard>

#include "combine/bets/bet_text.h"
#include "combine/bets/bet_tools.h"
#include "combine/ui/bets/bet_list_panel.h"
#include "platform/files.h"
#include "support/window_test.h"

namespace lumora {
namespace {

using testing::ElementsAre;

class BetListWindow : public WindowTest {
protected:
    void open(SampleGame game, const std::vector<Numbers>& draws) {
        start(game, draws);
        indicators.emplace(core());
        combine.emplace(*indicators);
        panel.emplace(*combine);
        panel->show();
    }

    void load(const QString& text) {
        write_text(path("in.txt"), text);
        user.will_choose_file(path("in.txt"));
        click(*panel, "n_zq_load");
    }

    void type_in(const QString& item, const QString& dialog_name, const QString& field, const QString& text) {
        user.in_dialog(dialog_name, [=](QDialog& dialog) {
            type_into(dialog, field, text);
            click(dialog, "b_ok");
        });
        click_hidden(*panel, item);
    }

    QString bets() { return bet_lines(core().bet_list, core().game.is_lotto, 1).join(','); }

    std::optional<Indicators> indicators;
    std::optional<Combine> combine;
    std::optional<BetListPanel> panel;
};

TEST_F(BetListWindow, ALoadedListKeepsItsWidthAndNamesItsBadLines) {
    open(SampleGame::double_colour, {{1, 2, 3, 4, 5, 6, 7}});
    load("01+05+12\n\n03 02 011\n1,5,12\n01 02 03 04 05 06 07 08 09\n");
    EXPECT_THAT(user.take_messages(), ElementsAre("第4、5行有无法识别的组号，已跳过。"));
    click(*panel, "b_zh_lastpage");
    user.will_choose_file(path("out"));
    click(*panel, "n_zq_save");
    EXPECT_EQ(read_bytes(path("out.txt")), "01 05 12\r\n03 02 01\r\n");

    user.in_dialog("f_printzh", [](QDialog& dialog) {
        choose(dialog, "cb_redandred", "+");
        click(dialog, "b_ok");
    });
    click(*panel, "n_zq_print");
    EXPECT_EQ(read_text(user.take_opened().value(0).toLocalFile()), "01+05+12\n03+02+01\n");

    load("7");
    EXPECT_EQ(user.take_messages().size(), 1);
    EXPECT_EQ(bets(), "01 05 12,03 02 01");
}

TEST_F(BetListWindow, DigitBetsShareLinesAndTheToolsRewriteThem) {
    open(SampleGame::three_digits, {{1, 2, 3}});
    load("312,123 231\n456 112 1234");
    EXPECT_THAT(user.take_messages(), ElementsAre("第2行有无法识别的组号，已跳过。"));
    type_in("n_zq_format", "f_zh_gs", "e_per_row", "3");
    click(*panel, "n_zq_copy");
    EXPECT_EQ(QApplication::clipboard()->text(), "312 123 231\r\n456 112");

    click(*panel, "n_dtoz");
    EXPECT_EQ(bets(), "123,456,112");
    type_in("n_zq_lczh", "f_zq_lczh", "m_delete", "\n1 5 12");
    EXPECT_THAT(user.take_messages(), ElementsAre("第2行号码组有误，请正确填入"));
    type_in("n_zq_lczh", "f_zq_lczh", "m_delete", "04 05 06\n03 02 01");
    click(*panel, "n_ztod");
    EXPECT_EQ(bets(), "123,132,213,231,321,312,112,121,112,121,211,211");

    load("345 534 135 112 012");
    type_in("N_lcfslh", "f_lcfslh", "m_strings", "12 3456789");
    EXPECT_EQ(bets(), "135,112,012");

    core().type_settings().str_playway_name = "任选玩法";
    click(*panel, "n_dtoz");
    EXPECT_THAT(user.take_messages(), ElementsAre("任选玩法中，此功能不能用！"));
}

TEST_F(BetListWindow, ThePrizeCheckSortsAndItsCountsMoveWithTheirBets) {
    open(SampleGame::five_of_eleven, {{1, 2, 3, 10, 11}, {4, 5, 6, 7, 8}});
    load("0405060708\n0102030405\n0109081011\n0102031011");
    user.in_dialog("f_qh", [](QDialog& dialog) {
        type_into(dialog, "cb_qh", "2024009");
        click(dialog, "b_ok");
        choose(dialog, "cb_qh", "2024001");
        click(dialog, "b_ok");
    });
    click(*panel, "n_zqreward");
    EXPECT_THAT(user.take_messages(), ElementsAre("没有这一期：2024009"));
    EXPECT_THAT(column_of(*panel, "sg_zqresult", 6), ElementsAre("5", "3", "3", "0"));

    click(*panel, "n_zq_delete");
    EXPECT_THAT(user.take_messages(), ElementsAre("请先在上边的列表中选择一组需要删除的号码"));
    click_row(*panel, "sg_zqresult", 1);
    click(*panel, "n_zq_delete");
    type_in("n_zq_modify", "f_xgzh", "e_zh", "0203040509");
    type_in("n_zq_add", "f_xgzh", "e_zh", "1110090807");
    EXPECT_EQ(row_of(*panel, "sg_zqresult", 1).join(' '), "第2条 02 03 04 05 09 3");
    EXPECT_EQ(text_of(*panel, "l_zhgl_tzresult"), "投注结果：共4注");
    screenshot(*panel, "bet_list");

    click(*panel, "n_zq_to_prediction");
    EXPECT_EQ(core().working_set.at(3), draw_record::of(PREDICTION_DRAW_ID, Numbers{2, 3, 4, 5, 9, 1, 2}));
    click(*panel, "n_zq_clear_prediction");
    EXPECT_EQ(core().working_set.recordcount(), 2);
}

TEST_F(BetListWindow, PagesHoldTenThousandBets) {
    open(SampleGame::happy_ten, {});
    combine->replace_bets({8, std::vector<bet_row>(25'000)});
    for (int i = 0; i < 3; ++i) click(*panel, "b_zh_nextpage");
    const QStringList numbers = column_of(*panel, "sg_zqresult");
    EXPECT_EQ(numbers.first() + numbers.last() + text_of(*panel, "l_zh_pageinfo"), "第20001条第25000条第3页/ 3页");
    click(*panel, "n_ztod");
    EXPECT_THAT(user.take_messages(), ElementsAre("组转直后共有1008000000注，超过了1000000注的上限。"));
    click(*panel, "n_zq_clearzh");
    EXPECT_EQ(text_of(*panel, "l_zh_pageinfo") + text_of(*panel, "l_zhgl_tzresult"), "第1页/ 0页投注结果：共0注");
}

TEST_F(BetListWindow, FilesAreCombinedBetByBet) {
    open(SampleGame::three_digits, {{1, 2, 3}});
    write_text(path("a.txt"), "123 456\n789");
    write_text(path("b.txt"), "000 456 000");
    user.in_dialog("f_jqys", [&](QDialog& dialog) {
        for (const char* file : {"b.txt", "a.txt"}) {
            user.will_choose_file(path(file));
            click(dialog, "b_add");
        }
        click_row(dialog, "lb_files", 1);
        click(dialog, "b_up");
        const std::pair<const char*, const char*> cases[] = {
            {"rb_jq", "456"}, {"rb_pq", "123 456 789 000"}, {"rb_ja", "123 456 789 000 456 000"}, {"rb_cq", "123 789"}};
        for (const auto& [operation, expected] : cases) {
            click(dialog, operation);
            click(dialog, "b_start");
            EXPECT_EQ(column_of(dialog, "sg_result").join(' '), expected);
        }
        screenshot(dialog, "set_operations");
        QFile::remove(path("b.txt"));
        click(dialog, "b_start");
        click(dialog, "b_ok");
    });
    click(*panel, "n_jqys");
    EXPECT_THAT(user.take_messages(), ElementsAre("文件" + path("b.txt") + "不存在！"));
    EXPECT_EQ(bets(), "123,789");
}

TEST_F(BetListWindow, CombinedTwoZoneFilesGiveTheirMainNumbers) {
    open(SampleGame::double_colour, {{1, 2, 3, 4, 5, 6, 7}});
    write_text(path("a.txt"), "01 02 03 04 05 06 16 \n07 08 09 10 11 12 16 \n");
    user.in_dialog("f_jqys", [&](QDialog& dialog) {
        user.will_choose_file(path("a.txt"));
        for (const char* control : {"b_add", "b_ok", "b_start", "b_ok"}) click(dialog, control);
    });
    click(*panel, "n_jqys");
    EXPECT_THAT(user.take_messages(), ElementsAre("还没有运算结果，请先点击“开始运算”。"));
    type_in("n_zq_lczh", "f_zq_lczh", "m_delete", "01 02 03 04 05 06");
    EXPECT_EQ(bets(), "07 08 09 10 11 12");
}

TEST_F(BetListWindow, RanksGoBackToNumbersByTheRankingBeforeTheFilterDraw) {
    open(SampleGame::five_of_eleven, {{1, 2, 3, 4, 5}, {4, 5, 6, 7, 8}});
    load("0102");
    click(*panel, "n_zq_restore");
    EXPECT_THAT(user.take_messages(), ElementsAre("现在已是原始数据，无需恢复！"));

    core().transform_mode = 1;
    // The third ranking is that of a prediction row which has been cleared since.
    core().transform_table.assign({draw_record::of(2024001, Numbers{9, 3}), draw_record::of(2024002, Numbers{7, 8}),
                                   draw_record::of(PREDICTION_DRAW_ID, Numbers{5, 6})});
    click(*panel, "n_zq_restore");
    EXPECT_EQ(bets(), "07 08");
    load("0102");
    combine->filter_draw = 2024002;
    click(*panel, "n_zq_restore");
    EXPECT_EQ(bets(), "03 09");
}

TEST_F(BetListWindow, RankZeroOfADigitGameGoesBackToo) {
    open(SampleGame::three_digits, {{1, 2, 3}});
    core().transform_mode = 1;
    core().transform_table.assign({draw_record::of(7, Numbers{0, 4})});  // field 0 holds the number of rank 0
    load("012");
    click(*panel, "n_zq_restore");
    EXPECT_EQ(bets(), "047");
}

}  // namespace
}  // namespace lumora
