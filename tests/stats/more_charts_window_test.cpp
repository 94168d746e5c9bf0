#include "stats/ui/more_charts/more_charts_window.h"

#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "combine/combining.h"
#include "indicators/ui/dissection/dissection_window.h"
#include "platform/files.h"
#include "stats/ui/more_charts/ball_chart_view.h"
#include "support/window_test.h"
#include "widgets/check_list.h"
#include "widgets/table.h"

namespace lumora::stats {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MoreChartsWindow : public WithCombine<WindowTest> {
protected:
    template <typename Draws = std::vector<Numbers>>
    void open(SampleGame game, const Draws& draws, const QString& page = "ts_zhxt") {
        window.reset();
        begin(game, draws);
        window = std::make_unique<Tf_moredb>(combine(), nullptr);
        dock(*window);
        open_page(*window, page);
    }

    BallChartView& chart(const QString& stem = "whfb") { return find<BallChartView>(*window, "i_" + stem); }

    static void press(BallChartView& view, int column, int item, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(view.viewport(), button, {}, view.item_rect(column, item).center());
    }

    /// The row's label, then "column:text" for each of its balls.
    static QString shown_row(const BallChartView& view, int item) {
        const t_s_grid& grid = view.grid();
        const int row = grid.frozen_rows + item - view.first_item();
        QString text = grid.getcelltext(0, row);
        for (int column = 0; column < grid.layout_cols; ++column) {
            const t_s_cell& cell = grid.cell(column, row);
            if (cell.mark_kind == MarkKind::ball) text += QString(" %1:%2").arg(column).arg(cell.text);
        }
        return text;
    }

    void turn_wheel_up(const QString& name, int notches) {
        while (notches-- > 0) {
            QWheelEvent event({50, 50}, {}, {}, {0, 120}, {}, {}, Qt::NoScrollPhase, false);
            QApplication::sendEvent(find<QAbstractScrollArea>(*window, name).viewport(), &event);
        }
    }

