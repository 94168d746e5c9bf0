#include <QtEndian>
#include <set>

#include "combine/special/special_condition_file.h"
#include "combine/special/special_filter.h"
#include "combine/special/two_zone_bets.h"
#include "combining.h"
#include "platform/code_page.h"
#include "platform/files.h"

namespace lumora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

constexpr int record_size = 8643;

class SpecialNumbersTest : public WithCombine<GameTest> {
protected:
    void begin_blue(const Numbers& blue_numbers = {3, 9, 16, 4}) {
        std::vector<Numbers> draws;
        for (const int number : blue_numbers) draws.push_back({2, 7, 11, 19, 25, 30, number});
        begin(SampleGame::double_colour, draws);
    }

    void begin_pairs() { begin(SampleGame::super_lotto, {{1, 2, 3, 4, 5, 2, 7}, {6, 7, 8, 9, 10, 4, 11}}); }

    /// A pair is written as one number: 305 for 3 and 5.
    Numbers kept(const SpecialConditions& conditions) {
        Numbers numbers;
        for (const extra_bet_row& row : SpecialFilter(combine(), conditions).run())
            numbers.push_back(row[1] ? row[0] * 100 + row[1] : row[0]);
        return numbers;
    }

    SpecialConditions blue{SpecialZone::blue};
    SpecialConditions second{SpecialZone::second};
};

template <typename Number = std::int32_t>
Number field(const QByteArray& file, int record, int offset) {
    return qFromLittleEndian<Number>(file.constData() + (record - 1) * record_size + offset);
}

