#include "indicators/ui/dissection/dissection_window.h"

#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <limits>

#include "formula/formula.h"
#include "indicators/ui/dissection/dissect.h"
#include "indicators/ui/dissection/frozen_grid.h"
#include "platform/files.h"
#include "support/window_test.h"
#include "widgets/chart_view.h"

namespace lumora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class DissectionWindow : public WindowTest {
protected:
    void open(Dissection dissection) {
        window.reset();
        indicators = std::make_unique<Indicators>(core());
        indicators->indicator_collection.user_groups = {{"我的"}};
        window = std::make_unique<Tf_zbpxz>(*indicators);
        window->resize(1000, 620);
        window->reset_dissection_view(std::move(dissection));
        window->show();
    }

    void open(const QString& formula) { open(Dissection::of_formula(core(), "和值", formula, "公式有误")); }

    /// On rows numbered 1, 2, ...
    void open_on(const Numbers& values) {
        window.reset();
        start(SampleGame::double_colour, 0);
        std::vector<draw_record> rows;
        for (int id = 1; id <= std::ssize(values); ++id) rows.push_back(draw_record::of(id, Numbers{-1}));
        open(Dissection::of_rows(core().game, "次数", rows, values));
    }

    void start_with_three_draws() {
        start(SampleGame::double_colour, {{1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 5, 15, 9}, {1, 2, 3, 4, 5, 10, 8}});
    }

    /// Also paints every page, and returns the messages that came up.
    QStringList visit_all_pages(const QString& shot) {
        auto& pages = find<QTabWidget>(*window, "pc_zbpxz");
        for (int page = 0; page < pages.count(); ++page) {
            pages.setCurrentIndex(page);
            QCoreApplication::processEvents();
            screenshot(*window, shot + "_" + QString::number(page + 10));
        }
        return user.take_messages();
    }

    const Chart& chart(const QString& name) const { return find<ChartView>(*window, name).chart(); }
    std::vector<double> points(const QString& name) const { return chart(name).data.series().at(0).values; }

    /// The texts of a grid's row, each followed by "|".
    QString grid_row(const QString& name, int row) const {
        const FrozenGrid::Contents& contents = find<FrozenGrid>(*window, name).contents();
        QString text;
        for (int column = 0; column < contents.columns; ++column) text += contents.cell(row, column).text + '|';
        return text;
    }

    void click_cell(const QString& name, int row, int column, Qt::MouseButton button = Qt::LeftButton) {
        auto& grid = find<FrozenGrid>(*window, name);
        QTest::mouseClick(grid.viewport(), button, {}, grid.cell_rect(row, column).center());
    }

    std::unique_ptr<Indicators> indicators;
    std::unique_ptr<Tf_zbpxz> window;
};

TEST_F(DissectionWindow, ShowsEveryViewOfBothKindsOfGame) {
    start(SampleGame::happy_ten, 300);
    core().working_set.append(draw_record::of(PREDICTION_DRAW_ID, Numbers{1, 2, 3, 4, 5, 6, 7, 8}));
    open("z_hz");
    EXPECT_THAT(visit_all_pages("lotto"), IsEmpty());
    EXPECT_EQ(text_of(*window, "l_status"), "和值的余数走势图");
    EXPECT_EQ(find<QScrollBar>(*window, "sb_yszsd_h").value(), 301 - 36);
    EXPECT_EQ(find<QComboBox>(*window, "me_from").currentIndex(), 201);

    window.reset();
    start(SampleGame::three_digits, 300);
    open("z_hz");
    window->resize(1700, 900);
    EXPECT_THAT(visit_all_pages("digits"), IsEmpty());
}

TEST_F(DissectionWindow, CopesWithNoValuesAndWithAnyValue) {
    for (const Numbers& values : {Numbers{}, Numbers{-7}, Numbers{0, 199}}) {
        open_on(values);
        EXPECT_THAT(visit_all_pages("few"), IsEmpty());
    }
    using Limits = std::numeric_limits<std::int32_t>;
    for (const Numbers& values : {Numbers{0, 200}, Numbers{Limits::min(), Limits::max(), -3, Limits::min(), 40, 7}}) {
        open_on(values);
        EXPECT_THAT(visit_all_pages("wide"),
                    ElementsAre("该指标取值范围太宽,不宜用图表显示，请选择取值范围小于200的指标"));
    }
}

