#include "plans/magic/magic.h"

#include <gmock/gmock.h>

#include "plans/magic/number_groups.h"
#include "plans/magic/optimiser.h"
#include "plans/magic/value_ranking.h"
#include "platform/files.h"
#include "support/game_test.h"

namespace lumora::plans {
namespace {

using testing::ElementsAre;

TEST(MagicRankingTest, PutsTheRarestFollowerFirstAndWrapsTheSelector) {
    const Numbers series{3, 2, 3, 2, 3, 5, 3, 3};
    MagicRanking ranking(series, 1, 5, 1);
    EXPECT_EQ(ranking.pick_ranked_formula_value(2, 7), 3);  // nothing to count yet
    Numbers picked;
    for (const int selector : {0, 1, 2, 3, 4, 7, -1, INT_MIN})
        picked.push_back(ranking.pick_ranked_formula_value(9, selector));
    EXPECT_THAT(picked, ElementsAre(1, 4, 3, 5, 2, 3, 2, 3));

    const Numbers extremes{0, INT_MIN, 0, INT_MAX};
    MagicRanking vast(extremes, INT_MIN, INT_MAX, 1);
    EXPECT_EQ(vast.pick_ranked_formula_value(5, 0), INT_MIN + 1);
    EXPECT_EQ(vast.pick_ranked_formula_value(5, -1), INT_MAX);
}

TEST(MagicRankingTest, AgreesWithAFreshScanForEveryTarget) {
    QRandomGenerator random(1);
    Numbers series(120);
    for (auto& value : series) value = random.bounded(-4, 6);
    for (int follow_count = 1; follow_count <= 4; ++follow_count) {
        MagicRanking ranking(series, -2, 6, follow_count);
        for (int target = 3; target <= 121; ++target) {
            std::map<int, int> counts;
            for (int match = 1; match <= target - 2; ++match) {
                if (series[match - 1] != series[target - 3]) continue;
                for (int next = match + 1; next <= match + follow_count && next < target; ++next)
                    ++counts[series[next - 1]];
            }
            Numbers ranked{-2, -1, 0, 1, 2, 3, 4, 5, 6};
            std::ranges::stable_sort(ranked, {}, [&](int value) { return counts[value]; });
            for (int place = 0; place < 9; ++place)
                ASSERT_EQ(ranking.pick_ranked_formula_value(target, place), ranked[place]);
        }
    }
}

class MagicTest : public GameTest {
protected:
    void write_scheme_file(const QString& items) {
        write_text(path("save/predict_xml_file_80.xml"), "<predict><cpstyle><cp0><mls><mlszh_fa0 str_fa_name='甲'>" +
                                                             items + "</mlszh_fa0></mls></cp0></cpstyle></predict>");
    }

    std::vector<tmlszh_fa> stored_for_type(int type) {
        const int current = std::exchange(core().current_type_index, type);
        Magic other(core());
        other.load_predict_xml();
        core().current_type_index = current;
        return other.mls_schemes;
    }

