#include "indicators/dissection/dissection.h"

#include <limits>

#include "indicators/dissection/field_charts.h"
#include "indicators/dissection/omissions.h"
#include "indicators/dissection/signal_line.h"
#include "indicators/dissection/trends.h"
#include "indicators/dissection/value_split.h"
#include "platform/files.h"
#include "support/game_test.h"

namespace lumora {
namespace {

using testing::ElementsAre;

constexpr std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t highest = std::numeric_limits<std::int32_t>::max();

Dissection dissection_of(const Numbers& values, std::optional<std::pair<int, int>> range = {}) {
    Dissection dissection =
        Dissection::of_rows({.playway_main_count = 8}, "值", std::vector<draw_record>(values.size()), values);
    if (range) dissection.set_range(*range);
    return dissection;
}

TEST(Dissection, ListsEveryValueOfARangeUnlessItIsHuge) {
    const auto listed = [](const Dissection& dissection) { return dissection.listed_values(dissection.all()); };
    EXPECT_THAT(listed(dissection_of({5, 5})), ElementsAre(5, 6, 7, 8, 9, 10, 11, 12));
    EXPECT_THAT(listed(dissection_of({highest})), ElementsAre(highest));
    EXPECT_EQ(listed(dissection_of({0, 2000})).size(), 2001);
    EXPECT_THAT(listed(dissection_of({2001, 0, 7, 0})), ElementsAre(0, 7, 2001));
    EXPECT_THAT(listed(dissection_of({highest, lowest})), ElementsAre(lowest, highest));
}

TEST(Dissection, WritesTheNumbersOfARowAsItsGameDoes) {
    Dissection dissection{.game = {.playway_main_count = 3, .playway_extra_count = 1},
                          .draws = {draw_record::of(1, Numbers{1, 2, 3, 8}), draw_record::of(2, Numbers{-1})}};
    EXPECT_EQ(dissection.numbers_text(0), "01 02 03 - 08 ");
    EXPECT_EQ(dissection.numbers_text(1), "");
    dissection.game = {.playway_main_count = 3, .is_lotto = false};
    EXPECT_EQ(dissection.numbers_text(0), "123");
}

TEST(SignalLine, DerivesEachKindWithItsFormulaAndThreshold) {
    struct Case {
        KLine line;
        Numbers values;
        IndicatorEntry indicator;
        int threshold;
    };
    const Case cases[] = {
        {{KLine::plain}, {13, 5, -12, 5, 13}, {"z_hz", "和值"}, 15},
        {{KLine::last_digit}, {3, 5, -2, 5, 3}, {"(z_hz)%10", "和值尾数"}, 5},
        {{KLine::remainder, 4}, {1, 1, 0, 1, 1}, {"(z_hz)%4", "和值除4余数"}, 2},
        {{KLine::remainder, 7}, {6, 5, -5, 5, 6}, {"(z_hz)%7", "和值除7余数"}, 3},
        {{KLine::amplitude}, {13, 8, 17, 17, 8}, {"zf(z_hz)", "和值振幅"}, 12},
        {{KLine::omission}, {0, 1, 2, 1, 3}, {"ylz(z_hz)", "和值遗漏"}, 20},
        {{KLine::omission_amplitude}, {0, 1, 1, 1, 2}, {"zf(ylz(z_hz))", "和值遗漏振幅"}, 20},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.indicator.code.toStdString());
        EXPECT_EQ(each.line.of(Numbers{13, 5, -12, 5, 13}), each.values);
        EXPECT_EQ(each.line.of(IndicatorEntry{"z_hz", "和值"}), each.indicator);
        EXPECT_EQ(each.line.big_threshold(3, 27), each.threshold);
    }
}

TEST(SignalLine, RunsFillColumnsOfFive) {
    using Runs = std::vector<SignalRun>;
    EXPECT_EQ(signal_runs(Numbers{3, 5, 5, 2}, SignalKind::rise, 0),
              (Runs{{0, 1, false}, {1, 1, true}, {2, 2, false}}));
    EXPECT_EQ(signal_runs(Numbers{1, -3, 5, 7, -9, 1}, SignalKind::even, 0), (Runs{{0, 5, false}, {5, 1, false}}));
    EXPECT_EQ(signal_runs(Numbers{0, 4, 1}, SignalKind::composite, 0),
              (Runs{{0, 0, false}, {0, 2, true}, {2, 1, false}}));
    EXPECT_EQ(signal_runs(Numbers{5, 4}, SignalKind::small, 5), (Runs{{0, 1, false}, {1, 1, true}}));
}

TEST(SignalLine, FilterKeepsWhatPassesAndRefusesTheRest) {
    const auto values = [](SignalFilter filter) { return filter.values(12); };
    EXPECT_THAT(values({.from = 10, .to = 20, .odd = true, .prime = true}), ElementsAre(11, 13, 17, 19));
    EXPECT_THAT(values({.from = 10, .to = 15, .rising = true, .prime = false}), ElementsAre(14, 15));
    EXPECT_THAT(values({.from = 10, .to = highest, .rising = false}), ElementsAre(10, 11, 12));
    EXPECT_THAT(values({.from = -3, .to = 0, .odd = true}), ElementsAre(-3, -1));
    EXPECT_THAT(values({.from = lowest, .to = highest, .odd = false, .prime = true}), ElementsAre(2));
    EXPECT_EQ(error_of([&] { values({.from = 2, .to = 1}); }), "取值最小值不能大于最大值");
    EXPECT_EQ(error_of([&] { values({.from = 8, .to = 10, .prime = true}); }), "取值范围不能为空");
    EXPECT_NE(error_of([&] { values({.from = lowest, .to = highest}); }), "");
}

TEST(ValueCounts, SortingKeepsEqualCountsInValueOrder) {
    const Dissection dissection = dissection_of({5, 3, 4, 3, 3, 2, 9}, {{2, 6}});
    const auto counted = [&](OccurrenceOrder order) { return count_values(dissection, DrawSpan::latest(6, 7), order); };
    using Table = std::vector<ValueOccurrences>;
    EXPECT_EQ(counted(OccurrenceOrder::by_value), (Table{{2, 1}, {3, 3}, {4, 1}, {5, 0}, {6, 0}}));
    EXPECT_EQ(counted(OccurrenceOrder::descending), (Table{{3, 3}, {2, 1}, {4, 1}, {5, 0}, {6, 0}}));
    EXPECT_EQ(counted(OccurrenceOrder::ascending), (Table{{5, 0}, {6, 0}, {2, 1}, {4, 1}, {3, 3}}));
    EXPECT_EQ(count_values(dissection_of({-5, 9000, -5}), {0, 3}, OccurrenceOrder::by_value),
              (Table{{-5, 2}, {9000, 1}}));
}

TEST(ValueCounts, SplitsSortValuesIntoClasses) {
    EXPECT_THAT(ValueSplit::zones(5, dissection_of({1, 33})).counts(Numbers{0, 6, 7, 12, 13, 19, 20, 26, 27, 33, 34}),
                ElementsAre(2, 2, 2, 2, 2));
    EXPECT_THAT(ValueSplit::zones(2, dissection_of({lowest, highest})).counts(Numbers{lowest, -1, 0}),
                ElementsAre(2, 1));
    EXPECT_THAT(ValueSplit::parity().counts(Numbers{-3, 1, 0}), ElementsAre(2, 1));
    EXPECT_THAT(ValueSplit::remainders(3).counts(Numbers{-1, 2, 3}), ElementsAre(1, 0, 1));

    QStringList labels;
    for (const tzj_list_items& component : default_component_table()) {
        const ValueSplit split = ValueSplit::of_component(component, dissection_of({0, 35}));
        labels << split.labels().at(split.class_of(17).value());
    }
    EXPECT_EQ(labels.join(' '), "7 奇 质 小 二 二 2 1");
    EXPECT_EQ(ValueSplit::of_component({"小大", 2}, dissection_of({0, 35})).class_of(99), 1);
    EXPECT_EQ(ValueSplit::of_component({"无名", 3}, dissection_of({0, 35})).class_of(1), std::nullopt);
}

TEST(Omissions, OfOneValueEndWithTheCurrentOne) {
    using Gaps = std::vector<ValueGap>;
    const Numbers values{0, 0, 7, 7, 0, 0, 0, 0, 0, 7, 0, 1};
    EXPECT_EQ(calc_value_gaps(values, 7), (Gaps{{2, 2}, {3, 0}, {9, 5}, {11, 2}}));
    EXPECT_EQ(calc_value_gaps(values, 1), (Gaps{{11, 11}}));
    EXPECT_EQ(calc_value_gaps(values, 9), (Gaps{{11, 12}}));
}

TEST(Omissions, TableCountsWithinItsRows) {
    const auto columns = calc_gap_stats(dissection_of({1, 0, 0, 1, 0, 0, 0, 1, 99, 0, 1}, {{0, 2}}), {1, 9}, 0, 2);
    Numbers cells;
    for (int row = 0; row < 9; ++row) cells.push_back(columns[1].omission_at(row));
    EXPECT_THAT(cells, ElementsAre(1, 2, 0, 1, 2, 3, 0, 1, 2));
    EXPECT_EQ(columns[1].gap_stats, (GapStats{.hits = 2, .largest = 3, .mean = 2, .previous = 3, .current = 2}));
    EXPECT_EQ(columns[2].gap_stats, (GapStats{.largest = 9, .current = 9}));
}

TEST(Omissions, ColumnsAreOrderedAndShadedByClass) {
    const auto layout = [](int order) {
        QStringList texts;
        for (const GapColumn& column : calc_gap_stats(dissection_of({-1, 5}), {}, order, 3)) {
            texts << QString::number(column.value) + QChar('A' + column.shade);
        }
        return texts.join(' ');
    };
    EXPECT_EQ(layout(0), "-1A 0A 1B 2B 3C 4C 5C");
    EXPECT_EQ(layout(1), "1A 2A 3A 5A -1B 0B 4B");
    EXPECT_EQ(layout(3), "0A 3A 1B 4B -1C 2C 5C");
}

TEST(Trends, MeansAreRoundedTwiceWithHalvesToEven) {
    const Numbers values{5, 0, 0, 0, 7, -20};
    EXPECT_EQ(moving_average(values, 0, 2), 25);
    EXPECT_EQ(moving_average(values, 2, 3), 17);
    EXPECT_EQ(moving_average(values, 3, 4), 12);
    EXPECT_EQ(moving_average(values, 4, 4), 18);
    EXPECT_EQ(tenths_text(moving_average(values, 5, 10)), "-0.8");
}

TEST(Trends, DistributionRowsGoByRemainder) {
    const DistributionRows rows = build_distribution_order(1, 8, 3);
    EXPECT_THAT(rows.distribution_order, ElementsAre(1, 4, 7, 2, 5, 8, 3, 6));
    EXPECT_THAT(rows.distribution_group_sizes, ElementsAre(3, 3, 2));
    EXPECT_EQ(rows.distribution_row_of(2), 4);
    EXPECT_EQ(rows.distribution_row_of(0), 8);
    EXPECT_THAT(build_distribution_order(0, 3, 16).distribution_group_sizes, ElementsAre(4));
}

TEST(Trends, SegmentsAreCutFromTheLatestDraw) {
    const auto lengths = [](int offset) {
        Numbers counts;
        for (const DrawSegment& segment : cut_segments(Numbers(15), 5, offset, SegmentStatistic::sum)) {
            counts.push_back(segment.draws.count);
        }
        return counts;
    };
    EXPECT_THAT(lengths(1), ElementsAre(1, 5, 5, 4));
    EXPECT_THAT(lengths(-1), ElementsAre(4, 5, 5, 1));
    EXPECT_THAT(lengths(0), ElementsAre(5, 5, 5));
    EXPECT_THAT(lengths(7), ElementsAre(5, 5, 5));

    const auto statistics = [](const Numbers& values) {
        std::vector<std::int64_t> results;
        for (int kind = 0; kind < 6; ++kind) results.push_back(segment_statistic(values, SegmentStatistic(kind)));
        return results;
    };
    EXPECT_THAT(statistics({3, 5, 3, 3, 7}), ElementsAre(21, 4, 7, 3, 2, 3));
    EXPECT_THAT(statistics({-2, -3}), ElementsAre(-5, -2, -2, -3, 1, 0));
    EXPECT_THAT(statistics({2'000'000}), ElementsAre(2'000'000, 2'000'000, 2'000'000, 2'000'000, 0, 0));
}

class FieldChartFile : public GameTest {};

TEST_F(FieldChartFile, IsCreatedWhenMissingAndMayEndEarly) {
    const FieldCharts fresh = load_field_charts(folder, 4);
    EXPECT_EQ(read_bytes(path("database/tyzsd4.txt")), QByteArray("01\r\n02\r\n03\r\n04\r\n").repeated(10));
    EXPECT_EQ(fresh.row_of(9, 3), 3);
    EXPECT_EQ(fresh.row_of(9, 12), 5);

    write_text(path("database/tyzsd2.txt"), "05\n1011\n07\n");
    const FieldCharts brief = load_field_charts(folder, 2);
    for (const int value : {1, 10, 11}) EXPECT_EQ(brief.row_of(0, value), 2);
    EXPECT_EQ(brief.row_of(1, 7), 1);
    EXPECT_EQ(brief.row_of(2, 7), 3);
}

}  // namespace
}  // namespace lumora
