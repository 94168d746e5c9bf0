#include <gmock/gmock.h>

#include <QTest>

#include "plans/ui/recommend/recommendation_window.h"
#include "platform/files.h"
#include "support/window_test.h"

namespace lumora::plans {
namespace {

using testing::ElementsAre;

/// Two of five and one of three. The table runs 12 13 14 15 23 24 25 34 35 45, so the draws have rows 1, 7 and 3.
class Recommendation : public WindowTest {
protected:
    void SetUp() override {
        start(tcpstyle{"小", 2, 1, 5, 1, 1, 3, true, true}, {{2, 1, 1}, {2, 5, 3}, {1, 4, 2}});
        RecommendationSchemeSet schemes;
        schemes.fill({2, 5});
        write_recommendation_schemes(single_file(), schemes);
    }

    QString single_file() { return path(QString("save/dztj%1.dz").arg(core().current_type_index)); }
    QString multiple_file() { return path(QString("save/fstj%1.fs").arg(core().current_type_index)); }

    void in_window(std::function<void(QDialog&)> work) {
        if (!indicators) combine.emplace(indicators.emplace(core()));
        user.in_dialog("f_zntj", std::move(work));
        Tf_zntj(*combine, nullptr).run();
    }

    std::optional<int> search(int start, const RecommendationKind& kind,
                              std::vector<recommendation_condition> conditions) {
        SeedSearch walk(Recommender(core()), {2, start}, kind, std::move(conditions));
        while (!walk.step()) {
        }
        return walk.found();
    }