TEST_F(SpecialNumbersTest, JudgesEachStandardConditionOfTheBlueNumber) {
    begin_blue();
    const struct {
        int index;
        StandardCondition condition;
        Numbers expected;
    } cases[] = {
        {0, {.chosen_class = 1}, {2, 4, 6, 8, 10, 12, 14, 16}},
        {1, {}, {1, 2, 3, 5, 7, 11, 13}},
        {2, {.chosen_class = 1}, {9, 10, 11, 12, 13, 14, 15, 16}},
        {3, {.values = {0}}, {3, 6, 9, 12, 15}},
        {4, {.values = {1}}, {1, 5, 9, 13}},
        {5, {.values = {0, 4}}, {4, 5, 9, 10, 14, 15}},
        {5, {}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
        {6, {.values = {0, 3}}, {1, 4, 7}},
        {7, {.values = {0, 2}}, {4, 9}},
        {8, {.from = " 4.5 ", .to = "5.5"}, {5, 6, 7}},
        {9, {.from = "7.3", .to = "7.7"}, {2, 3}},
        // 33/4 goes down to 8.2, and 35/4 up to 8.8.
        {10, {.from = "8.3", .to = "8.7"}, {5}},
        {10, {.from = "8.2", .to = "8.8"}, {4, 5, 6}},
        {11, {.from = "7", .to = "7.2"}, {3, 4}},
        // Only four draws are there to sum, and the divisor stays.
        {12, {.from = "4.7", .to = "9"}, {15, 16}},
    };
    for (const auto& [index, condition, expected] : cases) {
        SpecialConditions conditions(SpecialZone::blue);
        conditions.standard[index] = condition;
        conditions.standard[index].selected = true;
        EXPECT_EQ(kept(conditions), expected) << "condition " << index;
    }
}

TEST_F(SpecialNumbersTest, CountsTheFaultsOfStandardAndCustomConditionsTogether) {
    begin_blue();
    blue.standard[0] = {.selected = true, .tolerant = true};  // odd
    blue.standard[2] = {.selected = true};                    // 1..8
    lists().blue_custom_conditions.append({"", "zf(f_num1)", true, {0, 1}});
    EXPECT_THAT(kept(blue), ElementsAre(3, 5));
    blue.tolerance = {true, 1, 1};
    EXPECT_THAT(kept(blue), ElementsAre(1, 4, 7));
    blue.tolerance = {true, 2, 3};
    EXPECT_THAT(kept(blue), ElementsAre(2, 6, 8));

    lists().blue_custom_conditions.assign({{"商", "12/(f_num1-5)", false, {1}}});
    EXPECT_THAT(error_of([&] { kept(blue); }).toStdString(), HasSubstr("(商)在计算号码 05 "));
    lists().blue_custom_conditions.append({"", "no_such", false, {1}});
    EXPECT_EQ(error_of([&] { kept(blue); }),
              "第2条自定义指标有误,请修正好：没有名为“no_such”的变量或常量（第1个字符）");
}

TEST_F(SpecialNumbersTest, PairsTheBankersWithThePool) {
    begin_pairs();
    EXPECT_THAT(kept(second), SizeIs(66));
    combine().extra_pool_flags = flags_of({2, 6, 9});
    EXPECT_THAT(kept(second), ElementsAre(206, 209, 609));
    combine().extra_banker_flags = flags_of({5});
    EXPECT_THAT(kept(second), ElementsAre(205, 506, 509));
    combine().extra_banker_flags = flags_of({3, 9});
    EXPECT_THAT(kept(second), ElementsAre(309));
}

TEST_F(SpecialNumbersTest, JudgesEachStandardConditionOfTheSecondZone) {
    begin_pairs();
    combine().extra_pool_flags = flags_of({2, 4, 6, 10});
    const std::pair<int, Numbers> cases[] = {{4, {406, 410}}, {6, {206, 406}}, {6, {210}}, {8, {206}}, {4, {206, 610}}};
    for (int index = 0; index < 5; ++index) {
        SpecialConditions conditions(SpecialZone::second);
        conditions.standard[index] = {.selected = true, .values = {cases[index].first}};
        EXPECT_EQ(kept(conditions), cases[index].second) << "condition " << index;
    }
}

TEST_F(SpecialNumbersTest, LaysOutTheBlueFileAndReadsItBack) {
    begin_blue();
    save_special_conditions(combine(), blue, path("a.lzh"));
    EXPECT_EQ(read_bytes(path("a.lzh")).size(), 15 * record_size);

    blue.standard[1] = {.selected = true, .tolerant = true, .chosen_class = 1};
    blue.standard[6] = {.selected = true, .values = {2, 5}};
    blue.standard[12] = {.selected = true, .from = "2.5", .to = "11"};
    blue.tolerance = {true, 1, 2};
    // 450 bytes, with the first cut inside a character.
    const std::vector<tselfzbnode> custom{{"和值", QString(199, 'a') + "值" + QString(249, 'b'), true, {3, 5}},
                                          {"", QString(200, 'c'), false, {-1}}};
    lists().blue_custom_conditions.assign(custom);
    save_special_conditions(combine(), blue, path("a.lzh"));

    const QByteArray file = read_bytes(path("a.lzh"));
    ASSERT_EQ(file.size(), 18 * record_size);
    const int expected[][3] = {{1, 411, 0},   {2, 411, -1},   {2, 419, 1},  {2, 8639, -1}, {7, 619, 5},  {7, 8619, 2},
                               {14, 411, -1}, {14, 419, 1},   {14, 423, 2}, {15, 407, 4},  {15, 402, 1}, {16, 402, 1},
                               {17, 402, 0},  {17, 8639, -1}, {18, 402, 0}, {18, 615, -1}};
    for (const auto& [record, offset, value] : expected)
        EXPECT_EQ(field(file, record, offset), value) << record << ' ' << offset;
    EXPECT_EQ(field<double>(file, 13, 8623), 2.5);
    EXPECT_EQ(field<double>(file, 13, 8631), 11);
    EXPECT_EQ(file.mid(16 * record_size + 201, 5), encode_936(u"和值") + '\0');

    SpecialConditions loaded(SpecialZone::blue);
    loaded.standard[0].selected = true;
    lists().blue_custom_conditions.assign({{"旧", "f_num1"}});
    load_special_conditions(combine(), loaded, path("a.lzh"));
    EXPECT_EQ(loaded.standard, blue.standard);
    EXPECT_EQ(loaded.tolerance, blue.tolerance);
    EXPECT_EQ(lists().blue_custom_conditions.nodes(), custom);
    EXPECT_EQ(lists().blue_custom_conditions.lines()[0], "和值  容错  取值：3 5 ");
}

TEST_F(SpecialNumbersTest, ChangesNothingForADamagedFile) {
    begin_pairs();
    second.standard[0] = {.selected = true, .values = {1}};
    combine().extra_pool_flags = flags_of({1, 3});
    lists().second_zone_custom_conditions.append({"甲", "f_num1", false, {1}});
    save_special_conditions(combine(), second, path("a.fzh"));
    const QByteArray good = read_bytes(path("a.fzh"));
    ASSERT_EQ(good.size(), 9 * record_size);
    EXPECT_THAT((Numbers{field(good, 1, 419), field(good, 1, 423), field(good, 1, 427)}), ElementsAre(1, 0, 3));

    const auto with = [&](int record, int offset, std::int32_t value) {
        QByteArray file = good;
        qToLittleEndian(value, file.data() + (record - 1) * record_size + offset);
        return file;
    };
    combine().extra_pool_flags = flags_of({7, 8});
    for (const QByteArray& file :
         {good.chopped(1), with(3, 8619, 2002), with(9, 8619, -1), with(9, 407, 2), with(9, 402, 1)}) {
        write_bytes(path("b.fzh"), file);
        EXPECT_THAT(error_of([&] { load_special_conditions(combine(), second, path("b.fzh")); }).toStdString(),
                    HasSubstr("b.fzh"));
        EXPECT_TRUE(second.standard[0].selected);
        EXPECT_EQ(combine().extra_pool_flags, flags_of({7, 8}));
        EXPECT_EQ(lists().second_zone_custom_conditions.count(), 1);
    }
}

TEST_F(SpecialNumbersTest, MatchesTheZonesWithinTheLimit) {
    begin_blue();
    std::mt19937 random(1);
    const auto match = [&](Matching matching) {
        Numbers ends;  // the first main number and the blue number of each bet
        for (const two_zone_row& bet : match_zones(core(), matching, random))
            ends.push_back(bet.numbers[0] * 100 + bet.numbers.at(6));
        return ends;
    };
    const auto refusal = [&](Matching matching) { return error_of([&] { match(matching); }); };
    EXPECT_EQ(refusal(Matching::in_turn), "主区没有过滤结果，请先在主区号码中得出过滤结果");
    core().bet_list = {6, {{{1}}, {{2}}, {{3}}}};
    EXPECT_EQ(refusal(Matching::at_random), "蓝号没有过滤结果，请先得出蓝号过滤结果");
    core().extra_bet_list = {{7}, {9}};
    EXPECT_THAT(match(Matching::in_turn), ElementsAre(107, 209, 307));
    EXPECT_THAT(match(Matching::every_pair), ElementsAre(107, 109, 207, 209, 307, 309));

    core().bet_list.rows.assign(25'000, {{1}});
    EXPECT_THAT(match(Matching::every_pair), SizeIs(50'000));
    core().bet_list.add({{1}});
    EXPECT_EQ(refusal(Matching::every_pair), "双区组合后得到的注数不能超过50000条，请缩小过滤范围");
    const Numbers drawn = match(Matching::at_random);
    EXPECT_THAT(std::set(drawn.begin(), drawn.end()), ElementsAre(107, 109));
    EXPECT_NE(drawn, match(Matching::in_turn));
    core().bet_list.width = 5;
    EXPECT_THAT(refusal(Matching::in_turn).toStdString(), HasSubstr("需要6个"));
}

TEST_F(SpecialNumbersTest, DrawsRandomBetsFromBothWholeRanges) {
    begin_pairs();
    std::mt19937 random(1);
    NumberFlags main, extra;
    for (const two_zone_row& bet : random_two_zone_bets(core().game, 300, random)) {
        ASSERT_THAT(bet.numbers, SizeIs(7));
        for (int i = 0; i < 7; ++i) {
            (i < 5 ? main : extra).set(bet.numbers[i]);
            EXPECT_TRUE(i == 0 || i == 5 || bet.numbers[i - 1] < bet.numbers[i]);
        }
    }
    EXPECT_EQ(main, NumberFlags::range(1, 35));
    EXPECT_EQ(extra, NumberFlags::range(1, 12));
}

TEST(TwoZonePrizes, FollowOneTableForEveryGame) {
    // By main hits, the levels for 0, 1 and 2 special hits.
    const int levels[8][3] = {{0, 6, 0}, {0, 6, 0}, {0, 6, 0}, {0, 5, 0}, {5, 4, 5}, {4, 3, 4}, {2, 1, 2}, {0, 6, 0}};
    for (int main_hits = 0; main_hits <= 7; ++main_hits) {
        for (int special_hits = 0; special_hits <= 2; ++special_hits) {
            TwoZoneBets bets(1);
            for (int i = 0; i < 7; ++i) bets[0].numbers.push_back(i < main_hits ? 7 - i : 20 + i);
            for (int i = 0; i < 2; ++i) bets[0].numbers.push_back(i < special_hits ? 9 - i : 1 + i);
            check_two_zone_prizes(bets, Numbers{1, 2, 3, 4, 5, 6, 7, 8, 9}, 7);
            EXPECT_EQ(bets[0].prize_level, levels[main_hits][special_hits]) << main_hits << '+' << special_hits;
        }
    }
}

TEST(ResultFiles, KeepTheirGoodLinesAndNameTheOthers) {
    const NumberRows parsed = parse_number_rows({"01 02 03 x", "4", "", "5\t6", "7 300", "8 9"}, 2, 2);
    EXPECT_EQ(parsed.rows, (std::vector<Numbers>{{1, 2}, {5, 6}}));
    EXPECT_EQ(parsed.problems, "第2、5行有无法识别的组号，已跳过。\n组号超过2注，只保留了前2注。");
    EXPECT_NE(error_of([] { parse_number_rows({"不是组号"}, 2, 2); }), "");
}

}  // namespace
}  // namespace lumora