TEST_F(DissectionWindow, SignalViewFollowsItsChoices) {
    open_on({3, 5, 5, 2});
    EXPECT_EQ(grid_row("sg_ftc_signal", 0), "|1|2|3|");
    EXPECT_EQ(grid_row("sg_ftc_signal", 1), "|O|X|O|");
    EXPECT_EQ(grid_row("sg_ftc_signal", 2), "|||O|");

    click(*window, "rb_ftc_ysd");
    choose(*window, "cb_ftc_ysd", "4");
    click(*window, "rb_ftc_dxd");
    choose(*window, "cb_ftc_showstyle", "文字表示");
    EXPECT_EQ(chart("Chart_ftc").title, "次数除4余数图的走势图");
    EXPECT_THAT(points("Chart_ftc"), ElementsAre(3, 1, 1, 2));
    EXPECT_EQ(grid_row("sg_ftc_signal", 1), "|大|小|大|");
    type_into(*window, "cb_ftc_dxd", "3");
    EXPECT_EQ(grid_row("sg_ftc_signal", 3), "||小|");

    click(*window, "b_ftc_filter");
    click(*window, "b_zbcode");
    EXPECT_THAT(user.take_messages(), ElementsAre("该指标不能转至过滤", "该指标没有公式，不能生成指标代码"));

    window->reset_dissection_view(
        Dissection::of_rows(core().game, "另一", std::vector<draw_record>(100), Numbers(100)));
    EXPECT_EQ(chart("Chart_ftc").title, "另一常规图的走势图");
    click(*window, "bb_ftc_larger");
    EXPECT_EQ(chart("Chart_ftc").first, 36);
    EXPECT_EQ(chart("Chart_ftc").points_per_page, 65);
}

TEST_F(DissectionWindow, FilterAddsAConditionToTheListOfItsNumbers) {
    start_with_three_draws();
    open("z_hz");
    click(*window, "rb_ftc_wsd");
    user.in_dialog("f_filter_zbpxz", [](QDialog& dialog) {
        EXPECT_EQ(text_of(dialog, "me_qzfwfrom") + " " + text_of(dialog, "me_qzfwto"), "0 5");
        type_into(dialog, "me_qzfwto", "9");
        for (const char* name : {"cb_updown", "cb_jo", "rb_os", "cb_rc"}) click(dialog, name);
        screenshot(dialog, "filter");
        click(dialog, "b_zqgl");
    });
    click(*window, "b_ftc_filter");
    EXPECT_THAT(user.take_messages(), ElementsAre("和值尾数过滤设置成功。可在vude的自定义指标列表框中查看。"));
    EXPECT_THAT(indicators->custom_conditions.nodes(), ElementsAre(tselfzbnode{"和值尾数", "(z_hz)%10", true, {6, 8}}));
    EXPECT_THAT(indicators->custom_conditions.lines(), ElementsAre("和值尾数  容错  取值: 6 8 "));

    user.in_dialog("f_zbcode", [](QDialog& dialog) { click(dialog, "b_save"); });
    click(*window, "b_zbcode");
    EXPECT_THAT(indicators->user_group(0).items, ElementsAre(IndicatorEntry{"(z_hz)%10", "和值尾数"}));
    user.take_messages();

    open("f_num1");
    user.in_dialog("f_filter_zbpxz", [](QDialog& dialog) { click(dialog, "b_zqgl"); });
    click(*window, "b_ftc_filter");
    EXPECT_THAT(user.take_messages(), ElementsAre("和值过滤设置成功。可在vude的蓝号过滤自定义指标的列表框中查看。"));
    EXPECT_THAT(indicators->blue_custom_conditions.lines(), ElementsAre("f_num1  取值: 7 8 9 "));
}

