#include "combine/filter/filter_run.h"

#include <QThreadPool>

#include <map>
#include <random>
#include <ranges>
#include <set>

#include "combine/filter/removal.h"
#include "combining.h"
#include "core/combinations.h"
#include "platform/text.h"

namespace lumora {
namespace {

using testing::ElementsAre;
using Bets = std::vector<Numbers>;

class FilterRunTest : public WithCombine<GameTest> {
protected:
    Bets run(const FilterRequest& request = {}) { return numbers_of(run_filter(combine(), request).bets); }
    QString refusal(const FilterRequest& request = {}) {
        return error_of([&] { run(request); });
    }
};

bool has(const Numbers& numbers, int number) {
    return std::ranges::count(numbers, number) > 0;
}

int sum_of(const Numbers& bet) {
    return std::accumulate(bet.begin(), bet.end(), 0);
}

/// Random conditions of every kind for 5 of 11, each also written down in plain C++.
class RandomConditions {
public:
    RandomConditions(Combine& combine, unsigned seed) : combine_(combine), random_(seed) {
        combine.reset_conditions();
        combine.main_pool_flags = flags_of(pool_ = some(1, 11, 0.85));
        combine.main_banker_flags = flags_of(bankers_ = some(1, 3, 0.2));
        tolerance_ = combine.options.tolerance = {toss(0.7), toss(0.3), 1 + toss(0.5)};

        Indicators& lists = combine.indicators;
        combine.common_indicators.load({"和值 z_hz"});
        combine.common_indicators.select(formula("z_hz", some(15, 45, 0.8), sum_of));
        const auto span = [](const Numbers& bet) { return bet[4] - bet[0]; };
        lists.custom_conditions.append(formula("z_num5-z_num1", some(4, 10, 0.8), span));
        add_group();
        lists.selfcond_list.append(hit_group(some(1, 11, 0.4), 100));
        lists.selfcond_ws_list.append(hit_group(some(0, 9, 0.4), 10));
        combine.tfuncpart = {{.formula = "z_num3%3", .selected = true, .tolerant = toss(0.5)}, {.formula = "0"}};
        rules_.push_back({[](const Numbers& bet) { return bet[2] % 3 != 0; }, combine.tfuncpart[0].tolerant});
    }

    bool can_bet() const { return std::ranges::count_if(std::views::iota(1, 12), usable()) >= 5; }

    Bets brute_force() const {
        Bets kept;
        enumcombos(1, 11, 5, [&](auto numbers) {
            const Numbers bet = to_vector(numbers);
            if (!std::ranges::all_of(bet, usable()) || !std::ranges::includes(bet, bankers_)) return;
            int faults = 0;
            for (const auto& [holds, tolerant] : rules_) faults += holds(bet) ? 0 : tolerant ? 1 : 1000;
            if (tolerance_.limited ? faults >= tolerance_.from && faults <= tolerance_.to : faults == 0)
                kept.push_back(bet);
        });
        return kept;
    }

private:
    using Rule = std::function<bool(const Numbers&)>;

    bool toss(double chance) { return std::bernoulli_distribution(chance)(random_); }

    Numbers some(int low, int high, double chance) {
        Numbers numbers;
        for (int number = low; number <= high; ++number) {
            if (toss(chance)) numbers.push_back(number);
        }
        return numbers;
    }

    std::function<bool(int)> usable() const {
        return [this](int number) { return has(pool_, number) || has(bankers_, number); };
    }

    tselfzbnode formula(const QString& text, const Numbers& values, std::function<int(const Numbers&)> value) {
        rules_.push_back({[=](const Numbers& bet) { return values.empty() || has(values, value(bet)); }, toss(0.5)});
        return {text, text, rules_.back().second, values};
    }

    tselfcondnode hit_group(const Numbers& members, int modulus) {
        const tselfcondnode group{members, toss(0.5), toss(0.5), some(0, 5, 0.8)};
        const auto holds = [=](const Numbers& bet) {
            std::multiset<int> hit;
            for (const int number : bet) {
                if (has(members, number % modulus)) hit.insert(number % modulus);
            }
            return has(group.allowed_hits,
                       int(group.no_accumulate ? std::set(hit.begin(), hit.end()).size() : hit.size()));
        };
        rules_.push_back({holds, group.tolerant});
        return group;
    }

