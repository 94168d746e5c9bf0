#include "stats/ui/area/statistics_window.h"

#include <QHeaderView>

#include "stats/ui/frequency_window.h"
#include "support/window_test.h"
#include "widgets/chart_view.h"

namespace lumora::stats {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class StatisticsArea : public WindowTest {
protected:
    void open() {
        window = std::make_unique<Tf_tjq>(core(), nullptr);
        dock(*window);
    }

    void click_heading(int column, Qt::MouseButton button = Qt::LeftButton) {
        const QHeaderView* header = find<QTableView>(*window, "sg_yltj").horizontalHeader();
        QTest::mouseClick(header->viewport(), button, {}, {header->sectionViewportPosition(column) + 15, 5});
    }

    void search(const QString& text) {
        user.in_dialog("f_edit", [text](QDialog& dialog) {
            dialog.findChild<QLineEdit*>()->setText(text);
            click(dialog, "b_ok");
        });
        click(*window, "b_findzh");
    }

    QStringList groups() { return column_of(*window, "sg_yltj", 1); }

    std::unique_ptr<Tf_tjq> window;
};

TEST_F(StatisticsArea, OffersOnlyThePositionsThatExist) {
    const std::pair<SampleGame, const char*> cases[] = {{SampleGame::five_digits, "xxxxx---"},
                                                        {SampleGame::happy_ten, "xxxooooo"},
                                                        {SampleGame::double_colour, "xxxoooo-"}};
    for (const auto& [game, expected] : cases) {
        window.reset();
        start(game, 3);
        open();
        QString states;
        for (int position = 1; position <= 8; ++position) {
            const QCheckBox& box = find<QCheckBox>(*window, QString("cb_%1").arg(position));
            states += box.isChecked() ? 'x' : box.isEnabled() ? 'o' : '-';
        }
        EXPECT_EQ(states, expected);
    }
}

TEST_F(StatisticsArea, QueriesTheChosenRangeThenSortsAndSearches) {
    start(SampleGame::three_digits, {{4, 0, 0}, {4, 0, 0}, {7, 0, 0}, {7, 0, 0}, {7, 0, 0}, {2, 0, 0}});
    open();
    EXPECT_EQ(text_of(*window, "l_tjq"), "共6期");
    click(*window, "cb_2");
    click(*window, "cb_3");
    choose(*window, "combo_fxtj_nearqs", "5");
    type_into(*window, "combo_fxtj_nearqs", "所");
    click(*window, "b_kstj");
    EXPECT_EQ(column_of(*window, "sg_yltj", 2).join(""), "0010100300");

    click_heading(2);
    EXPECT_EQ(groups().join(' '), "00 01 03 05 06 08 09 02 04 07");
    click_heading(2, Qt::MiddleButton);
    EXPECT_EQ(groups().join(' '), "07 04 02 05 06 08 09 00 01 03");
    click_heading(2, Qt::RightButton);
    click_heading(2);
    EXPECT_EQ(groups().last(), "07");

    search(" 04 ");
    search("07");
    EXPECT_THAT(groups(), ElementsAre("04"));
    EXPECT_THAT(user.take_messages(), ElementsAre("查不到指定组号的统计结果！"));

    click(*window, "rb_fxtj_self");
    choose(*window, "cb_fxtj_to", "2024003");
    click(*window, "b_kstj");
    EXPECT_EQ(column_of(*window, "sg_yltj", 2).join(""), "0000200100");
    choose(*window, "cb_fxtj_from", "2024006");
    click(*window, "b_kstj");
    EXPECT_EQ(text_of(*window, "l_tjq"), "共0期");
    EXPECT_THAT(groups(), IsEmpty());
}

TEST_F(StatisticsArea, ReachesEveryOneOfHundredsOfMillionsOfRows) {
    start(SampleGame::mark_six, {{3, 9, 12, 30, 41, 45, 7}});
    open();
    for (const char* name : {"cb_4", "cb_5", "b_kstj"}) click(*window, name);
    auto& bar = find<QScrollBar>(*window, "sg_yltj_bar");
    bar.setValue(bar.maximum());
    EXPECT_EQ(column_of(*window, "sg_yltj").last(), "228826080");
    EXPECT_EQ(groups().last(), "49,48,47,46,45");
    screenshot(*window, "statistics_area");

    QTest::keyClick(&find<QWidget>(*window, "sg_yltj"), Qt::Key_Home);
    EXPECT_EQ(groups().first(), "01,02,03,04,05");

    find<QTableView>(*window, "sg_yltj").setColumnWidth(1, 200);
    user.will_answer(Answer::no);
    click_heading(2);
    user.will_answer(Answer::yes);
    click_heading(2);
    EXPECT_THAT(groups().first(2), ElementsAre("03,09,12,30,41", "01,02,03,04,05"));
    EXPECT_THAT(user.take_messages(), SizeIs(2));
    EXPECT_EQ(find<QTableView>(*window, "sg_yltj").columnWidth(1), 200);

    for (const char* name : {"cb_6", "b_kstj"}) click(*window, name);
    EXPECT_THAT(user.take_messages(), ElementsAre("选择要组号的位置个数不能大于五个，请重新选择！"));
    EXPECT_THAT(groups(), IsEmpty());
}

TEST_F(StatisticsArea, HiddenPagesChartTheNumbersAndEditTheColdHotRule) {
    start(SampleGame::three_digits, {{1, 1, 2}, {1, 3, 3}, {0, 1, 3}});
    open();
    QWidget& pages = find<QWidget>(*window, "p_number_counts");
    EXPECT_TRUE(pages.isHidden());
    pages.show();
    const ChartData& data = find<ChartView>(pages, "chart_hmtj").chart().data;
    EXPECT_THAT(data.series().at(0).values, ElementsAre(1, 4, 1, 3, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(data.series().at(1).values.at(2), 2);
    choose(pages, "combo_order", "按出现次数排列");
    EXPECT_EQ(data.label(9), "1");

    user.in_dialog("f_coldhotset", [](QDialog& dialog) {
        type_into(dialog, "e_cold", "0");
        type_into(dialog, "e_hot", "4");
        click(dialog, "b_ok");
    });
    click(pages, "b_main_rule");
    EXPECT_TRUE(text_of(pages, "l_main_split").endsWith("热号:1  "));
    EXPECT_EQ(load_lwrset(folder).lwr_main.hot_min, 4);
    screenshot(*window, "number_counts");
}

TEST_F(StatisticsArea, FrequencyCounterListsNumbersByCountAndKeepsItsResultOnBadInput) {
    start(SampleGame::happy_ten, 1);
    Tf_hmtj counter(core().game);
    counter.show();
    EXPECT_EQ(text_of(counter, "e_qzto"), "20");
    const auto count = [&](const char* to, const char* numbers) {
        type_into(counter, "e_qzto", to);
        type_into(counter, "m_numbers", numbers);
        click(counter, "b_count");
        return text_of(counter, "m_result");
    };

    EXPECT_EQ(count("10", "01 02 03\n02-03,07"),
              "======一共6次，平均0次=====\n共0次:04,05,06,08,09,10,\n共1次:01,07,\n共2次:02,03,");
    EXPECT_EQ(text_of(counter, "m_numbers"), "01 02 03\n02 03 07");
    screenshot(counter, "frequency_counter");
    const QString outside = "======一共3次，平均1次=====\n共0次:01,02,03,\n共1次:\n共2次:\n共3次:";
    EXPECT_EQ(count("3", "5 5 5"), outside);

    for (const auto& [to, numbers] :
         {std::pair("3", "1001"), {"3", "99999999999"}, {"0", "1"}, {"x", "1"}, {"1001", "1"}}) {
        EXPECT_EQ(count(to, numbers), outside);
        EXPECT_THAT(user.take_messages(), SizeIs(1));
    }
}

}  // namespace
}  // namespace lumora::stats