    const std::vector<Numbers> digits{{1, 2, 3}, {5, 1, 1}, {1, 7, 9}, {4, 4, 1}};
    std::unique_ptr<Tf_moredb> window;
};

TEST_F(MoreChartsWindow, CompositeShapesFollowTheOptions) {
    open(SampleGame::double_colour, {{1, 5, 7, 20, 21, 30, 16}});
    const TableView& table = find<TableView>(*window, "sg_zhxt");
    EXPECT_THAT(table.contents().headings().mid(7, 4), ElementsAre("红号6尾", "蓝号尾", "间隔数的尾", "红号间1尾"));
    EXPECT_EQ(row_of(*window, "sg_zhxt", 0).join('|'),
              "2024001|01 05 07 20 21 30 -16 |0|1|1|0|0|0|1|3  1  2  0  8  3  |0|0|0|0|1|0");
    click(*window, "cb_zhxt_hide");
    click(*window, "cb_zhxt_whfx");
    EXPECT_TRUE(table.isColumnHidden(8));
    EXPECT_FALSE(table.isColumnHidden(9));

    click(*window, "rb_zhxt_cnys");
    type_into(*window, "cb_zhxt_cnys", "16");
    type_into(*window, "cb_zhxt_cnys", "0");
    EXPECT_EQ(row_of(*window, "sg_zhxt", 0).mid(2).join('|'), "1|5|7|4|5|14|03 01 12 00 08 03 |3|1|12|0|8|3");
    EXPECT_EQ(table.contents().cell(0, 2).background, QColor(255, 255, 0));
    EXPECT_THAT(user.take_messages(), IsEmpty());
}

TEST_F(MoreChartsWindow, RelationListsMatchesWithTheirFollowers) {
    open(SampleGame::three_digits, digits, "ts_glfx");
    EXPECT_EQ(text_of(*window, "l_glfx"), "本期系列共有4条;下期系列共有3条");
    choose(*window, "cb_glfx_1", "08");
    EXPECT_EQ(text_of(*window, "l_glfx"), "本期系列共有0条;下期系列共有0条");
    choose(*window, "cb_glfx_1", "01");
    EXPECT_THAT(column_of(*window, "sg_glfx", 4), ElementsAre("2024002", "2024004"));
    click(*window, "cb_glfx_bdw");
    choose(*window, "cb_glfx_qhw", "4");
    EXPECT_EQ(row_of(*window, "sg_glfx", 0).join('|'), "2024004|04|04|01||||");
    choose(*window, "cb_glfx_qhw", "all");

    click(*window, "cb_glfx_zb2");
    click(*window, "b_glfx_zb2_qz");
    click(*window, "b_glfx_ok");
    EXPECT_THAT(user.take_messages(), ElementsAre("请先选择指标", "指标二输入有误或为空：公式是空的"));
    type_into(*window, "e_glfx_zb2_choice", " z_hz ");
    click(*window, "b_glfx_ok");
    EXPECT_THAT(column_of(*window, "sg_glfx", 4), ElementsAre("6", "7", "17", "9"));

    user.in_dialog("f_getchoiceextend_plus", [](QDialog& dialog) {
        find<CheckList>(dialog, "clb_values").set_checked_values(Numbers{6, 17});
        click(dialog, "b_ok");
    });
    click(*window, "b_glfx_zb2_qz");
    EXPECT_EQ(text_of(*window, "e_glfx_zb2_qz"), "6  17  ");
    click(*window, "b_glfx_ok");
    EXPECT_EQ(row_of(*window, "sg_glfx", 1).join('|'), "2024003|01|07|09|17|2024004|04|04|01|9");

    user.will_choose_file(path("next"));
    click(*window, "b_glfx_next_dc");
    EXPECT_THAT(read_lines(path("next.txt")), ElementsAre("2024002 05 01 01 ", "2024004 04 04 01 "));
}

TEST_F(MoreChartsWindow, RelationOpensTheDissectionAndTheAssociations) {
    open(SampleGame::three_digits, digits, "ts_glfx");
    choose(*window, "cb_glfx_1", "01");
    user.in_dialog("f_gltj", [](QDialog& dialog) {
        const QString report = text_of(dialog, "m_result");
        EXPECT_TRUE(report.startsWith("号码组1，all，all，定位，期号尾：all\n"));
        EXPECT_TRUE(report.contains("\n0（0），1（3），2（0），3（0），4（2），5（1），"));
        screenshot(dialog, "associations");
        type_into(dialog, "cb_qsto", "20240");
        EXPECT_EQ(text_of(dialog, "m_result"), report);
        type_into(dialog, "cb_qsto", "2024003");
        EXPECT_TRUE(text_of(dialog, "m_result").contains("1（2），2（0），3（0），4（0），"));
        click(dialog, "b_return");
    });
    click(*window, "b_glfx_tj");

    core().working_set.append(draw_record::of(PREDICTION_DRAW_ID, Numbers{1, 0, 8}));
    window->receive(WM_DRAWS_CHANGED);
    EXPECT_THAT(column_of(*window, "sg_glfx"), ElementsAre("2024001", "2024003", "预测区"));
    for (const auto& [column, expected] : {std::pair(3, Numbers{3, 9, 8}), {5, Numbers{5, 4}}}) {
        user.in_dialog("f_zbpxz", [values = expected](QDialog& dialog) {
            for (QWidget* child : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                EXPECT_EQ(dynamic_cast<Tf_zbpxz&>(*child).dissection().values, values);
            }
            dialog.reject();
        });
        double_click_row(*window, "sg_glfx", 0, column);
    }
    double_click_row(*window, "sg_glfx", 0, 4);
    EXPECT_EQ(core().working_set.recordcount(), 5);
}

TEST_F(MoreChartsWindow, PairsAreCountedOverTheChosenRange) {
    open(SampleGame::three_digits, {{1, 2, 3}, {1, 2, 2}, {2, 1, 9}, {4, 4, 1}}, "ts_xsxk");
    type_into(*window, "cb_xsxk_xs", "1");
    EXPECT_THAT(column_of(*window, "lb_xsxk_xs"), ElementsAre("1:2==>3次"));
    EXPECT_EQ(text_of(*window, "l_xsxk_xk"), "相克[44]");
    EXPECT_THAT(row_of(*window, "sg_xsxk", 1).first(5), ElementsAre("1", "0", "", "3", "1"));

    find<QScrollBar>(*window, "sb_xsxk").setValue(3);
    EXPECT_EQ(text_of(*window, "combo_xsxk_nearqs"), "3");
    EXPECT_THAT(column_of(*window, "lb_xsxk_xs"), ElementsAre("1:2==>2次"));
    choose(*window, "combo_xsxk_nearqs", "所有");
    EXPECT_THAT(column_of(*window, "lb_xsxk_xs"), ElementsAre("1:2==>3次"));

    click(*window, "rb_xsxk_self");
    EXPECT_EQ(text_of(*window, "l_xsxk"), "共4期");
    choose(*window, "cb_xsxk_to", "2024002");
    type_into(*window, "cb_xsxk_from", "2024");
    EXPECT_THAT(column_of(*window, "lb_xsxk_xs"), ElementsAre("1:2==>2次"));
    choose(*window, "cb_xsxk_from", "2024004");
    EXPECT_EQ(text_of(*window, "l_xsxk"), "共0期");
    EXPECT_EQ(text_of(*window, "l_xsxk_xk"), "相克[0]");

    user.in_dialog("f_selfcond", [](QDialog& dialog) { dialog.reject(); });
    click(*window, "b_moredb_xsxk");
}

TEST_F(MoreChartsWindow, TheSelectionRowHoldsOneBallPerBlock) {
    open(SampleGame::three_digits, digits, "ts_whfb");
    EXPECT_EQ(shown_row(chart(), 3), "2024003 2:1 19:7 32:9");
    press(chart(), 3, 5);
    press(chart(), 5, 5);
    press(chart(), 11, 5);  // between two blocks
    press(chart(), 12, 5);
    press(chart(), 23, 5, Qt::MiddleButton);
    open_page(*window, "ts_zhxt");
    open_page(*window, "ts_whfb");
    EXPECT_EQ(shown_row(chart(), 5), "选号区 5:4 12:0");
    EXPECT_EQ(chart().grid().cell(16, 5).link_target, (GridPlace{12, 6}));
    press(chart(), 12, 5);
    EXPECT_EQ(shown_row(chart(), 5), "选号区 5:4");
    press(chart(), 7, 2);
    EXPECT_EQ(chart().grid().highlight_row, 2);

    click(*window, "rb_txfb_jo");
    EXPECT_EQ(chart().grid().highlight_row, 0);
    press(chart(), 5, 5);
    EXPECT_EQ(shown_row(chart(), 5), "选号区 5:偶");
    click(*window, "n_clear");
    EXPECT_EQ(shown_row(chart(), 5), "选号区");
}

TEST_F(MoreChartsWindow, ChartsScrollByWheelAndByTimer) {
    open(SampleGame::happy_ten, 200);
    const QScrollBar& table_bar = *find<TableView>(*window, "sg_zhxt").verticalScrollBar();
    EXPECT_EQ(table_bar.value(), table_bar.maximum());
    turn_wheel_up("sg_zhxt", 2);
    EXPECT_LT(table_bar.value(), table_bar.maximum());
    open_page(*window, "ts_whfb");
    const int newest = 200 - (chart().grid().visible_rows() - 2);
    turn_wheel_up("i_whfb", 2);
    EXPECT_EQ(chart().first_item(), newest);
    turn_wheel_up("i_whfb", 1);
    EXPECT_EQ(chart().first_item(), newest - 1);
    EXPECT_EQ(chart().verticalScrollBar()->maximum(), 200);

    QTimer& timer = find<QTimer>(*window, "T_whfb");
    click(*window, "n_scroll_up");
    click(*window, "mi_zsd_start");
    click(*window, "mi_zsd_veryquick");
    EXPECT_EQ(find<QTimer>(*window, "t_tyzsd").interval(), 1000);
    EXPECT_TRUE(QTest::qWaitFor([&] { return chart().first_item() < newest - 1; }));
    open_page(*window, "ts_tyzsd");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !timer.isActive(); }));

    core().working_set.setrecordcount(3);
    window->receive(WM_DRAWS_CHANGED);
    open_page(*window, "ts_whfb");
    EXPECT_EQ(chart().first_item(), 1);
    EXPECT_EQ(shown_row(chart(), 4), "选号区");

    window->hide();
    window->show();
    EXPECT_EQ(column_of(*window, "sg_zhxt").size(), 3);
    EXPECT_FALSE(chart().isVisible());
}