    void add_group() {
        const GroupSettings settings{"", toss(0.3), 1, toss(0.7), toss(0.5)};
        const ConditionGroup group{settings,
                                   {member_of_number_group(hit_group(some(2, 11, 0.4), 100), combine_.core.game),
                                    member_of_tail_group(hit_group(some(0, 9, 0.5), 10))}};
        combine_.indicators.custom_conditions.append(group.packed());
        const Rule first = rules_.end()[-2].first;
        const Rule second = rules_.back().first;
        rules_.resize(rules_.size() - 2);
        const auto holds = [=](const Numbers& bet) {
            const int failures = !first(bet) + !second(bet);
            return (failures >= settings.from && failures <= settings.to) == settings.retain;
        };
        rules_.push_back({holds, settings.tolerant});
    }

    Combine& combine_;
    std::mt19937 random_;
    Numbers pool_;
    Numbers bankers_;
    TotalTolerance tolerance_;
    std::vector<std::pair<Rule, bool>> rules_;
};

TEST_F(FilterRunTest, AgreesWithBruteForceOnRandomConditions) {
    begin(SampleGame::five_of_eleven, 20);
    std::size_t kept = 0;
    for (unsigned seed = 1; seed <= 60; ++seed) {
        const RandomConditions conditions(combine(), seed);
        if (!conditions.can_bet()) continue;
        const Bets expected = conditions.brute_force();
        ASSERT_EQ(run(), expected) << "seed " << seed;
        kept += expected.size();
    }
    EXPECT_GT(kept, 500U) << "the conditions are too strict to show anything";
}

TEST_F(FilterRunTest, DigitGamesFollowTheBetType) {
    begin(SampleGame::three_digits, 3);
    EXPECT_EQ(run().size(), 1000U);
    combine().main_pool_flags = flags_of({0, 5});
    combine().main_banker_flags = flags_of({2});
    EXPECT_EQ(run().size(), 27U - 8U);
    combine().bet_type = BetType::grouped;
    EXPECT_EQ(run(), (Bets{{0, 0, 2}, {0, 2, 2}, {0, 2, 5}, {2, 2, 2}, {2, 2, 5}, {2, 5, 5}}));
    combine().bet_type = BetType::all_different;
    EXPECT_EQ(run(), (Bets{{0, 2, 5}}));
    combine().bet_type = BetType::one_pair;
    EXPECT_EQ(run(), (Bets{{0, 0, 2}, {0, 2, 2}, {2, 2, 5}, {2, 5, 5}}));
    combine().main_banker_flags = flags_of({1, 2, 3});
    EXPECT_EQ(refusal(), "胆码有3个，而每注最多只有2个不同的号码，无法组号。");
}

TEST_F(FilterRunTest, OptionsAndConditionsSeeTheHistoryBeforeTheFilterDraw) {
    begin(SampleGame::five_of_eleven, {{6, 4, 3, 2, 1}, {1, 2, 4, 5, 6}, {1, 2, 3, 5, 6}});
    combine().main_pool_flags = NumberFlags::range(1, 6);
    combine().options = {.not_history = true, .not_equal_distance = true};
    EXPECT_EQ(run(), (Bets{{1, 3, 4, 5, 6}}));
    combine().filter_draw = 2024003;
    EXPECT_EQ(run(), (Bets{{1, 2, 3, 5, 6}, {1, 3, 4, 5, 6}}));

    combine().options = {};
    lists().custom_conditions.append({.formula = "z_cmgs", .values = {5}});
    EXPECT_EQ(run(), (Bets{{1, 2, 4, 5, 6}}));
    EXPECT_EQ(core().working_set.recordcount(), 3);

    begin(SampleGame::three_digits, {{1, 0, 0}});
    combine().main_pool_flags = flags_of({0, 1});
    combine().options = {.not_history = true, .not_equal_distance = true};
    EXPECT_EQ(run(), (Bets{{0, 0, 1}, {0, 1, 0}, {0, 1, 1}, {1, 0, 1}, {1, 1, 0}}));
}

TEST_F(FilterRunTest, FurtherFilteringKeepsTheStoredOrderAndRxBetsHaveTheChosenSize) {
    begin(SampleGame::five_of_eleven, 3);
    core().bet_list.width = 5;
    for (const Numbers& bet :
         Bets{{9, 8, 7, 2, 1}, {1, 3, 4, 5, 6}, {1, 2, 3, 4, 11}, {2, 3, 4, 5, 6}, {1, 2, 3, 4, 5}}) {
        core().bet_list.add(bet_row::of(bet));
    }
    combine().main_pool_flags = NumberFlags::range(3, 10);
    combine().main_pool_flags.set(1);
    combine().main_banker_flags = flags_of({2});
    lists().custom_conditions.append({.formula = "z_num1", .values = {1}});
    EXPECT_EQ(run({FilterAction::further}), (Bets{{9, 8, 7, 2, 1}, {1, 2, 3, 4, 5}}));

    core().type_settings().str_playway_name = "任选玩法";
    combine().rx_size = 3;
    lists().custom_conditions.append({.formula = "z_hz", .values = {6, 8}});
    EXPECT_EQ(run(), (Bets{{1, 2, 3}, {1, 2, 5}}));
    EXPECT_EQ(refusal({FilterAction::further}), "任选玩法中只有任选五才能使用继续过滤功能！");
}

TEST_F(FilterRunTest, NamesTheConditionAtFault) {
    begin(SampleGame::five_of_eleven, 0);
    combine().tfuncpart = {{}, {.caption = "定位匹配", .selected = true}};
    EXPECT_EQ(refusal(), "第2个高级条件<定位匹配>条件设置有误或者条件为空,请修正好再过滤！\n公式是空的");
    lists().custom_conditions.assign({{.formula = "z_hz"}, {.formula = "z_hz+"}});
    EXPECT_EQ(refusal(), "第2条自定义指标有误,请修正好：运算符“+”后面缺少运算对象（第5个字符）");
    combine().common_indicators.load({"甲 z_hz", "乙 nonsense"});
    combine().common_indicators.select({.formula = "nonsense"});
    EXPECT_EQ(refusal(),
              "选中的第1条指标你无权限使用，或者指标有误,请修正好：没有名为“nonsense”的变量或常量（第1个字符）");

    combine().reset_conditions();
    combine().main_pool_flags = flags_of({1, 2, 3, 4});
    EXPECT_EQ(refusal(), "可选号码和胆码共4个，至少需要5个才能组号。");
}

TEST_F(FilterRunTest, OutcomeIsTheSameOnOneThreadAsOnEight) {
    begin(SampleGame::double_colour, 5);
    const int threads = QThreadPool::globalInstance()->maxThreadCount();
    for (const int count : {1, 8}) {
        QThreadPool::globalInstance()->setMaxThreadCount(count);
        // Fails only beyond the first million, which the run never reaches.
        lists().custom_conditions.assign({{.formula = "0/(z_num1-20)", .values = {0}}});
        const FilterResult full = run_filter(combine());
        ASSERT_EQ(full.bets.bet_count(), max_bets);
        EXPECT_EQ(full.bets.rows.back(), bet_row::of(combination_at(max_bets, 1, 33, 6)));
        EXPECT_TRUE(std::ranges::is_sorted(full.bets.rows));
        EXPECT_TRUE(full.notice.contains("1000000"));

        lists().custom_conditions.append({"商", "9/(z_num2-7)", false, {0}});
        EXPECT_TRUE(refusal().startsWith("第2条自定义指标(商)在计算号码 01 07 08 09 10 11 时出错"))
            << refusal().toStdString();
    }
    QThreadPool::globalInstance()->setMaxThreadCount(threads);
}

TEST_F(FilterRunTest, RandomBetsAreDifferentAndEquallyLikely) {
    begin(SampleGame::five_of_eleven, 1);
    combine().main_pool_flags = NumberFlags::range(1, 7);
    lists().custom_conditions.append({.formula = "z_num1", .values = {2, 3}});
    std::map<Numbers, int> times;
    for (std::uint64_t seed = 0; seed < 600; ++seed) {
        const Bets bets = run({FilterAction::random_passed, 2, seed});
        ASSERT_EQ(bets.size(), 2U);
        ASSERT_NE(bets[0], bets[1]);
        for (const Numbers& bet : bets) ++times[bet];
    }
    EXPECT_EQ(times.size(), 6U);
    for (const auto& [bet, count] : times) EXPECT_NEAR(count, 200, 50);

    const FilterResult all = run_filter(combine(), {FilterAction::random, 30});
    EXPECT_EQ(all.bets.bet_count(), 21) << "机选组号 does not ask the conditions";
    EXPECT_EQ(all.notice, "可供机选的投注只有21注。");
}

TEST_F(FilterRunTest, RandomBetsOfAHugeGameComeFromASample) {
    start(tcpstyle{.name = "8/80", .main_count = 8, .main_max = 80, .extra_count = 0, .has_extra = false},
          {{1, 2, 3, 4, 5, 6, 7, 8}});
    Indicators indicators(core());
    Combine huge(indicators);
    indicators.custom_conditions.append({.formula = "z_num1", .values = {20}});
    const Bets bets = numbers_of(run_filter(huge, {FilterAction::random_passed, 50}).bets);
    EXPECT_EQ(std::set(bets.begin(), bets.end()).size(), 50U);
    EXPECT_THAT(bets, testing::Each(testing::Contains(20)));

    indicators.custom_conditions.append({.formula = "z_num2", .values = {19}});
    EXPECT_TRUE(run_filter(huge, {FilterAction::random_passed, 50}).notice.contains("只有0注可选"));
}

TEST_F(FilterRunTest, WheelsKeepTheirGuarantee) {
    begin(SampleGame::double_colour, 1);
    combine().main_pool_flags = NumberFlags::range(20, 31);
    for (const WheelGuarantee guarantee : {WheelGuarantee{6, 5}, {5, 5}, {5, 4}, {6, 4}, {4, 4}}) {
        const Bets bets = run({.action = FilterAction::wheel, .guarantee = guarantee});
        EXPECT_LT(bets.size(), 924U / 4);
        enumcombos(20, 31, guarantee.drawn, [&](auto drawn) {
            EXPECT_TRUE(std::ranges::any_of(bets, [&](const Numbers& bet) {
                return std::ranges::count_if(drawn, std::bind_front(has, bet)) >= guarantee.held;
            }));
        });
    }

    Bets filtered_wheel = run({FilterAction::wheel});
    std::erase_if(filtered_wheel, [](const Numbers& bet) { return bet[0] != 23; });
    lists().custom_conditions.append({.formula = "z_num1", .values = {23}});
    EXPECT_EQ(run({FilterAction::wheel}), filtered_wheel);
    const FilterResult among_passed = run_filter(combine(), {FilterAction::wheel_passed});
    EXPECT_THAT(numbers_of(among_passed.bets), testing::Each(testing::Contains(23)));
    EXPECT_FALSE(among_passed.notice.isEmpty()) << "the guarantee cannot hold";

    combine().main_pool_flags = NumberFlags::range(1, 21);
    EXPECT_EQ(refusal({FilterAction::wheel}), "此旋转矩阵需要6至20个号码，现在选了21个。");
}

TEST_F(FilterRunTest, CountsWhatEachConditionRemovesFromTheWholeGame) {
    begin(SampleGame::three_digits, 2);
    combine().main_pool_flags = flags_of({1});
    lists().custom_conditions.assign({{"无值", "z_hz"},
                                      {"百位", "z_num1", false, {0, 1}},
                                      {"十位", "z_num2", true, {8, 9}},
                                      {"和", "z_hz", false, {0}}});
    lists().selfcond_list.assign({{{1}, false, true, {1}}, {{1}, false, false, {1}}, {{1, 2}}});
    lists().selfcond_ws_list.append({{1, 2}, false, true, {2}});
    EXPECT_THAT(removal_report(combine()),
                ElementsAre("以下是用户设置的每个条件在单个条件过滤的情况下所滤除的注数：", "", "自定义指标过滤设置：",
                            "<1>无值:：滤除注数0注，滤除比例0%", "<2>百位:0,1,：滤除注数800注，滤除比例80%",
                            "<3>十位:8,9,：滤除注数800注，滤除比例80%", "<4>和:0,：滤除注数999注，滤除比例99.9%", "",
                            "出号设置：", "<1>号码组:1,命中个数:1,：滤除注数729注，滤除比例72.9%",
                            "<2>号码组:1,命中个数:1,：滤除注数757注，滤除比例75.7%",
                            "<3>号码组:1,2,命中个数:：滤除注数1000注，滤除比例100%", "", "尾号设置：",
                            "<1>尾号组:1,2,命中个数:2,(重复号不累加)：滤除注数946注，滤除比例94.6%"));

    const auto captions = [&] { return join(lists().custom_conditions, " ", std::mem_fn(&tselfzbnode::caption)); };
    sort_by_removed(combine(), true);
    EXPECT_EQ(captions(), "和 百位 十位 无值");
    sort_by_removed(combine(), false);
    EXPECT_EQ(captions(), "无值 百位 十位 和");
}

}  // namespace
}  // namespace lumora
