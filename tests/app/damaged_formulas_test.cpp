// Whatever is typed as a formula has a value or fails with an `Error`; any other exception fails the test.

#include "app/damage.h"
#include "formula/formula.h"
#include "formula/keywords/keyword.h"
#include "formula/real_formula.h"
#include "support/game_test.h"

namespace lumora::app {
namespace {

QByteArrayList good_formulas() {
    QByteArrayList texts{
        "(z_hz+3)*2-z_kd/4%5>=7&!(z_num1<>2)#f_num1^1",
        "sum(ylz(ref(z_hw,2)),5)+ma(count(z_num1>3,4),6)",
        "roundto(abs(ref(z_hz,2)/3.5-10),2)",
        "[q]max(z_hz[-1],3)+(min(z_kd,9)*2)/3%4",
        "[q]if(z_hz>20,mid(1,z_num2,9),ref(abs(z_kd-8),2))",
        "[q]getzf(getylz(z_hw))+getylzzf(z_kd)-getzfylz(getzb(z_hz))",
    };
    for (const char* key : {"c_cz_1", "c_hz_7", "c_xw_cz_1", "c_xw_hz_23", "c_ylz_1_1_1", "c_gqch_0_1_5",
                            "c_twyc_1_0_0", "c_fq_1_3_2", "c_ys_0_2_0", "c_lwr_2_1_2", "c_same_0_9_2",
                            "c_2zbzh_z_hw|3:1", "c_3zbzh_z_num1|5|7:24", "c_zhfx_c_cz_1|4|14:3", "z_whlwr_lmgs_0"}) {
        texts << "[q]getzb(" + QByteArray(key) + ')';
    }
    for (const Keyword& keyword : formula_keywords()) {
        QByteArrayList arguments{"2", "1", "3", "1", "2", "1", "4", "2"};
        arguments.resize(std::max(keyword.least_arguments, 1), "1");
        texts << keyword.name + ('(' + arguments.join(',') + ')');
        arguments.first() = "z_num2";
        texts << keyword.name + ('(' + arguments.join(',') + ",2,1)");
    }
    return texts;
}

/// Returns whether the text has a value in any of the languages.
bool evaluate_in_every_way(const QString& text, const Core& core) {
    const History history(core);
    std::optional<Formula> formula;
    std::optional<RealFormula> real;
    error_of([&] { formula = Formula::compile_either(text); });
    error_of([&] { real = RealFormula::float_compile(text, core); });
    if (real) error_of([&] { real->value(history.last()); });
    if (!formula) return false;

    const auto plain = formula->try_value(history.last());
    EXPECT_EQ(formula->try_series(history, 1, history.count()).back(), plain);
    Candidate candidate(history);
    candidate.set_main_numbers(history.at(1).main_numbers());
    EXPECT_EQ(formula->prepared_for_candidates(history).try_value(candidate.ref()),
              formula->try_value(candidate.ref()));
    return plain.has_value();
}

using DamagedFormulas = GameTest;

TEST_F(DamagedFormulas, HaveAValueOrAreRefused) {
    Damage damage;
    for (const SampleGame game : {SampleGame::double_colour, SampleGame::three_digits}) {
        start(game, 12);
        int with_value = 0;
        for (const QByteArray& good : good_formulas()) {
            const auto anything = [](const QByteArray&) { return true; };
            for (const QByteArray& text : damage.copies_of(good, 20) + damage.extreme_copies_of(good, anything)) {
                SCOPED_TRACE(text.constData());
                with_value += evaluate_in_every_way(QString::fromLatin1(text), core());
            }
        }
        EXPECT_GT(with_value, 1000) << "too few texts got past the compiler";
    }
}

}  // namespace
}  // namespace lumora::app