TEST_F(MoreChartsWindow, FieldStylesAreEditedSavedAndLoaded) {
    open(SampleGame::three_digits, digits, "ts_tyzsd");
    choose(*window, "cb_tyzsd_style", "田野走势图3");
    user.in_dialog("f_jzset", [](QDialog& dialog) {
        screenshot(dialog, "matrix");
        type_into(dialog, "e_qm", "两行");
        choose(dialog, "cb_jz_c", "3");
        choose(dialog, "cb_jz_r", "2");
        choose(dialog, "cb_cell_1_0", "空");
        click(dialog, "b_ok");
    });
    click(*window, "b_tyzsd_modify");
    EXPECT_THAT(read_lines(path("save/mb_tyd2.jz")), ElementsAre("两行", "3", "2", "01 99 03 ", "07 08 09 "));
    EXPECT_THAT(read_lines(path("save/tyzsdstyle.txt")).mid(1, 3), ElementsAre("田野走势图2", "两行", "田野走势图4"));
    EXPECT_EQ(text_of(*window, "cb_tyzsd_style"), "两行");
    EXPECT_EQ(chart("tyzsd").grid().getcelltext(2, 1), "");
    press(chart("tyzsd"), 2, 5);
    EXPECT_EQ(shown_row(chart("tyzsd"), 1), "2024001 1:1 7:2 11:3");
    EXPECT_EQ(shown_row(chart("tyzsd"), 5), "选号区 2:");

    user.will_choose_file(path("mine"));
    click(*window, "b_tyzsd_save");
    EXPECT_EQ(read_lines(path("mine.jz"))[3], "1 99 3 ");
    choose(*window, "cb_tyzsd_style", "田野走势图1");
    user.will_choose_file(path("mine.jz"));
    click(*window, "b_tyzsd_load");
    EXPECT_EQ(text_of(*window, "e_tyzsd_qm"), "两行");

    // As restoring a workspace does.
    write_lines(path("save/tyzsdstyle.txt"), {"归档"});
    write_lines(path("save/mb_tyd0.jz"), {"归档", "1", "1", "5"});
    window->receive(WM_DRAWS_CHANGED);
    EXPECT_EQ(text_of(*window, "cb_tyzsd_style"), "归档");
    EXPECT_EQ(shown_row(chart("tyzsd"), 1), "2024001 1:1 3:2 5:3");
}

