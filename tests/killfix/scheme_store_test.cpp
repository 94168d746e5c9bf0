#include "killfix/scheme_store.h"

#include "killfix/judging.h"
#include "killfix/workbench_test.h"
#include "platform/ini_file.h"

namespace lumora::killfix {
namespace {

using namespace testing;
using enum scheme_kind;
using SchemeFiles = GameTest;

TEST_F(SchemeFiles, AreCreatedWithTheirDefaultsAndRewrittenWhole) {
    start(SampleGame::super_lotto, three_draws);
    SchemeStore store(core());
    store.load();
    for (const auto& [name, lines] :
         {std::pair("hmsh2", 600), {"lmsh2", 600}, {"hmtd2", 150}, {"fqtd2", 100}, {"hmsw2", 300}}) {
        EXPECT_EQ(read_bytes(path(QString("save/tdsh/%1.txt").arg(name))),
                  QByteArray("ref(z_hw,1)\r\n").repeated(lines));
    }
    EXPECT_EQ(read_lines(path("save/tdsh/ddtj_dx2.txt")), QStringList(10000, "ref(z_hw,1)+1"));
    const QStringList random = read_lines(path("save/tdsh/杀百位2.txt"));
    EXPECT_THAT(random, AllOf(SizeIs(1000), Each(Truly([](const QString& line) { return line.endsWith(")%5+1"); }))));
    EXPECT_EQ(QSet(random.begin(), random.end()).size(), 1000);

    write_lines(path("save/tdsh/hmtd2.txt"), {"7"});
    store.load();
    store.schemes(hmtd).replace(1, {"1+\n2"}, 2);
    store.schemes(hmtd).save();
    QStringList expected(150);
    expected[0] = "7";
    expected[17] = "1+2";
    EXPECT_EQ(read_lines(path("save/tdsh/hmtd2.txt")), expected);
}

TEST_F(SchemeFiles, AnIndicatorsCaptionCannotLeadOutOfTheFolder) {
    start(SampleGame::super_lotto, three_draws);
    const SchemeStore store(core());
    EXPECT_EQ(store.xtjs_file("/../..\\a\tb    z_hw"), "save/tdsh/杀_.._.._a_b2.txt");
    EXPECT_EQ(store.xtjs_file(QString("号").repeated(20) + "    z_hw"),
              "save/tdsh/杀" + QString("号").repeated(15) + "2.txt");
}

TEST_F(SchemeFiles, ASelfKillFileCountsByItsLastBlock) {
    const auto block = [](const QString& code) {
        return QStringList{code, "名", " 3 ", "8"} + QStringList(1000, code);
    };
    write_lines(path("a.scs"), block("z_hw") + block("z_hz") + QStringList{"", " "});
    const SelfKillFile file = SelfKillFile::read(path("a.scs"));
    EXPECT_EQ(file.subject.range, (ValueRange{3, 8}));
    EXPECT_EQ(file.subject.indicator.code, "z_hz");
    EXPECT_EQ(file.schemes.formula(9, 99), "z_hz");
    for (const QStringList& lines : {QStringList{"z_hw", "名", "x", "8"}, QStringList{}}) {
        write_lines(path("a.scs"), lines);
        EXPECT_NE(error_of([&] { SelfKillFile::read(path("a.scs")); }), "");
    }
}

TEST_F(SchemeFiles, TheSettingsStopAtTheFirstBadValue) {
    start(SampleGame::super_lotto, three_draws);
    write_lines(path("save/control.ini"), {"[tdsh]", "i_hmsh_fa=3", "i_hmsh_lbxs=2", "i_hmtd_fa=10", "i_lmsh_fa=4"});
    SchemeStore store(core());
    store.load();
    ASSERT_EQ(problems.size(), 1);
    EXPECT_TRUE(problems[0].contains("读入窗体参数时出现错误！"));
    EXPECT_EQ(store.settings(hmsh).scheme, 3);
    EXPECT_EQ(store.settings(lmsh).scheme, 0);

    store.settings(hmtd).formula_count = "x";
    EXPECT_EQ(error_of([&] { store.save_control_ini(); }), "保存窗体参数时出现错误！");
    EXPECT_THAT(IniFile::load(path("save/control.ini")).keys("tdsh"),
                ElementsAre("i_hmsh_fa", "i_hmsh_gsgs", "i_hmsh_lbxs", "i_hmtd_fa"));
    store.settings(hmtd).formula_count = "12";
    store.save_control_ini();
    const IniFile ini = IniFile::load(path("save/control.ini"));
    EXPECT_EQ(ini.keys("tdsh").size(), 23);
    EXPECT_EQ(ini.read_int("tdsh", "i_ddtj_gsgs", 0), 50);
    EXPECT_EQ(ini.read_int("tdsh", "i_hmsh_lbxs", 0), 2);
}

TEST_F(SchemeFiles, RandomFormulasSuitBothEvaluatorsEvenBelowZero) {
    start(SampleGame::super_lotto, three_draws);
    EXPECT_EQ((WeightedSum{{12, 5}, 77, {1, 10}}.quick_text("z_hw")), "((12*[-1]z_hw)+(5*[-2]z_hw)+77)%10+1");
    const QString text = WeightedSum{{12, 5}, 77, {-5, 4}}.text("z_hw");
    EXPECT_EQ(text, "((12*ref(z_hw,1))+(5*ref(z_hw,2))+77)%10-5");
    // 12 * 9 + 5 * 4 + 77 = 205
    for (const QString& formula : {text, QString("[q]" + text)})
        EXPECT_THAT(FormulaResults(formula, History(core()), 3, 3).values, ElementsAre(0));
}

}  // namespace
}  // namespace lumora::killfix
