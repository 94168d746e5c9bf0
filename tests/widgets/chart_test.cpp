#include <QPainter>

#include "support/window_test.h"
#include "widgets/chart_dialogs.h"
#include "widgets/chart_view.h"
#include "widgets/colours.h"
#include "widgets/coordinate.h"
#include "widgets/line_chart.h"

namespace lumora {
namespace {

using ChartTest = WindowTest;

QImage white_image(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

int count_pixels(const QImage& image, const QColor& colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) == colour.rgb();
    }
    return count;
}

TEST_F(ChartTest, OnlyThePageIsAskedForAndTheScrollBarMovesIt) {
    ChartView view("chart", ChartKind::line, "和值常规图的走势图");
    QScrollBar bar;
    std::set<int> asked;
    Numbers values(50000);
    for (int i = 0; i < 50000; ++i) values[i] = 50 + i * 37 % 61;
    view.set_points_per_page(70);
    view.attach(&bar);
    view.set_values(values, [&](int index) { return QString::number(2000000 + *asked.insert(index).first); });
    view.show_last_page();
    view.set_3d(true);
    view.resize(980, 300);
    screenshot(view, "line");
    EXPECT_EQ(bar.value(), 49931);
    EXPECT_EQ(*asked.begin(), 49931);
    EXPECT_EQ(*asked.rbegin(), 49999);

    bar.setValue(100);
    EXPECT_EQ(view.chart().first, 100);
    view.set_values(Numbers{1, 2});
    view.show_last_page();
    EXPECT_EQ(view.chart().first, 0);
    EXPECT_EQ(bar.maximum(), 0);
}

TEST_F(ChartTest, BarsAndSlicesAreInProportion) {
    ChartView bars("bars", ChartKind::bars, "出现次数条形图");
    bars.set_series({{{10, 0, 5}, colours::red, "出现次数"}, {{0, 10, 0}, colours::dark_green, "遗漏次数"}});
    const QImage picture = bars.grab().toImage();
    EXPECT_NEAR(double(count_pixels(picture, colours::red)) / count_pixels(picture, colours::dark_green), 1.5, 0.06);
    bars.set_3d(true);
    screenshot(bars, "bars");

    ChartView pie("pie", ChartKind::pie, "出现次数饼形图");
    pie.set_values(Numbers{1, 0, 2}, [](int index) { return QString("余%1").arg(index); });
    const QImage disc = pie.grab().toImage();
    const int third = count_pixels(disc, disc.pixelColor(disc.rect().center() + QPoint(25, -25)));
    const int two_thirds = count_pixels(disc, disc.pixelColor(disc.rect().center() + QPoint(-25, 45)));
    EXPECT_NEAR(double(two_thirds) / third, 2, 0.1);
    EXPECT_EQ(pie.chart().data.mark(0, 2, ChartMarks::label_and_percent), "余2: 66.67%");
    pie.set_values(Numbers{3, 8, 1, 12, 7, 0, 5, 9, 2, 4, 6});
    pie.set_3d(true);
    screenshot(pie, "pie");
}

TEST_F(ChartTest, AnyValuesFitThePlot) {
    for (const ChartKind kind : {ChartKind::line, ChartKind::bars, ChartKind::pie}) {
        for (const Numbers& values : {Numbers{}, {0}, {7, 7}, {-5, -9}, {INT_MIN, INT_MAX}}) {
            ChartView view("chart", kind);
            view.set_values(values);
            view.overlay = [&](QPainter&, const ChartFrame& frame) {
                for (int i = 0; i < std::ssize(values); ++i) {
                    EXPECT_TRUE(frame.plot.adjusted(0, -1, 0, 1).contains(frame.x(i), frame.y(values[i]))) << values[i];
                }
            };
            view.grab();
        }
    }
}

TEST_F(ChartTest, EverySettingChangesThePicture) {
    using S = ChartSettings;
    ChartView view("chart", ChartKind::line);
    view.set_values(Numbers{3, 9, 4});
    view.set_look({});
    const QImage usual = view.grab().toImage();
    for (const auto setting :
         {&S::bln_show3d, &S::bln_shownet, &S::bln_showmark, &S::bln_showpoint, &S::bln_showpointborder,
          &S::b_point_width, &S::b_point_height, &S::b_pointborder_width, &S::b_line_width, &S::b_point_style,
          &S::c_point, &S::c_pointborder, &S::c_line, &S::b_mark_font_size, &S::c_mark_font}) {
        S look;
        look.*setting ^= 7;
        view.set_look(look);
        EXPECT_NE(view.grab().toImage(), usual);
    }
}

TEST_F(ChartTest, TheSettingsDialogReachesTheChartsOnlyWhenConfirmed) {
    start(SampleGame::happy_ten, 1);
    core().datainfo.chart_set_info.c_point = 0x123456;
    ChartView view("chart", ChartKind::line);
    view.follow_chart_settings(core());
    Tf_chart_set dialog(core(), nullptr);
    dialog.show();
    click(dialog, "cb_shownet");
    click(dialog, "b_cancel");
    dialog.show();
    click(dialog, "cb_show3d");
    type_into(dialog, "e_line_width", "3");
    choose(dialog, "combo_point_style", "菱形");
    choose(dialog, "ColorBox_line", "蓝色");
    screenshot(dialog, "chart_set");
    click(dialog, "b_ok");
    const ChartSettings& look = view.chart().look;
    EXPECT_THAT(
        (Numbers{look.bln_shownet, look.bln_show3d, look.b_line_width, look.b_point_style, look.c_line, look.c_point}),
        testing::ElementsAre(1, 0, 3, 7, 0xff0000, 0x123456));
}

TEST_F(ChartTest, FieldRowsAreEditedWithTheFirstAtTheBottom) {
    Tf_tyzsd_modify dialog(nullptr);
    dialog.show();
    screenshot(dialog, "tyzsd_modify");
    type_into(dialog, "e_tyd_1", "01 02");
    EXPECT_GT(dialog.e_tyd[0]->y(), dialog.e_tyd[9]->y());
    click(dialog, "b_tyd_modify");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.e_tyd[0]->text(), "01 02");
}