TEST_F(DissectionWindow, CountsFollowTheChosenDrawsAndTheSharedRange) {
    open_on({0, 0, 1, 2, 2, 3, 3});
    open_page(*window, "ts_tjt");
    EXPECT_THAT(points("chart_appcs_bar"), ElementsAre(2, 1, 2, 2));
    find<QScrollBar>(*window, "sb_tjt").setValue(3);
    EXPECT_EQ(text_of(*window, "combo_tjt_nearqs"), "3");
    click(*window, "rb_appcs_jx");
    EXPECT_THAT(points("chart_appcs_pie"), ElementsAre(2, 1, 0, 0));
    EXPECT_EQ(chart("chart_appcs_pie").data.label(0), "3");
    click(*window, "rb_tjt_self");
    choose(*window, "me_from", "4");
    choose(*window, "me_to", "2");
    EXPECT_EQ(text_of(*window, "l_tjt"), "共-1期");
    EXPECT_THAT(points("chart_appcs_bar"), ElementsAre(0, 0, 0, 0));

    open_page(*window, "ts_fxtj");
    click(*window, "rb_fq");
    EXPECT_THAT(points("chart_fxtj_bar"), ElementsAre(3, 4));
    user.in_dialog("f_fqfw", [](QDialog& dialog) {
        type_into(dialog, "me_zbqzto", "5");
        click(dialog, "b_apply");
        click(dialog, "b_close");
    });
    click(*window, "b_fxtj_fqfw");
    EXPECT_THAT(points("chart_fxtj_bar"), ElementsAre(5, 2));
    open_page(*window, "ts_ylfbd");
    EXPECT_EQ(grid_row("sg_ylfbd", 0), "期号|开奖号|指标值|0|1|2|3|4|5|");
}

TEST_F(DissectionWindow, FeatureGridMarksClassesAndPicks) {
    open_on({1, 6});
    indicators->component_table = make_component_table({"奇偶", "三区"});
    open_page(*window, "ts_txd");
    EXPECT_EQ(grid_row("sg_txd", 1), "||奇|偶|一|二|三|");
    EXPECT_EQ(grid_row("sg_txd", 3), "2|6||偶|||三|");
    for (const int column : {2, 4, 5, 4}) click_cell("sg_txd", 4, column);
    EXPECT_EQ(grid_row("sg_txd", 4), "选号区||奇|||二||");
    click_cell("sg_txd", 4, 3, Qt::RightButton);
    EXPECT_EQ(grid_row("sg_txd", 4), "选号区|||||||");
    click(*window, "pm_item_square");
    EXPECT_EQ(grid_row("sg_txd", 3), "2|6||||||");
}

TEST_F(DissectionWindow, OmissionGridSumsUpAndKeepsOnePick) {
    open_on({5, 7, 6, 7});
    open_page(*window, "ts_ylfbd");
    choose(*window, "cb_sortaccofq", "按奇偶");
    choose(*window, "cb_specshow", "显示奇数号");
    click(*window, "cb_showzx");
    for (const int column : {4, 5}) click_cell("sg_ylfbd", 5, column);
    QStringList rows;
    for (int row = 3; row <= 10; ++row) rows << grid_row("sg_ylfbd", row);
    EXPECT_THAT(rows, ElementsAre("3||6||2|1|", "4||7||3|7|", "选号区||||5||", "出现次数|||1|1|2|", "最大遗漏|||2|0|1|",
                                  "平均遗漏|||2|0|1|", "上次遗漏|||2|0|1|", "本次遗漏|||1|3|0|"));
    screenshot(*window, "omission_line");
    for (const int column : {4, 5}) click_cell("sg_ylfbd", 5, column);
    EXPECT_EQ(grid_row("sg_ylfbd", 5), "选号区|||||7|");
}

TEST_F(DissectionWindow, ScrollsByItselfUntilThePageIsLeft) {
    open_on(Numbers(50));
    open_page(*window, "ts_jzzs");
    for (const char* name : {"mi_zsd_left", "mi_zsd_veryquick", "mi_zsd_start"}) click(*window, name);
    auto& timer = find<QTimer>(*window, "t_jzzs_scroll");
    EXPECT_EQ(timer.interval(), 300);
    EXPECT_FALSE(find<QTimer>(*window, "t_sjfbd_scroll").isActive());
    timer.setInterval(1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return find<QScrollBar>(*window, "sb_zhzs_h").value() == 1; }));
    open_page(*window, "ts_tjt");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !timer.isActive(); }));
    EXPECT_TRUE(find<QAction>(*window, "mi_zsd_stop").isChecked());
    open_page(*window, "ts_jzzs");
    EXPECT_EQ(find<QScrollBar>(*window, "sb_zhzs_h").value(), 14);
}