TEST_F(MoreChartsWindow, EveryChartIsDrawnOnAnyNumberOfDraws) {
    const std::pair<SampleGame, int> cases[] = {{SampleGame::happy_ten, 300},
                                                {SampleGame::five_digits, 300},
                                                {SampleGame::mark_six, 300},
                                                {SampleGame::super_lotto, 1},
                                                {SampleGame::three_digits, 0}};
    for (const auto& [game, draws] : cases) {
        open(game, draws);
        core().working_set.setrecordcount(draws);  // an empty store is given one draw
        window->receive(WM_DRAWS_CHANGED);
        EXPECT_FALSE(find<QTabWidget>(*window, "pc_moredb").isTabVisible(4));
        for (const QString page : {"ts_zhxt", "ts_glfx", "ts_xsxk", "ts_whfb", "ts_extend", "ts_tyzsd"}) {
            open_page(*window, page);
            screenshot(*window, QString("more_%1_%2").arg(int(game)).arg(page));
            const QList<QRadioButton*> choices = find<QWidget>(*window, page).findChildren<QRadioButton*>();
            for (QRadioButton* choice : choices) {
                choice->click();
                EXPECT_EQ(std::ranges::count_if(choices, &QRadioButton::isChecked), 1);
            }
            screenshot(*window, QString("more_%1_%2_last").arg(int(game)).arg(page));
        }
        EXPECT_THAT(user.take_messages(), IsEmpty());
    }
}

}  // namespace
}  // namespace lumora::stats
