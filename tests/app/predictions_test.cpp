#include <QTest>

#include "app/program_test.h"
#include "combine/bets/bet_text.h"
#include "platform/files.h"
#include "platform/xml_file.h"

namespace lumora::app {
namespace {

using testing::ElementsAre;

class Predictions : public ProgramTest {
protected:
    QWidget& predictions() { return find<QWidget>(window(), "f_predict"); }
    QStringList row(int index) { return row_of(predictions(), "sg_mlszh", index); }
};

TEST_F(Predictions, ASchemeIsBuiltOptimisedSentOnAndFoundAgain) {
    constexpr int next_draw = 100, accuracy = 101;
    install(SampleGame::happy_ten, 150);
    launch();
    click_hidden(window(), "n_predict");
    EXPECT_THAT(column_of(predictions(), "clb_mlszh"),
                ElementsAre("1：妙算杀全码", "2：巧算杀全码", "3：智算杀全码", "4：慧算杀全码"));
    screenshot(window(), "predictions");

    user.in_dialog("f_mlszh_set", [](QDialog& editor) {
        type_into(editor, "e_fa_name", "我的方案");
        click(editor, "b_add");
        click(editor, "b_ok");
    });
    click(predictions(), "b_fa_add");
    user.in_dialog("f_predict_scfa", [](QDialog& optimiser) {
        type_into(optimiser, "e_mbzqlfrom", "68");
        type_into(optimiser, "e_mbzqlto", "68");
        click(optimiser, "b_yh");
        EXPECT_TRUE(QTest::qWaitFor([&] { return optimiser.windowTitle() == "优化完毕!"; }, 300'000));
        click(optimiser, "b_ok");
    });
    click(predictions(), "b_mlszh_yhfa");
    EXPECT_EQ(row(accuracy).last(), "68%");
    const QStringList predicted = row(next_draw);

    user.in_dialog("f_tjfz", [](QDialog& editor) { click(editor, "b_ok"); });
    click(predictions(), "b_mlszh_tjz");
    click(window(), "n_zh");
    EXPECT_TRUE(column_of(window(), "lb_selfzb").value(0).contains("号码<" + predicted[4] + ">"));
    user.take_messages();

    // The number order reloads the schemes, and the new one has not been saved yet.
    through("n_perm_style", "f_perm_style", [](QDialog& order) { click(order, "b_ok"); });
    relaunch();
    click_hidden(window(), "n_predict");
    click_row(predictions(), "lb_mlszh", 1);
    EXPECT_EQ(column_of(predictions(), "lb_mlszh").last(), "我的方案");
    EXPECT_EQ(row(next_draw), predicted);
    EXPECT_EQ(row(accuracy).last(), "68%");
}

TEST_F(Predictions, AnArchiveReplacesTheSchemesAndSelectorsInMemory) {
    install(SampleGame::happy_ten, 150);
    launch();
    click_hidden(window(), "n_predict");
    const QStringList schemes = column_of(predictions(), "lb_mlszh");
    const QStringList predicted = row(100);
    user.will_choose_file(path("kept.sst"));
    click(window(), "n_saveset");

    program->workspace().magic.set_selector_formulas({"0", "0", "0", "0"});
    click(predictions(), "n_clone");
    ASSERT_NE(row(100), predicted);
    user.will_choose_file(path("kept.sst"));
    click(window(), "n_loadset");
    EXPECT_EQ(column_of(predictions(), "lb_mlszh"), schemes);
    EXPECT_EQ(row(100), predicted);
    relaunch();
    EXPECT_EQ(column_of(predictions(), "lb_mlszh"), schemes);
}

TEST_F(Predictions, ClonedSchemesLoadAgainAndNoCloneGoesBeyondWhatTheirFileCanHold) {
    const QString file = path("save/predict_xml_file_80.xml");
    const auto nodes = [&] { return xml_size(load_xml(file)).nodes; };
    const auto listed = [&] { return column_of(predictions(), "lb_mlszh").size(); };
    const auto clone = [&] { click(predictions(), "n_clone"); };
    // What the box says after the question.
    const auto clone_to_all_types = [&] {
        user.will_answer(Answer::yes);
        click(predictions(), "n_clone_all");
        return user.take_messages().mid(1);
    };
    install(SampleGame::happy_ten, 30);
    launch();
    click_hidden(window(), "n_predict");
    user.will_answer(Answer::yes);
    click(predictions(), "n_clear");
    user.take_messages();
    user.in_dialog("f_mlszh_set", [](QDialog& editor) {
        type_into(editor, "e_fa_name", "百项");
        for (int item = 0; item < 100; ++item) click(editor, "b_add");
        click(editor, "b_ok");
    });
    click(predictions(), "b_fa_add");
    for (int copy = 0; copy < 117; ++copy) clone();
    EXPECT_THAT(clone_to_all_types(), testing::IsEmpty());
    // 21 types of 118 schemes with 101 nodes each, and the 45 that hold them.
    ASSERT_EQ(nodes(), 250'323);
    relaunch();
    click_hidden(window(), "n_predict");
    EXPECT_THAT(user.take_messages(), testing::IsEmpty());
    EXPECT_EQ(listed(), 118);

    // As many as every type can hold, spread by the same steps; one more can no longer be spread.
    const int spread = (max_xml_nodes - 45) / (21 * 101);
    plans::Magic& magic = program->workspace().magic;
    magic.set_schemes(std::vector(spread, magic.mls_schemes.front()));
    magic.clone_predict_xml();
    relaunch();
    click_hidden(window(), "n_predict");
    EXPECT_THAT(user.take_messages(), testing::IsEmpty());
    EXPECT_EQ(listed(), spread);
    const qint64 largest = nodes();
    EXPECT_EQ(largest, 21 * spread * 101 + 45);
    const QByteArray kept = read_bytes(file);
    const QString refused =
        QString("此项操作未执行：文件 save/predict_xml_file_80.xml 将超过%1个节点，程序将无法再读入。")
            .arg(max_xml_nodes);
    clone();
    EXPECT_THAT(clone_to_all_types(), ElementsAre(refused));
    EXPECT_EQ(read_bytes(file), kept);

    // The current type takes clones until the file is full.
    const int most = spread + int(max_xml_nodes - largest) / 101;
    while (listed() < most) clone();
    clone();
    EXPECT_THAT(user.take_messages(), ElementsAre(refused));
    EXPECT_EQ(listed(), most);
    relaunch();
    click_hidden(window(), "n_predict");
    EXPECT_THAT(user.take_messages(), testing::IsEmpty());
    EXPECT_EQ(listed(), most);
}

TEST_F(Predictions, ARecommendationFillsTheBetList) {
    install(SampleGame::happy_ten, 150);
    launch();
    QStringList bets;
    through("n_zntj", "f_zntj", [&](QDialog& recommendation) {
        bets = column_of(recommendation, "m_dztj");
        click(recommendation, "b_dzzh");
    });
    EXPECT_THAT(user.take_messages(), ElementsAre("推荐结果已导出到vude的投注结果列表中。"));
    EXPECT_EQ(bet_lines(core().bet_list, true, 1), bets);
    click(window(), "n_zh");
    EXPECT_EQ(text_of(window(), "l_zhgl_tzresult"), "投注结果：共100注");
    EXPECT_TRUE(find<QWidget>(window(), "b_contfilter").isEnabled());
}

}  // namespace
}  // namespace lumora::app