TEST_F(DissectionWindow, TrendPagesWriteTheirFilesAndRefuseWideRanges) {
    open_on({4, -2});
    open_page(*window, "ts_jzzs");
    user.will_choose_file(path("values"));
    click(*window, "b_dczbz");
    EXPECT_EQ(read_bytes(path("values.txt")), "1    4\r\n2    -2\r\n");

    open_page(*window, "ts_mlsjtyzsd");
    choose(*window, "cb_tyd_zhs", "2");
    choose(*window, "cb_mlsjtyzsd", "田野走势图二");
    user.in_dialog("f_tyzsd_modify", [](QDialog& dialog) {
        type_into(dialog, "e_tyd_2", "04 14");
        type_into(dialog, "e_tyd_3", "09");
        click(dialog, "b_tyd_modify");
    });
    click(*window, "b_tyd_modify");
    EXPECT_EQ(read_text(path("database/tyzsd2.txt")), "01\n02\n01\n04 14\n" + QString("01\n02\n").repeated(8));

    open_page(*window, "ts_mlsjfbd");
    for (const char* highest : {"99", "100"}) {
        type_into(*window, "e_fbd_max", highest);
        click(*window, "b_fbd_gx");
    }
    EXPECT_THAT(user.take_messages(), ElementsAre("数据分布图中，最大值与最小值之差不能大于100。"));
    EXPECT_EQ(text_of(*window, "e_fbd_max"), "35");
}

TEST_F(DissectionWindow, FieldChartLinesBeyondTheirRowsAreSetAsideNotDropped) {
    QStringList lines = QString("01\n02\n").repeated(10).split('\n', Qt::SkipEmptyParts);
    lines << "03"
          << "04 05";
    write_lines(path("database/tyzsd2.txt"), lines);
    open_on({4, -2});
    open_page(*window, "ts_mlsjtyzsd");
    choose(*window, "cb_tyd_zhs", "2");

    EXPECT_EQ(read_lines(path("database/tyzsd2.txt.bad")), lines);
    EXPECT_EQ(read_lines(path("database/tyzsd2.txt")), lines.mid(0, 20));
    ASSERT_THAT(problems, SizeIs(1));
    EXPECT_THAT(problems[0].toStdString(), HasSubstr("database/tyzsd2.txt"));
    choose(*window, "cb_tyd_zhs", "3");
    choose(*window, "cb_tyd_zhs", "2");
    EXPECT_THAT(problems, SizeIs(1));
}

TEST_F(DissectionWindow, StandAloneKeepsItsSettingsAndLeavesTheDrawsAlone) {
    start_with_three_draws();
    indicators = std::make_unique<Indicators>(core());
    core().working_set.setrecno(2);
    EXPECT_EQ(error_of([&] { dissect_formula(*indicators, nullptr, {"z_nothing"}); }),
              "公式有误：没有名为“z_nothing”的变量或常量（第1个字符）");

    user.in_dialog("f_zbpxz", [](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "和值（过滤助手）");
        open_page(dialog, "ts_dgqzylzs");
        EXPECT_EQ(text_of(dialog, "cb_dgqzylzs"), "21");
        dialog.close();
    });
    dissect_formula(*indicators, std::make_unique<QWidget>().get(), {"z_hz", "和值", "和值（过滤助手）"});

    user.in_dialog("f_zbpxz", [](QDialog& dialog) {
        EXPECT_EQ(text_of(dialog, "l_status"), "错误次数的单个取值遗漏走势");
        EXPECT_EQ(find<QComboBox>(dialog, "cb_dgqzylzs").count(), 4);
        dialog.close();
    });
    dissect_rows(*indicators, nullptr, "错误次数", {draw_record::of(9)}, {2}, {{0, 3}});
    EXPECT_THAT(Formula::require("test").series(core()), ElementsAre(21, 30, 25));
    EXPECT_EQ(core().working_set.recno(), 2);
}

}  // namespace
}  // namespace lumora