    std::optional<Indicators> indicators;
    std::optional<Combine> combine;
};

TEST_F(Recommendation, TheTableStartsAtTheLowestNumberAndMayBeVast) {
    start(SampleGame::three_digits, {{2, 1, 0}, {7, 7, 1}});
    const Recommender digits(core());
    EXPECT_THAT(digits.recommend({8, 120}, {.count = 5}, 2),
                ElementsAre(RecommendedBet{{7, 8, 9}}, RecommendedBet{{0, 1, 2}}));
    EXPECT_THAT(digits.recommend({8, 0}, {true, 2}, 0), ElementsAre(RecommendedBet{{1, 2}}));
    EXPECT_EQ(digits.recommend({8, 0}, {true, 1000}, 2)[0].main.size(), 10u);

    start(SampleGame::mark_six, {{1, 2, 3, 4, 5, 6, 7}});
    EXPECT_THAT(Recommender(core()).recommend({1, 13'983'814}, {}, 1)[0].main, ElementsAre(44, 45, 46, 47, 48, 49));
}

TEST_F(Recommendation, TheSearchWalksRoundAllSeedsButOne) {
    // The first bet for the third draw is row s + 1, and the second row s + 5.
    const recommendation_condition full_hit{
        .first_draw = 2024003, .last_draw = 2024003, .main_hits = 2, .threshold = 1};
    EXPECT_EQ(search(5, {}, {full_hit}), 2);
    EXPECT_EQ(search(3, {}, {full_hit}), std::nullopt);
    EXPECT_EQ(search(3, {.count = 2}, {full_hit}), 8);
    recommendation_condition never = full_hit;
    never.at_most = true;
    never.threshold = 0;
    EXPECT_EQ(search(2, {}, {never}), 3);
    never.extra_hits = 0;  // seed 2 misses the special number: (3 + 14 + 2 - 1) mod 3 + 1 is 1, not 2
    EXPECT_EQ(search(2, {}, {never}), 3);
    never.extra_hits = 1;
    EXPECT_EQ(search(2, {}, {never}), 2);
}

TEST_F(Recommendation, SingleBetsAreComputedCheckedSavedAndExported) {
    core().bet_list = {2, {bet_row::of(Numbers{4, 5})}};
    in_window([&](QDialog& window) {
        EXPECT_THAT(column_of(window, "m_dztj"), ElementsAre("01 05 + 01", "03 04 + 02", "01 03 + 03"));
        user.in_dialog("f_qh", [](QDialog& chooser) { click(chooser, "b_ok"); });
        click(window, "b_reward");
        EXPECT_THAT(user.take_messages(), ElementsAre("2024003期开奖号：01 04 + 02\n中1+1个：1注，中1+0个：2注"));
        screenshot(window, "recommend_single");
        user.will_choose_file(path("bets"));
        click(window, "b_save_result");
        EXPECT_EQ(read_lines(path("bets.txt")).at(1), "03 04 + 02");

        user.in_dialog("f_history_check_fw", [&](QDialog& range) {
            EXPECT_EQ(text_of(range, "l_zs"), "（共3期）");
            choose(range, "cb_from", "2024003");
            user.in_dialog("f_history_check", [](QDialog& report) {
                // 2 4 + 1 and 4 5 + 2
                EXPECT_THAT(report.findChild<TableView*>()->contents().headings(),
                            ElementsAre("期号", "开奖号", "中1+1个", "中1+0个"));
                EXPECT_THAT(row_of(report, "sg_history", 0), ElementsAre("2024003", "01 04 + 02", "1注", "1注"));
                EXPECT_THAT(row_of(report, "sg_history", 1), ElementsAre("合计", "1期", "1注", "1注"));
                report.reject();
            });
            click(range, "b_ok");
        });
        click(window, "b_history");
        type_into(window, "e_tjzs", "1500");
        EXPECT_THAT(user.take_messages(), ElementsAre("推荐注数取值范围是1~1000注"));
        EXPECT_EQ(text_of(window, "e_tjzs"), "1000");
        click(window, "b_cancel");
    });
    EXPECT_EQ(core().bet_list.bet_count(), 1);
    EXPECT_EQ(read_bytes(multiple_file()).size(), 160);

    in_window([](QDialog& window) {
        type_into(window, "e_tjzs", "2");
        click(window, "b_dzzh");
    });
    EXPECT_EQ(core().bet_list, (BetList{2, {bet_row::of(Numbers{1, 5}), bet_row::of(Numbers{3, 4})}}));
    EXPECT_THAT(user.take_messages(), ElementsAre("推荐结果已导出到vude的投注结果列表中。"));
}

TEST_F(Recommendation, AMultipleBetBecomesANumberGroup) {
    write_bytes(path("short.fs"), QByteArray(159, 1));
    in_window([&](QDialog& window) {
        open_page(window, "ts_fstj");
        type_into(window, "e_fstj_zh", "3");
        for (const QString& file : {single_file(), path("short.fs")}) {
            user.will_choose_file(file);
            click(window, "b_fstj_load");
        }
        EXPECT_THAT(user.take_messages(), ElementsAre("推荐方案配置文件不完整"));
        EXPECT_THAT(row_of(window, "sg_fstj", 0),
                    ElementsAre("1", "2024001", "02 01 + 01", "01 02 03 + 01 02 03", "2+1"));
        EXPECT_EQ(row_of(window, "sg_fstj", 3).at(3), "03 04 05 + 01 02 03");
        screenshot(window, "recommend_multiple");
        click(window, "b_fstj_dzzh");
    });
    EXPECT_THAT(user.take_messages(), ElementsAre("预测期推荐复式已导出到vude的出号设置中"));
    EXPECT_THAT(indicators->selfcond_list.lines(), ElementsAre("号码组: 3  4  5  ;出现个数: 2  "));
    EXPECT_EQ(read_bytes(multiple_file()).left(8), QByteArray::fromHex("0200000005000000"));
}

TEST_F(Recommendation, LuckyNumbersAreTypedOrKnocked) {
    in_window([&](QDialog& window) {
        user.in_dialog("f_luckyparam", [](QDialog& lucky) {
            EXPECT_EQ(text_of(lucky, "e_lucky"), "2");
            type_into(lucky, "e_lucky", "150");
            screenshot(lucky, "recommend_lucky");
            click(lucky, "b_ok");
        });
        click(window, "b_lucky");
        EXPECT_THAT(user.take_messages(), ElementsAre("幸运数字取值范围是1~100"));
        choose(window, "cb_fa", "方案2");
        for (const Qt::Key last : {Qt::Key_Return, Qt::Key_Escape}) {
            user.in_dialog("f_qqq", [last](QDialog& knock) {
                screenshot(knock, "recommend_knock");
                QTest::keyClicks(&knock, last == Qt::Key_Return ? "ab" : "z");
                QTest::keyClick(&knock, last);
            });
            click(window, "b_qqq");
        }
        click(window, "b_cancel");
    });
    const auto stored = read_recommendation_schemes(single_file());
    EXPECT_EQ(stored[0].lucky_number, 100);
    EXPECT_EQ(stored[1].lucky_number, 97);
}

TEST_F(Recommendation, TheOptimiserStoresTheSeedItFinds) {
    const auto optimise = [&](QDialog& optimiser) {
        const auto add = [&](const QString& threshold) {
            user.in_dialog("f_dztj_set", [&](QDialog& condition) {
                choose(condition, "cb_from", "2024003");
                choose(condition, "cb_hmzc", "2");
                type_into(condition, "e_tj_zs", threshold);
                screenshot(condition, "recommend_condition");
                click(condition, "b_ok");
            });
            click(optimiser, "b_add");
        };
        const auto run = [&] {
            click(optimiser, "b_yh");
            EXPECT_TRUE(QTest::qWaitFor([&] { return optimiser.windowTitle() == "优化完毕!"; }, 60'000));
        };
        add("1");
        user.will_choose_file(path("wish"));
        click(optimiser, "b_save");
        EXPECT_EQ(read_bytes(path("wish.dyt")).toHex(),
                  "43e21e0043e21e000100000002000000ffffffff000000000100000000000000");
        add("2");
        run();
        EXPECT_THAT(user.take_messages(), ElementsAre("搜索不出符合以上条件的方案！"));
        screenshot(optimiser, "recommend_optimiser");
        user.will_choose_file(path("wish.dyt"));
        click(optimiser, "b_load");
        EXPECT_THAT(
            column_of(optimiser, "lb_conditions"),
            ElementsAre("2024003期至2024003期（共1期内），中出" + core().type().main_label + "2个，符合条件的>=1注"));
        user.will_answer(Answer::yes);
        run();
    };
    in_window([&](QDialog& window) {
        user.in_dialog("f_dztj_yh", optimise);
        click(window, "b_yh");
        click(window, "b_cancel");
    });
    EXPECT_THAT(user.take_messages(), ElementsAre("搜索成功，现在是否用新搜索到的结果优化当前方案？"));
    EXPECT_THAT(read_recommendation_schemes(single_file())[0].seed_row, testing::AnyOf(2, 8));
}

}  // namespace
}  // namespace lumora::plans
