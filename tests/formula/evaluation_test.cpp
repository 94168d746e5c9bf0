#include <future>
#include <random>

#include "core/combinations.h"
#include "formula/compiler/variables.h"
#include "formula/keywords/keyword.h"
#include "formula_fixture.h"

namespace lumora {
namespace {

using FormulaEvaluation = FormulaFixture;

QString outcome_of(const Formula& formula, DrawRef at) {
    QString text;
    const QString error = error_of([&] { text = QString::number(formula.value(at)); });
    return text + error;
}

/// Every variable, every keyword with assorted arguments, and texts aimed at the tables of a prepared formula.
QStringList assorted_formulas() {
    QStringList texts{"ylz(z_hz*z_num2)",
                      "ylz_limit(z_hz*z_num2,70)",
                      "ylz(z_hz*z_num2+1/(zqs-20))",
                      "ylz(ref(z_num1,-1))",
                      "sum(ref(z_hz,z_num1-4),0)",
                      "ma(z_hz,80)",
                      "count(z_num1-1,0)",
                      "sum(1/(zqs-20),75)",
                      "sum(if(zqs%3,jgf,0-jgf/1),0)",
                      "sum(if(jo(zqs),jgf,0-jgf/1),0)",
                      "ref(e_twyc(1,0,-2),1)",
                      "ref(e_gqch(1,-2,-2),1)",
                      "e_same(70,2)",
                      "e_same(jgf,3)",
                      "in(z_hz*9-99,0,9,270,-9)",
                      "e_hmzh(2,1,2)",
                      "e_whzh(0,1,1,2)",
                      "e_cs(9,2,3)",
                      "e_gqch(1,0,2)"};
    for (const FormulaVariable& variable : formula_variables()) texts << variable.name;

    const QStringList parts{"0", "1", "2", "3", "5", "-1", "jgf", "-2147483648", "z_num1", "z_hw", "ref(z_num2,-1)"};
    std::mt19937 random(1);
    for (const Keyword& keyword : formula_keywords()) {
        for (const int choices : {3, 5, 5, 11, 11}) {
            QStringList arguments;
            for (int count = keyword.least_arguments + random() % 3; count > 0; --count) {
                arguments << parts[random() % choices];
            }
            if (choices == 5 && random() % 2) arguments[0] = "z_num2";
            texts << QString("%1(%2)").arg(keyword.name, arguments.join(','));
        }
    }
    return texts;
}

/// Prepared formulas must give the values and errors of plain ones, and a candidate those of an appended draw.
void expect_same_when_prepared(const Core& core, const Formula& plain) {
    const History history(core);
    const Formula for_series = plain.prepared_for(history);
    for (const int number : {1, 2, 64, 65, 66, 95, history.count()}) {
        ASSERT_EQ(outcome_of(for_series, history.at(number)), outcome_of(plain, history.at(number))) << number;
    }

    const Formula for_candidates = plain.prepared_for_candidates(history);
    Candidate candidate(history);
    std::vector<draw_record> draws(candidate.history().draws().begin(), candidate.history().draws().end());
    draws.emplace_back();
    const History appended(core, draws);
    for (const draw_record& bet : invent_draws(core.type(), 4, 7)) {
        draws.back() = bet;
        candidate.set_main_numbers(core.game.main_numbers(bet));
        candidate.set_extra_numbers(core.game.extra_numbers(bet));
        ASSERT_EQ(outcome_of(for_candidates, candidate.ref()), outcome_of(plain, appended.last()));
        candidate.set_main_numbers(bet.numbers(2));
        ASSERT_EQ(outcome_of(for_candidates, candidate.ref()), outcome_of(plain, candidate.ref()));
    }
}

TEST_F(FormulaEvaluation, PreparingChangesNoValueAndNoError) {
    const QStringList texts = assorted_formulas();
    for (const auto game : {SampleGame::double_colour, SampleGame::three_digits}) {
        for (const int draws : {0, 1, 130}) {
            start(game, 130);
            core().working_set.setrecordcount(draws);
            if (game == SampleGame::three_digits) core().working_set.append(draw_record::of(PREDICTION_DRAW_ID));
            for (const QString& text : texts) {
                SCOPED_TRACE(qPrintable(text + " over " + QString::number(draws)));
                expect_same_when_prepared(core(), Formula::require(text));
            }
        }
    }
}

TEST_F(FormulaEvaluation, ACandidateStandsInThePlaceOfThePredictionRow) {
    start(SampleGame::double_colour, {{1, 2, 3, 4, 5, 6, 7}});
    core().working_set.append(draw_record::of(PREDICTION_DRAW_ID));
    Candidate candidate{History(core())};
    candidate.set_main_numbers({5, 9});
    candidate.set_extra_numbers(Numbers{16});
    const std::pair<const char*, const char*> cases[] = {{"zqs", "2"},          {"z_hz", "14"},  {"z_num3", "0"},
                                                         {"f_num1", "16"},      {"z_cmgs", "1"}, {"sum(z_hz,0)", "35"},
                                                         {"ref(f_num1,1)", "7"}};
    for (const auto& [text, value] : cases) EXPECT_EQ(outcome(text, candidate.ref()), value) << text;
}

TEST_F(FormulaEvaluation, ThreadsShareAPreparedFormula) {
    start(SampleGame::five_of_eleven, 300);
    const History history(core());
    const auto values_of = [&](const Formula& formula) {
        Numbers values;
        Candidate candidate(history);
        enumcombos(1, 11, 5, [&](std::span<const std::int32_t> bet) {
            candidate.set_main_numbers(bet);
            values.push_back(formula.value(candidate.ref()));
        });
        return values;
    };
    const Formula plain = Formula::require("ylz(z_hz)+e_same(100,4)+sum(zf(z_kd),90)");
    const Formula prepared = plain.prepared_for_candidates(history);
    std::vector<std::future<Numbers>> runs;
    for (int i = 0; i < 4; ++i) runs.push_back(std::async(std::launch::async, values_of, prepared));
    const Numbers expected = values_of(plain);
    for (auto& run : runs) EXPECT_EQ(run.get(), expected);
}

TEST_F(FormulaEvaluation, ScansAStretchOfDraws) {
    core().working_set.setrecno(4);
    const History history(core());
    const Formula sums = Formula::require("z_hz");
    EXPECT_EQ(sums.series(history, -3, 2), Numbers({40, 50}));
    EXPECT_EQ(sums.series(history, 4, 99), Numbers({46, 44}));
    EXPECT_EQ(Formula::require("ref(z_hz,-1)").series(history.first(3)), Numbers({50, 42, 42}));
    EXPECT_THAT(Formula::require("6/(z_num1-2)").try_series(history, 1, 3), testing::ElementsAre(-6, std::nullopt, 6));

    EXPECT_EQ(formula_max_min_over_draws(sums, history), (FormulaRange{40, 50}));
    EXPECT_EQ(formula_text_max_min_over_draws("z_hz", history, 0, 5), (FormulaRange{44, 46}));
    EXPECT_EQ(formula_max_min_over_draws(sums, history, 3, 2), (FormulaRange{999'999'999, -999'999'999}));
}

}  // namespace
}  // namespace lumora
