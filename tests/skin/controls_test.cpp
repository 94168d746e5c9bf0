#include <QHeaderView>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScrollBar>
#include <QStatusBar>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>

#include "coded_skin.h"

namespace lumora::skin {
namespace {

class SkinControlsTest : public SkinnedTest {
protected:
    QString cell(QWidget& control, QPoint point) { return skin.cell_at(control.grab().toImage(), point); }
    static void hover(QWidget& control, QPoint point) {
        control.setAttribute(Qt::WA_UnderMouse);
        QHoverEvent event(QEvent::HoverMove, point, point, {-1, -1});
        QApplication::sendEvent(&control, &event);
    }
};

TEST_F(SkinControlsTest, ButtonsShowTheirState) {
    wear(CodedSkin().lines("[Buttons]").strip("Bitmap", "button", {9, 9}, 5));
    QPushButton button("x");
    const QPoint corner(3, 3);
    EXPECT_EQ(cell(button, corner), "button 1");
    button.setDefault(true);
    EXPECT_EQ(cell(button, corner), "button 5");
    hover(button, corner);
    EXPECT_EQ(cell(button, corner), "button 4");
    button.setDown(true);
    EXPECT_EQ(cell(button, corner), "button 2");
    button.setEnabled(false);
    EXPECT_EQ(cell(button, corner), "button 3");

    QToolButton flat;
    flat.setAutoRaise(true);
    flat.setCheckable(true);
    EXPECT_FALSE(cell(flat, corner).startsWith("button"));
    flat.setChecked(true);
    flat.setEnabled(false);
    EXPECT_EQ(cell(flat, corner), "button 2");
}

TEST_F(SkinControlsTest, OwnColoursTagsAndMissingPicturesKeepThePlainLook) {
    QPushButton coloured("x"), tagged("x");
    QListWidget checks;
    (new QListWidgetItem("x", &checks))->setCheckState(Qt::Checked);
    checks.setFrameShape(QFrame::NoFrame);
    QPalette own;
    own.setColor(QPalette::Button, Qt::yellow);
    coloured.setPalette(own);
    tagged.setProperty("Tag", 99);
    const auto pictures = [&] {
        return QList{coloured.grab().toImage(), tagged.grab().toImage(), checks.grab().toImage()};
    };
    const auto plain = pictures();
    wear(CodedSkin().lines("[Buttons];NormalColour2=0 255 0").strip("Bitmap", "button", {9, 9}, 5));
    EXPECT_TRUE(pictures() == plain);
}

TEST_F(SkinControlsTest, ChoicesUseShortAndLongStrips) {
    struct Case {
        Qt::CheckState state;
        bool enabled;
        int short_cell, long_cell;
    };
    const Case cases[] = {{Qt::Unchecked, true, 1, 1},        {Qt::Checked, true, 2, 5},
                          {Qt::Unchecked, false, 3, 4},       {Qt::Checked, false, 4, 8},
                          {Qt::PartiallyChecked, true, 4, 9}, {Qt::PartiallyChecked, false, 4, 12}};
    for (const bool is_long : {false, true}) {
        wear(CodedSkin()
                 .lines("[Buttons]")
                 .strip("CheckButton", "check", {13, 13}, is_long ? 12 : 4)
                 .strip("RadioButton", "radio", {13, 13}, is_long ? 8 : 4));
        for (const Case& each : cases) {
            const QString number = QString::number(is_long ? each.long_cell : each.short_cell);
            QCheckBox check;
            QRadioButton radio;
            check.setCheckState(each.state);
            radio.setChecked(each.state == Qt::Checked);
            for (QWidget* control : std::initializer_list<QWidget*>{&check, &radio}) {
                control->setEnabled(each.enabled);
                control->resize(40, 20);
            }
            EXPECT_EQ(cell(check, {6, 10}), "check " + number);
            if (each.state == Qt::PartiallyChecked) continue;
            EXPECT_EQ(cell(radio, {6, 10}), "radio " + number);
        }
    }
}

TEST_F(SkinControlsTest, FieldsGetBordersAndButtons) {
    CodedSkin coded;
    coded.lines("[Colours];ButtonShadow=1 2 3;ButtonFace=4 5 6;[ComboButton]").strip("Image", "drop", {9, 9}, 4);
    wear(coded.lines("[ExtraImages]")
             .strip("Image", "arrow", {5, 5}, 5)
             .lines("[UpDown.Vert]")
             .strip("Image", "step", {9, 9}, 8));
    QLineEdit edit;
    QComboBox combo;
    QSpinBox spin;
    QPlainTextEdit memo;
    for (QWidget* field : std::initializer_list<QWidget*>{&edit, &combo, &spin, &memo}) {
        field->resize(100, 24);
        EXPECT_EQ(cell(*field, {20, 0}), "#010203");
    }
    // A memo's shadow line has a face line inside; an edit's is followed by its white.
    EXPECT_EQ(cell(memo, {20, 1}) + ',' + cell(memo, {1, 12}) + ',' + cell(memo, {20, 2}), "#040506,#040506,#ffffff");
    EXPECT_EQ(cell(edit, {20, 1}), "#ffffff");
    EXPECT_EQ(cell(combo, {83, 3}), "drop 1");
    hover(combo, {90, 12});
    EXPECT_EQ(cell(combo, {89, 12}), "arrow 4");
    combo.setEnabled(false);
    EXPECT_EQ(cell(combo, {83, 3}), "drop 3");

    spin.setValue(5);
    spin.setFocusPolicy(Qt::NoFocus);
    QTest::mousePress(&spin, Qt::LeftButton, {}, {92, 18});
    EXPECT_EQ(cell(spin, {92, 5}), "step 1");
    EXPECT_EQ(cell(spin, {92, 18}), "step 6");

    wear(coded.lines("[SunkEdge]").strip("Image", "edge", {9, 9}, 4));
    EXPECT_EQ(cell(combo, {0, 12}), "edge 3");
    combo.setLayoutDirection(Qt::RightToLeft);
    EXPECT_EQ(cell(combo, {3, 3}), "drop 3");
}

TEST_F(SkinControlsTest, ScrollBarsShowArrowsTrackThumbAndGrip) {
    CodedSkin coded;
    coded.lines("[Scrollbar]")
        .strip("Image", "glyph", {14, 14}, 23)
        .lines("[VertScroll]")
        .strip("Image", "track", {9, 9}, 4);
    wear(coded.lines("[VertScrollThumb]").strip("Image", "thumb", {9, 9}, 3));
    QScrollBar bar(Qt::Vertical);
    bar.resize(14, 228);
    bar.setRange(0, 10);
    bar.setPageStep(10);
    const auto parts = [&] {
        QStringList cells;
        for (const int y : {5, 20, 64, 180, 222}) cells << cell(bar, {7, y});
        return cells.join(',');
    };
    EXPECT_EQ(parts(), "glyph 9,thumb 1,glyph 20,track 1,glyph 13");
    hover(bar, {7, 222});
    EXPECT_EQ(parts(), "glyph 9,thumb 1,glyph 20,track 1,glyph 16");
    hover(bar, {7, 20});
    EXPECT_EQ(parts(), "glyph 9,thumb 3,glyph 22,track 1,glyph 13");
    QTest::mousePress(&bar, Qt::LeftButton, {}, {7, 20});
    EXPECT_EQ(parts(), "glyph 9,thumb 2,glyph 21,track 1,glyph 13");
    bar.setRange(0, 0);
    EXPECT_EQ(parts(), "glyph 9,track 3,track 3,track 3,glyph 13");
    bar.setOrientation(Qt::Horizontal);
    bar.resize(228, 14);
    EXPECT_EQ(cell(bar, {222, 7}), "glyph 5");
}

TEST_F(SkinControlsTest, TabsOnEverySideAndHeaders) {
    CodedSkin coded;
    coded.lines("[Tabs]").strip("Image", "tab", {9, 9}, 5).strip("Border", "page", {12, 12}, 1);
    coded.lines("[Buttons]").strip("Bitmap", "button", {9, 9}, 5);
    wear(coded.lines("[Headerbar]").strip("Image", "header", {9, 9}, 5));
    for (const auto side : {QTabWidget::North, QTabWidget::South, QTabWidget::West, QTabWidget::East}) {
        QTabWidget tabs;
        tabs.setTabPosition(side);
        tabs.addTab(new QWidget, "");
        tabs.addTab(new QWidget, "");
        tabs.resize(200, 200);
        tabs.show();
        EXPECT_EQ(
            cell(tabs, side == QTabWidget::North || side == QTabWidget::South ? QPoint(199, 100) : QPoint(100, 199)),
            "page 1");
        EXPECT_EQ(cell(*tabs.tabBar(), tabs.tabBar()->tabRect(0).center()), "tab 2");
        EXPECT_EQ(cell(*tabs.tabBar(), tabs.tabBar()->tabRect(1).center()), "tab 1");
    }
    QTabBar buttons;
    buttons.setDocumentMode(true);
    buttons.addTab("");
    buttons.addTab("");
    buttons.show();
    EXPECT_EQ(cell(buttons, buttons.tabRect(0).center()), "button 2");
    EXPECT_EQ(cell(buttons, buttons.tabRect(1).center()), "button 1");

    // Of a grid, the headings and the room beside them are fixed cells.
    wear(coded.lines("[Colours];ButtonFace=1 2 3"));
    QTableWidget grid(1, 1);
    QTreeWidget list;
    for (QAbstractItemView* view : std::initializer_list<QAbstractItemView*>{&grid, &list}) {
        view->resize(300, 100);
        view->show();
    }
    for (const int x : {5, 150}) {
        EXPECT_EQ(cell(*grid.horizontalHeader(), {x, 5}), "#010203");
        EXPECT_EQ(cell(*list.header(), {x, 5}), "header 1");
    }
}

TEST_F(SkinControlsTest, ProgressScalesFromLowToHighInBothLooks) {
    const CodedSkin framed = CodedSkin().lines("[Progress]").strip("Bitmap", "bar", {9, 9}, 2);
    CodedSkin chunked = CodedSkin().lines("[Progress];Style=1").strip("Bitmap", "bar", {9, 9}, 1);
    chunked.lines("[Progress.Chunk];Tile=1").strip("Image", "chunk", {7, 9}, 1);
    for (const auto& [look, filled] : {std::pair{framed, "bar 2"}, {chunked, "chunk 1"}}) {
        wear(look);
        QProgressBar bar;
        bar.setTextVisible(false);
        bar.setRange(100, 200);
        bar.setValue(150);
        bar.resize(200, 20);
        EXPECT_EQ(cell(bar, {96, 10}), filled);
        EXPECT_EQ(cell(bar, {105, 10}), "bar 1");
        bar.setOrientation(Qt::Vertical);
        bar.resize(20, 200);
        EXPECT_EQ(cell(bar, {10, 104}), filled);
        EXPECT_EQ(cell(bar, {10, 95}), "bar 1");
    }
}

TEST_F(SkinControlsTest, MenusStatusBarAndTrackBar) {
    CodedSkin coded;
    coded.lines("[Personality]")
        .strip("menuBar", "bar", {9, 9}, 2, true)
        .lines("[MenuBackground]")
        .strip("Image", "back", {9, 9}, 1);
    coded.lines("[MenuItem]")
        .strip("Image", "item", {9, 9}, 5)
        .lines("[StatusBarEdges]")
        .strip("Image", "status", {9, 9}, 3);
    wear(coded.lines("[Track]")
             .strip("Image", "track", {9, 4}, 1)
             .lines("[Trackbar.ThumbHorz]")
             .strip("Image", "thumb", {9, 9}, 5));

    QMainWindow window;
    QMenu& menu = *window.menuBar()->addMenu("m");
    const QList actions{menu.addAction("a"), menu.addSeparator(), menu.addAction("b")};
    menu.setActiveAction(actions[2]);
    menu.adjustSize();
    QStringList cells;
    for (QAction* action : actions) cells << cell(menu, menu.actionGeometry(action).topLeft());
    EXPECT_EQ(cells.join(','), "item 1,item 2,item 4");
    EXPECT_EQ(cell(menu, {2, 2}), "back 1");
    EXPECT_EQ(cell(*window.menuBar(), {2, 2}), "bar 2");
    EXPECT_EQ(cell(*window.statusBar(), {2, 2}), "status 1");

    QSlider slider(Qt::Horizontal);
    slider.resize(100, 16);
    EXPECT_EQ(cell(slider, {7, 8}), "thumb 2");
    EXPECT_EQ(cell(slider, {60, 8}), "track 1");
}

}  // namespace
}  // namespace lumora::skin
