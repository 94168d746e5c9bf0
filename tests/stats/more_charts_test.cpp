#include <QRegularExpression>
#include <map>

#include "platform/files.h"
#include "stats/more_charts/ball_charts.h"
#include "stats/more_charts/composite_shapes.h"
#include "stats/more_charts/pair_counts.h"
#include "stats/more_charts/relation.h"
#include "support/game_test.h"

namespace lumora::stats {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using MoreCharts = GameTest;

TEST_F(MoreCharts, ShapesJudgeTailsOrWholeNumbers) {
    const Game game{.playway_main_count = 4, .number_min = 1, .number_max = 20};
    EXPECT_THAT(gaps_of(game, draw_record::of(1, Numbers{3, 7, 8, 15})), ElementsAre(3, 0, 6, 7));
    EXPECT_THAT(gaps_of(game, draw_record::of(1, Numbers{9, 9, 2, 20})), ElementsAre(0, 6, 17, 8));

    const std::pair<ShapeRule, std::map<int, int>> cases[] = {
        {{ShapeRule::big_small}, {{12, 0}, {4, 0}, {5, 1}}},
        {{ShapeRule::big_small, 1, false}, {{10, 0}, {11, 1}}},
        {{ShapeRule::big_middle_small}, {{12, 0}, {3, 1}, {15, 1}, {6, 2}}},
        {{ShapeRule::big_middle_small, 1, false}, {{6, 0}, {7, 1}, {13, 1}, {14, 2}}},
        {{ShapeRule::odd_even}, {{13, 0}, {10, 1}}},
        {{ShapeRule::prime_composite}, {{21, 0}, {10, 1}, {19, 1}}},
        {{ShapeRule::prime_composite, 1, false}, {{19, 0}, {15, 1}}},
        {{ShapeRule::remainder, 3}, {{14, 1}}},
        {{ShapeRule::remainder, 3, false}, {{14, 2}}},
    };
    for (const auto& [rule, digits] : cases) {
        for (const auto& [value, digit] : digits)
            EXPECT_EQ(rule.digit_of(value, game), digit) << rule.kind << ' ' << value;
    }
}

TEST_F(MoreCharts, AssociationsCountTheDrawsNearAMatchWithinTheRange) {
    start(SampleGame::three_digits, {{5, 5, 1}, {2, 5, 3}, {5, 4, 4}, {9, 5, 5}});
    const auto counts = [this](AssociationQuery query) {
        // Only the numbers that came.
        return association_report(core(), query)->last().remove(QRegularExpression(R"(\d（0），)"));
    };
    const DrawPattern first_is_five{{5}};
    const DrawPattern two_fives{{5, std::nullopt, 5}, true};
    EXPECT_EQ(counts({first_is_five, 2024001, 2024004, 0, 1}), "1（1），4（2），5（3），");
    EXPECT_EQ(counts({first_is_five, 2024001, 2024004, 1, 1, true}), "5（3），2（1），3（1），9（1），");
    EXPECT_EQ(counts({first_is_five, 2024001, 2024003, 1, 5}), "2（1），3（1），4（2），5（2），");
    EXPECT_EQ(counts({first_is_five, 2024002, 2024004, 2, 1}), "");
    EXPECT_EQ(counts({two_fives, 2024001, 2024004, 0, 1}), "1（1），5（4），9（1），");
    EXPECT_EQ(counts({{.draw_tail = 2}, 2024001, 2024004, 0, 1}), "2（1），3（1），5（1），");
    EXPECT_EQ(association_report(core(), {two_fives, 0, 2024004})->first(), "号码组5，all，5，不定位，期号尾：all");
    EXPECT_FALSE(association_report(core(), {two_fives, 0, 2024005}));
}

TEST_F(MoreCharts, APairCountsOncePerDrawAndAThresholdItselfIsOrdinary) {
    start(SampleGame::three_digits, {{1, 1, 2}, {2, 1, 0}, {0, 2, 1}, {1, 3, 3}});
    const PairCounts counts(core().game, core().working_set.records());
    EXPECT_THAT(counts.lines({1, 0}, PairThresholds::often), ElementsAre("0:1==>2次", "0:2==>2次", "1:2==>3次"));
    EXPECT_THAT(counts.lines({2, 0}, PairThresholds::often), ElementsAre("1:2==>3次"));
    EXPECT_EQ(counts.lines({2, 1}, PairThresholds::rarely).size(), 45 - 4);
}

TEST_F(MoreCharts, BallsFallIntoTheirColumns) {
    start(SampleGame::happy_ten, {{1, 2, 3, 4, 5, 6, 7, 12}, {1, 2, 3, 4, 5, 6, 7, 13}, {1, 3, 5, 7, 11, 13, 17, 19}});
    const History history(core());
    const auto balls = [&](const BallChart& chart, int draw) {
        QStringList found;
        for (int block = 0; block < chart.block_count(); ++block) {
            const BallChart::Ball ball = chart.ball(history.at(draw), block);
            found << QString("%1:%2").arg(ball.offset).arg(ball.text);
        }
        return found.join(' ');
    };
    EXPECT_EQ(balls(prime_chart(core()), 1), "0:质 0:质 0:质 1:合 0:质 1:合 0:质 1:合");
    EXPECT_EQ(balls(remainder_chart(core(), 4), 3), "1:1 3:3 1:1 3:3 3:3 1:1 1:1 3:3");
    EXPECT_EQ(balls(class_count_chart(), 3), "4:4 6:8 6:8 5:5 0:0 5:5 4:4");
    EXPECT_EQ(balls(zone_count_chart(3), 3), "3:3 3:3 2:2");
    EXPECT_EQ(balls(sum_chart(), 1), "0:");
    EXPECT_EQ(balls(sum_chart(), 2), "1:");

    FieldStyles styles(folder);
    styles.load_names();
    const FieldMatrix matrix = styles.load_matrix(0);
    EXPECT_EQ(balls(field_chart(core(), matrix, true), 3), "0:1 2:3 4:5 0:7 0:1 2:3 0:7 2:9");
    EXPECT_EQ(matrix.column_of(8), 1);
    EXPECT_EQ(matrix.column_of(40), 5);
}

TEST_F(MoreCharts, AStyleIsReplacedOnlyByAWholeMatrix) {
    FieldStyles styles(folder);
    styles.load_names();
    styles.load_matrix(1);
    const QString own = path("save/mb_tyd1.jz");
    const QStringList before = read_lines(own);
    EXPECT_THAT(before.first(4), ElementsAre("田野走势图2", "6", "6", "01 02 03 04 05 06 "));

    const auto import = [&](const QString& text) {
        write_text(path("other.jz"), text);
        return error_of([&] { styles.import_file(1, path("other.jz")); });
    };
    for (const char* bad : {"", "坏\n2\n2\n1 2\n3 x\n", "坏\n2\n2\n1 2\n3\n", "坏\n11\n1\n1 2 3 4 5 6 7 8 9 10 11\n",
                            "坏\n1\n1\n256\n"}) {
        EXPECT_NE(import(bad), "") << bad;
    }
    EXPECT_EQ(read_lines(own), before);
    EXPECT_EQ(styles.names()[1], "田野走势图2");

    import("甲\n2\n2\n01  2\n3 99\n7 7\n");
    EXPECT_THAT(read_lines(own), ElementsAre("甲", "2", "2", "01  2", "3 99"));
    import("乙\n2\n1\n4\n05\n");
    EXPECT_THAT(read_lines(own), ElementsAre("乙", "2", "1", "4 5 "));
    EXPECT_THAT(problems, IsEmpty());

    write_text(own, "乙\n2\n");
    EXPECT_EQ(styles.load_matrix(1).columns, 6);
    EXPECT_EQ(read_text(own + ".bad"), "乙\n2\n");
    EXPECT_EQ(problems.size(), 1);
}

}  // namespace
}  // namespace lumora::stats
