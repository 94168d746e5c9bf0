#include <QTest>

#include "killfix/analysis.h"
#include "killfix/formula_search.h"
#include "killfix/workbench_test.h"

namespace lumora::killfix {
namespace {

using namespace testing;
using enum scheme_kind;
using SchemeSearch = WorkbenchTest;

/// Starts a run and waits until the button offers another.
void run_to_the_end(QDialog& dialog, const QString& start_button) {
    click(dialog, start_button);
    ASSERT_TRUE(QTest::qWaitFor([&] { return text_of(dialog, start_button).startsWith("开始"); }, 120'000));
}

/// An "x" for each draw at which `missed(row)`.
QString misses_of(const Analysis& analysis, const std::function<bool(int row)>& missed) {
    QString misses;
    for (int row = 1; row <= analysis.draw_count(); ++row) misses += missed(row) ? 'x' : '.';
    return misses;
}

TEST_F(SchemeSearch, TheOptimiserKeepsEveryLimitAsThePageJudgesIt) {
    start(SampleGame::double_colour, 30);
    Random random(1);
    const std::pair<Subject, ValueRange> cases[] = {{{hmsh, {1, 33}}, {80, 90}},
                                                    {{hmtd, {1, 33}}, {25, 100}},
                                                    {{selfsh, {0, 9}, {"(z_num1+z_num2)%10"}}, {90, 100}}};
    for (const auto& [subject, accuracy] : cases) {
        const OptimiserLimits limits{
            .last_miss_run = {{1, 1}},
            .formula_miss_run = 7,
            .scheme_miss_run = {{2, 4}},
            .misses_per_draw = is_banker(subject.kind) ? std::nullopt : std::optional(SchemeLimit{1, 3})};
        SchemeOptimiser optimiser(core(), {subject, subject.range, accuracy, "z_hz", 4, 1, 30}, limits, 5);
        EXPECT_EQ(error_of([&] { optimiser.require_quick_support(); }), "");
        for (int tries = 0; tries < 1'000'000 && !optimiser.is_complete(); ++tries) optimiser.try_candidate(random);
        ASSERT_TRUE(optimiser.is_complete()) << key_of(subject.kind).toStdString();

        const Analysis page(core(), subject, optimiser.results(), 1);
        for (int formula = 0; formula < 5; ++formula) {
            const QString misses = misses_of(page, [&](int row) { return !page.is_right(row, formula); });
            EXPECT_TRUE(ValueRange({accuracy.min * 10, accuracy.max * 10}).contains(page.accuracy(formula)));
            EXPECT_FALSE(misses.contains("xxxxxxxx"));
            EXPECT_TRUE(formula > 0 || misses.endsWith('x'));
        }
        const auto wrong = [&](int row, int formulas) {
            int count = 0;
            for (int formula = 0; formula < formulas; ++formula) count += !page.is_right(row, formula);
            return count;
        };
        const int fatal = is_banker(subject.kind) ? 4 : 1;
        EXPECT_FALSE(misses_of(page, [&](int row) { return wrong(row, 4) >= fatal; }).contains("xxx"));
        EXPECT_TRUE(is_banker(subject.kind) ||
                    !misses_of(page, [&](int row) { return wrong(row, 3) > 1; }).contains('x'));
    }
    const SchemeOptimiser by_priority(core(), {{hmsh, {1, 33}}, {1, 33}, {0, 100}, "z_hw+z_hz*2", 1, 1, 30}, {}, 1);
    EXPECT_NE(error_of([&] { by_priority.require_quick_support(); }), "");
}

TEST_F(SchemeSearch, AFoundFormulaShowsItsAccuracyOnThePage) {
    open(SampleGame::double_colour, 70);
    for (const bool accelerated : {true, false}) {
        QString accuracy;
        user.in_dialog("f_searchgs", [&](QDialog& dialog) {
            find<QCheckBox>(dialog, "cb_quick").setChecked(accelerated);
            find<QCheckBox>(dialog, "cb_contwrong").setChecked(true);
            choose(dialog, "combo_contwrong", "1");
            type_into(dialog, "e_mbzql", "90");
            run_to_the_end(dialog, "b_beginss");
            EXPECT_EQ(text_of(dialog, "e_contwrong"), "实际最大连错：1");
            accuracy = text_of(dialog, "e_xdzql");
            screenshot(dialog, "searchgs");
            click(dialog, "b_apply");
        });
        click(*window, "b_hmsh_gsss");
        EXPECT_GE(accuracy.toInt(), 90);
        EXPECT_EQ(grid_row(hmsh, 53).at(3), accuracy);
        EXPECT_TRUE(scheme_file("hmsh").first().startsWith("[q](("));
    }
    EXPECT_EQ(core().working_set.recordcount(), 70);

    user.in_dialog("f_searchgs", [&](QDialog& dialog) {
        EXPECT_EQ(text_of(dialog, "e_mbzql"), "90") << "the user's target stays for the next formula";
        click(dialog, "cb_quick");
        type_into(dialog, "cb_gszb", "none(1)");
        run_to_the_end(dialog, "b_beginss");
        EXPECT_THAT(user.take_messages(), ElementsAre("公式有误:none函数不存在"));
        click(dialog, "b_apply");
    });
    const QStringList before = scheme_file("hmsh");
    click(*window, "b_hmsh_gsss");
    EXPECT_EQ(scheme_file("hmsh"), before);
}

TEST_F(SchemeSearch, OnlyWhatTheLastRunProducedIsApplied) {
    open(SampleGame::double_colour, 70);
    use(lmsh, {"1", "2", "3"});
    user.in_dialog("f_scfa", [&](QDialog& dialog) {
        EXPECT_FALSE(find<QWidget>(dialog, "b_apply").isEnabled());
        EXPECT_EQ(text_of(dialog, "e_qzto"), "16");
        click(dialog, "cb_contwrong");
        choose(dialog, "combo_contwrong", "1");
        type_into(dialog, "e_mbzqlto", "98");
        run_to_the_end(dialog, "b_beginsc");
        EXPECT_EQ(text_of(dialog, "e_contwrong"), "实际最大连错：1");
        screenshot(dialog, "scfa");
        click(dialog, "cb_contwrong");

        // Only the first slot can be filled: a second formula that kills the same number misses the same draws.
        type_into(dialog, "e_qzfrom", QString::number(core().working_set.at(70).fields[7]));
        type_into(dialog, "e_qzto", text_of(dialog, "e_qzfrom"));
        type_into(dialog, "e_mbzqlfrom", "0");
        click(dialog, "cb_wronggs_per_qs");
        click(dialog, "b_beginsc");
        ASSERT_TRUE(QTest::qWaitFor([&] { return !text_of(dialog, "m_results").isEmpty(); }));
        EXPECT_FALSE(find<QWidget>(dialog, "b_cancel").isEnabled());
        click(dialog, "b_beginsc");
        click(dialog, "b_apply");
    });
    click(*window, "b_lmsh_rebuildfa");
    EXPECT_TRUE(scheme_file("lmsh").first().startsWith("[q](("));
    EXPECT_THAT(scheme_file("lmsh").mid(1, 2), ElementsAre("2", "3"));

    choose(*window, "cb_lmsh_shgs", "3");
    user.in_dialog("f_scfa", [&](QDialog& dialog) {
        EXPECT_EQ(text_of(dialog, "e_contwrong"), "");
        click(dialog, "rb_randsc");
        click(dialog, "cb_quick");
        run_to_the_end(dialog, "b_beginsc");
        screenshot(dialog, "scfa_single");
        click(dialog, "b_apply");
    });
    click(*window, "b_lmsh_gsss");
    EXPECT_EQ(scheme_file("lmsh").at(1), "2");
    EXPECT_TRUE(scheme_file("lmsh").at(2).startsWith("(("));
}

TEST_F(SchemeSearch, RandomisingRefillsAllTenSchemesAfterAYes) {
    open(SampleGame::double_colour, 10);
    open_page(*window, "ts_hmsw");
    for (const auto& [answer, replaced] : {std::pair(Answer::no, 0), {Answer::yes, 300}}) {
        user.will_answer(answer);
        click(*window, "n_randfa");
        EXPECT_EQ(scheme_file("hmsw").filter(")%10+0").size(), replaced);
    }
    EXPECT_EQ(user.take_messages().size(), 2);
}

}  // namespace
}  // namespace lumora::killfix