TEST(Coordinate, PlacesPointsAndMarksThePredictionRow) {
    tcoordinate axes{.origin_x = 30,
                     .origin_y = 120,
                     .plot_width = 350,
                     .plot_height = 100,
                     .x_from = 1,
                     .x_to = 36,
                     .y_from = 10,
                     .y_to = 20,
                     .x_step_major = 3};
    QImage image = white_image(400, 150);
    QPainter painter(&image);
    coordinate_draw_axes(axes, painter);
    EXPECT_EQ(axes.x_minor_ticks, 35);
    EXPECT_EQ(axes.x_major_ticks, 11);
    EXPECT_EQ(coordinate_plot_point(axes, painter, 11, 15, 4), QPoint(130, 70));
    EXPECT_EQ(image.pixelColor(130, 70), colours::blue);
    EXPECT_EQ(count_pixels(image, colours::red), 0);
    coordinate_plot_point(axes, painter, 12, 15, 4, true);
    EXPECT_GT(count_pixels(image.copy(135, 20, 11, 101), colours::red), 30);
}

t_s_zsd line_chart_of(const Numbers& values) {
    t_s_zsd chart;
    for (const int value : values) chart.points.push_back({2009001 + chart.last_index(), value});
    return chart;
}

TEST(LineChart, CountsRunsAndOmissions) {
    const t_s_zsd runs = line_chart_of({3, 3, 3, 5, 5, 2});
    EXPECT_EQ(runs.equalruns(1, 6), (t_s_zsd::Runs{0, 2, 0}));
    EXPECT_EQ(runs.riseruns(1, 4), (t_s_zsd::Runs{1, 1, 0}));
    EXPECT_EQ(runs.nonriseruns(1, 6), (t_s_zsd::Runs{2, 2, 2}));
    EXPECT_EQ(runs.minmax(3, 6), (t_s_zsd::Extremes{5, 2}));
    EXPECT_EQ(runs.minmax(2, 1), (t_s_zsd::Extremes{-9999999, 9999999}));

    const t_s_zsd gaps = line_chart_of({7, 1, 2, 7, 3, 7});
    EXPECT_EQ(zsd_omission_at(gaps, 6), 1);
    EXPECT_EQ(zsd_omission_at(gaps, 3), 2);
    EXPECT_EQ(zsd_omission_amplitude(gaps, 6), 3);
    EXPECT_EQ(zsd_amplitude_at(gaps, 1), 7);
    EXPECT_EQ(zsd_amplitude_at(gaps, 2), 6);
}

TEST(LineChart, PaintsItsPageWithThePredictionBand) {
    t_s_zsd chart = line_chart_of({5, 35, 20, 10});
    chart.points.back().draw = PREDICTION_DRAW_ID;
    chart.axis_max = 35;
    chart.points_per_page = 3;
    chart.point_style = t_s_zsd::PointStyle::filled_square;
    chart.plot_left = chart.plot_top = 40;
    chart.plot_right = chart.plot_bottom = 180;
    chart.chart_right = chart.chart_bottom = 220;
    chart.computescale();
    EXPECT_EQ(chart.y_major_step, 5);
    EXPECT_EQ(chart.y_minor_count, 36);
    for (chart.first_index = 1; chart.first_index <= 2; ++chart.first_index) {
        QImage image = white_image(220, 220);
        chart.paint(image);
        EXPECT_EQ(image.pixelColor(110, chart.first_index == 1 ? 40 : 100), colours::blue);
        EXPECT_EQ(count_pixels(image, colours::red) > 0, chart.first_index == 2);
    }
}

TEST(LineChart, ASmoothLineSharesItsColourBetweenTwoPixelsOfEachColumn) {
    QImage image = white_image(14, 6);
    aaline(colours::black, image, {0.5, 0.5}, {10.5, 3.5});
    for (int x = 0; x < image.width(); ++x) {
        int ink = 0;
        for (int y = 0; y < image.height(); ++y) ink += 255 - qRed(image.pixel(x, y));
        EXPECT_NEAR(ink, x >= 1 && x <= 10 ? 255 : 0, 1) << x;
    }
    EXPECT_EQ(blendcolor(QColor(1, 3, 255), colours::black, 0.5), QColor(0, 2, 128));
}

}  // namespace
}  // namespace lumora