    template <typename Search>
    static void finish(Search& search) {
        for (int steps = 0; !search.step(); ++steps) ASSERT_LT(steps, 100'000);
    }

    QRandomGenerator random{7};
    const tmlszh_fa_data kill{.i_value_from = 1, .i_value_to = 20};
};

TEST_F(MagicTest, TheDistanceDecidesWhichDrawFollowsAMatch) {
    start(SampleGame::three_digits, {{4, 1, 1}, {2, 2, 2}, {7, 8, 8}, {1, 5, 6}});
    const auto next = [&](bool any_order, int step) {
        return rank_numbers_after_pattern(core(), 5, any_order, step, 3).at(0);
    };
    EXPECT_THAT(next(true, 1), ElementsAre(2, 0, 1));
    EXPECT_THAT(next(true, 2), ElementsAre(8, 7, 0));
    EXPECT_THAT(next(true, 4), ElementsAre(0, 1, 2));
    EXPECT_THAT(next(false, 1), ElementsAre(0, 1, 2));
}

TEST_F(MagicTest, SchemesGoBackToTheirOwnFileAndType) {
    start(SampleGame::happy_ten, 3);
    write_scheme_file(R"(<z str_zb="z_hz" str_caption="和值" str_num_param="1\0\1\20\2\1\0\0\1"/><a/>)");
    Magic magic(core());
    magic.load_predict_xml();
    const tmlszh_fa expected{"甲",
                             {{.str_zb = "z_hz",
                               .str_caption = "和值",
                               .i_value_from = 1,
                               .i_value_to = 20,
                               .i_selector = 2,
                               .b_category = MagicCategory::kill_value},
                              {.str_caption = "", .bln_enabled = false, .b_width = 0}}};
    ASSERT_THAT(magic.mls_schemes, ElementsAre(expected));
    magic.clone_predict_xml();

    magic.mls_schemes[0].items[1] = {
        "", "全码", "[q]1<2", "\"式\"", -3, 9, 3, MagicCategory::fix_number, MagicMethod::formula, true, true, 1, 4};
    const auto edited = magic.mls_schemes;
    core().game.playway_main_count = 3;
    magic.load_predict_xml();
    EXPECT_TRUE(magic.mls_schemes.empty());
    EXPECT_THAT(read_text(path("save/predict_xml_file_30.xml")).toStdString(), testing::HasSubstr("<cp20>"));
    EXPECT_THAT(read_text(path("save/predict_xml_file_80.xml")).toStdString(),
                testing::HasSubstr(R"("2\1\-3\9\3\1\1\1\4")"));
    core().game.playway_main_count = 8;
    EXPECT_EQ(stored_for_type(0), edited);
    EXPECT_THAT(stored_for_type(20), ElementsAre(expected));
}

TEST_F(MagicTest, UnchangedSchemesDoNotOverwriteAFileThatWasReplaced) {
    start(SampleGame::happy_ten, 3);
    Magic magic(core());
    magic.load_predict_xml();
    write_scheme_file("");
    magic.save_predict_xml();
    EXPECT_THAT(stored_for_type(0), ElementsAre(tmlszh_fa{"甲"}));
}

TEST_F(MagicTest, ADamagedSchemeFileIsSetAside) {
    start(SampleGame::happy_ten, 3);
    for (const QString& items : {QString("<a/>").repeated(101), QString(R"(<a str_num_param="0\x"/>)"),
                                 QString(R"(<a str_num_param="0\0\1\20\4"/>)"), QString("<a>"),
                                 QString(R"(<a str_caption="和值" str_zx="z_hz"/>)")}) {
        write_scheme_file(items);
        EXPECT_TRUE(stored_for_type(0).empty());
        EXPECT_EQ(std::exchange(problems, {}).size(), 1) << items.left(40).toStdString();
    }
}

TEST_F(MagicTest, EveryTermOfTheVocabularyCompiles) {
    for (const char* term : selector_vocabulary()) EXPECT_TRUE(Formula::try_compile(term)) << term;
}

TEST_F(MagicTest, FoundFormulasMeetEveryLimit) {
    start(SampleGame::happy_ten, 60);
    const MagicGoal goal{.stretch = {49, 60},
                         .min_accuracy = 70,
                         .max_accuracy = 90,
                         .min_final_wrong_run = 1,
                         .max_item_wrong_run = 1,
                         .max_scheme_wrong_run = 2};
    const auto check = [&](const std::vector<tmlszh_fa_data>& items, const MagicSelectors& selectors) {
        std::string scheme(12, '+');
        for (const MagicItemRun& run : analyse_magic_scheme(core(), {"", items}, selectors, 49)) {
            std::string marks;
            for (const bool right : run.verdicts.right) marks += right ? '+' : '-';
            EXPECT_THAT(std::ranges::count(marks, '+'), testing::AnyOf(9, 10)) << marks;
            EXPECT_TRUE(marks.ends_with('-') && marks.find("--") == marks.npos) << marks;
            for (int draw = 0; draw < 12; ++draw) scheme[draw] = std::max(scheme[draw], marks[draw]);
        }
        EXPECT_EQ(scheme.find("---"), scheme.npos) << scheme;
    };
    scfa_optimize_mls selectors(core(), {kill}, goal, random);
    finish(selectors);
    check({kill}, selectors.result().value());

    tmlszh_fa_data own = kill;
    own.b_method = MagicMethod::formula;
    for (const RandomForm form : {RandomForm::item, RandomForm::selector}) {
        scfa_optimize_gs formulas(core(), {own, own, own, own}, goal, form, random);
        finish(formulas);
        check(formulas.result(), {});
    }
}

TEST(MagicGoalTest, TooManyWrongItemsOnOneDrawAreRefused) {
    const MagicGoal goal{.max_scheme_wrong_run = 20, .max_wrong_per_draw = 1};
    EXPECT_TRUE(goal.admits_scheme({1, 1, 0}));
    EXPECT_FALSE(goal.admits_scheme({0, 2, 0}));
}

TEST_F(MagicTest, RandomFormulasWorkAtEveryDrawEvenOutsideTheStretch) {
    start(SampleGame::happy_ten, 30);
    std::fill_n(core().working_set.at(5).fields.begin() + 1, 3, 30'000);  // products of these overflow
    const MagicGoal goal{.stretch = {30, 30}, .accept_any = true};
    const tmlszh_fa_data own{.i_value_from = -5, .i_value_to = 5, .b_method = MagicMethod::formula};
    for (const RandomForm form : {RandomForm::item, RandomForm::selector}) {
        scfa_optimize_gs formulas(core(), std::vector(60, own), goal, form, random);
        finish(formulas);
        EXPECT_EQ(error_of([&] { analyse_magic_scheme(core(), {"", formulas.result()}, {}, 1); }), "");
    }
    for (int round = 0; round < 20; ++round) {
        scfa_optimize_mls selectors(core(), {kill}, goal, random);
        finish(selectors);
        EXPECT_EQ(error_of([&] { analyse_magic_scheme(core(), {"", {kill}}, selectors.result().value(), 1); }), "");
    }
}

}  // namespace
}  // namespace lumora::plans
