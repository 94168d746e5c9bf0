#include <QPainter>
#include <QScrollBar>
#include <QTest>

#include "support/window_test.h"
#include "widgets/chart_grid_view.h"
#include "widgets/colours.h"

namespace lumora {
namespace {

class ChartGrid : public WindowTest {
protected:
    ChartGrid() { start(SampleGame::happy_ten, 1); }

    /// A first column of 60 pixels, the others 20, all rows 20.
    t_s_grid make_grid(int rows) {
        t_s_grid grid(BallSprites(core()), 30, rows);
        for (int column = 0; column < 30; ++column) grid.setcolwidth(column, column == 0 ? 60 : 20);
        grid.setbounds({0, 0, 300, 300});
        return grid;
    }

    static QImage painted(const std::function<void(QPainter&)>& paint, int density = 1) {
        QImage image(300 * density, 300 * density, QImage::Format_RGB32);
        image.setDevicePixelRatio(density);
        image.fill(Qt::yellow);
        QPainter painter(&image);
        paint(painter);
        return image;
    }
    static QImage painted(const t_s_grid& grid) {
        return painted([&](QPainter& painter) { grid.paint(painter); });
    }
    QImage sprite(int style, int density = 1) {
        return painted(
            [&](QPainter& painter) {
                BallSprites(core()).drawball(painter, {0, 0, 60, 40}, style, 0);
            },
            density);
    }
};

TEST_F(ChartGrid, ShowsTheRowsThatFitAndHitsWhatIsPainted) {
    EXPECT_EQ(make_grid(10).visible_rows(), 9);
    t_s_grid grid = make_grid(40);
    EXPECT_EQ(grid.visible_rows(), 14);
    grid.scroll_x = 200;
    grid.setcolcolor(0, colours::body);
    grid.setcolcolor(11, colours::magenta);
    EXPECT_EQ(grid.hittest({10, 30}), (GridPlace{0, 1}));
    EXPECT_EQ(grid.hittest({70, 30}), (GridPlace{11, 1}));
    EXPECT_EQ(grid.hittest({-1, 300}), GridPlace{});
    EXPECT_EQ(painted(grid).pixelColor(10, 30), colours::body);
    EXPECT_EQ(painted(grid).pixelColor(70, 30), colours::magenta);
}

TEST_F(ChartGrid, PaintsMergesLinksUnderMarksAndAPassingHighlight) {
    t_s_grid grid = make_grid(40);
    grid.cell(1, 0).background = colours::magenta;
    grid.mergeinrow(0, 1, 3);
    t_s_cell& from = grid.cell(5, 5);
    from.link_target = {5, 7};
    from.link_width = 3;
    from.link_colour = colours::red;
    grid.cell(5, 7).mark_kind = MarkKind::ellipse;
    grid.cell(5, 7).mark_brush = colours::blue;
    grid.first_data_row = 100;
    grid.highlight_row = 102;
    const QImage image = painted(grid);
    EXPECT_EQ(image.pixelColor(100, 10), colours::magenta) << "no border inside the span";
    EXPECT_EQ(image.pixelColor(150, 130), colours::red);
    EXPECT_EQ(image.pixelColor(150, 146), colours::blue);
    EXPECT_EQ(image.pixelColor(10, 70), QColor(0, 128, 192));
    grid.highlight_row = 200;
    EXPECT_EQ(painted(grid).pixelColor(10, 70), colours::white);
}

TEST_F(ChartGrid, TheSpareRowOutlivesClearing) {
    t_s_grid grid = make_grid(5);
    grid.cell(2, 1).set_ball(1, 4, "07");
    grid.saverow(1);
    grid.clearcells();
    grid.restorerow(3);
    EXPECT_EQ(grid.getcelltext(2, 1), "");
    EXPECT_EQ(grid.getcelltext(2, 3), "07");
    EXPECT_EQ(grid.cell(2, 3).ball_colour, 4);
    grid.clearsparerow();
    grid.restorerow(3);
    EXPECT_EQ(grid.cell(2, 3).mark_kind, MarkKind::none);
}

TEST_F(ChartGrid, TheViewAsksForVisibleItemsOnlyAndReportsClicks) {
    ChartGridView view("view", core(), 30);
    view.grid() = make_grid(5);
    std::pair<int, int> asked;
    view.set_contents(50000, [&](t_s_grid& grid, int first, int count) {
        asked = {first, first + count - 1};
        for (int row = 1; row <= count; ++row) {
            grid.setcelltext(0, row, QString::number(first + row - 1));
            grid.cell(1 + row % 9, row).set_ball(row % 3, row % 9);
        }
    });
    view.scroll_to_end();
    view.resize(400, 450);
    view.show();
    screenshot(view, "chart_grid");
    EXPECT_EQ(asked, std::pair(50001 - (view.viewport()->height() / 20 - 1), 50000));

    view.scroll_to_item(700);
    view.horizontalScrollBar()->setValue(200);
    GridPlace pressed;
    QObject::connect(&view, &ChartGridView::cell_pressed, [&](int column, int item) { pressed = {column, item}; });
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, {70, 50});
    EXPECT_EQ(asked.first, 700);
    EXPECT_EQ(pressed, (GridPlace{11, 701}));
    EXPECT_TRUE(view.item_rect(11, 701).contains(70, 50));
}

TEST_F(ChartGrid, BallsAreCentredAndSquaresStretched) {
    const QColor ground(Qt::yellow);
    EXPECT_EQ(sprite(large_ball).pixelColor(9, 20), ground);
    EXPECT_EQ(sprite(large_ball).pixelColor(11, 1), ground);
    EXPECT_NE(sprite(large_ball).pixelColor(12, 20), ground);
    EXPECT_NE(sprite(square_sprite).pixelColor(2, 20), ground);
    for (const int style : {0, 6}) EXPECT_EQ(sprite(style).pixelColor(30, 20), ground);
}

TEST_F(ChartGrid, ShippedStripsStaySharpAndTheUsersOwnAreUsed) {
    const QImage without_files = sprite(small_ball, 2);
    copy_shipped("pic");
    EXPECT_EQ(sprite(small_ball, 2), without_files);

    QImage strip(path("pic/pic4.bmp"));
    ASSERT_EQ(strip.size(), QSize(180, 18));
    QPainter(&strip).fillRect(0, 0, 18, 18, colours::magenta);
    strip.save(path("pic/pic4.bmp"));
    EXPECT_EQ(sprite(small_ball).pixelColor(30, 20), colours::magenta);
    EXPECT_EQ(sprite(small_ball).pixelColor(11, 1), QColor(Qt::yellow)) << "outside the mask";
}

}  // namespace
}  // namespace lumora
