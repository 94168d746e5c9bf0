// The keyboard in the whole program, with real keys and a real mouse under a real window manager.

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include "app/program_test.h"
#include "skin/ui/form_skinner.h"
#include "support/desktop.h"
#include "widgets/table.h"

namespace lumora::app {
namespace {

using testing::ElementsAre;

class DesktopKeys : public ProgramTest {
protected:
    void SetUp() override {
        install(SampleGame::double_colour, 40);
        launch();
        activate(window());
    }

    static void activate(QWidget& window) {
        window.activateWindow();
        ASSERT_TRUE(is_active(window));
    }
    /// Waits until the window is the active one for the desktop and for the controls alike: the controls learn it
    /// later, and until then a control of the window that takes the keyboard holds it for later.
    static bool is_active(QWidget& window) {
        return QTest::qWaitForWindowActive(&window) &&
               QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; });
    }
    static void keys(const QString& names) {
        ASSERT_TRUE(xdotool(QStringList{"key", "--delay", "40"} + names.split(' '))) << qPrintable(names);
    }
    static void type(const QString& text) { ASSERT_TRUE(xdotool({"type", "--delay", "20", text})); }
    static void click_at(const QWidget& widget, QPoint point, int button = 1) {
        const QPoint at = widget.mapTo(widget.window(), point);
        const QString window = QString::number(widget.window()->winId());
        ASSERT_TRUE(xdotool({"mousemove", "--window", window, QString::number(at.x()), QString::number(at.y()), "click",
                             QString::number(button)},
                            1));
    }
    /// The name of the control that has the keyboard.
    static QString focus() {
        const QWidget* control = QApplication::focusWidget();
        return control ? control->objectName() : "-";
    }
    /// The captions of the current tab of a strip, and of the control that has the keyboard.
    static QString place(const QTabBar& strip) { return strip.tabText(strip.currentIndex()) + " " + focus(); }
    static int tab(const QTabBar& strip, const QString& caption) {
        for (int index = 0; index < strip.count(); ++index) {
            if (strip.tabText(index) == caption) return index;
        }
        throw std::runtime_error("no tab " + caption.toStdString());
    }
    void click_tab(const QTabBar& strip, const QString& caption) {
        click_at(strip, strip.tabRect(tab(strip, caption)).center());
    }
    /// Clicks a cell of a grid, and says whether that cell, as the current one, looks otherwise while the grid has
    /// the keyboard than after Tab took it away; the other cells of its row must look the same either way.
    static QString focus_marked(TableView& grid, int row, int column, const QString& look);
    /// Gives the keyboard to the control before `control` and presses Tab.
    static void tab_into(QWidget& control) {
        QWidget* before = control.previousInFocusChain();
        while (before != &control &&
               !(before->isVisible() && before->isEnabled() && before->focusPolicy() & Qt::TabFocus))
            before = before->previousInFocusChain();
        before->setFocus();
        keys("Tab");
    }
    /// Turns to the plain look.
    void take_off_skin() {
        click(window(), "n_forbiddenskin");
        ASSERT_TRUE(QTest::qWaitFor([&] { return !skin::TFormSkinner::of(window()); }));
        activate(window());
    }
};

QString DesktopKeys::focus_marked(TableView& grid, int row, int column, const QString& look) {
    const QModelIndex index = grid.model()->index(row, column);
    grid.scrollTo(index);
    click_at(*grid.viewport(), grid.visualRect(index).center());
    if (focus() != grid.objectName()) return "the click left the keyboard with " + focus();
    const auto pictures = [&] {
        QList<QImage> row_pictures;
        for (int cell = 0; cell < grid.model()->columnCount(); ++cell) {
            const QRect rect = grid.visualRect(grid.model()->index(row, cell));
            if (!rect.isEmpty()) row_pictures << grid.viewport()->grab(rect).toImage();
        }
        return std::pair(row_pictures, grid.viewport()->grab(grid.visualRect(index)).toImage());
    };
    const auto [row_focused, cell_focused] = pictures();
    screenshot(*grid.window(), look + "_" + grid.objectName() + "_focused");
    keys("Tab");
    if (grid.hasFocus()) return "Tab did not leave the grid";
    const auto [row_unfocused, cell_unfocused] = pictures();
    QString found = cell_focused == cell_unfocused ? "not marked" : "marked";
    int changed = 0;
    for (int cell = 0; cell < row_focused.size(); ++cell) changed += row_focused[cell] != row_unfocused[cell];
    if (changed != 1) found += QString(", with %1 cells of the row changed").arg(changed);
    return found;
}

TEST_F(DesktopKeys, AClickOnATabGivesTheStripTheKeyboardAndItsKeysKeepIt) {
    auto& strip = find<QTabBar>(window(), "tab_strip");
    const auto& dock = find<QStackedWidget>(window(), "p_dock");
    click(window(), "n_zhgl");
    auto& field = find<QWidget>(window(), "e_ssjh_hmgs");
    click_at(field, field.rect().center());
    ASSERT_EQ(focus(), field.objectName());

    click_tab(strip, "定胆杀号");
    EXPECT_EQ(place(strip), "定胆杀号 tab_strip") << "a click";
    QStringList steps;
    for (int step = 0; step < 7; ++step) {
        keys("Right");
        steps << place(strip);
    }
    EXPECT_THAT(steps, ElementsAre("综合分析 tab_strip", "vude tab_strip", "统计区 tab_strip", "更多图表 tab_strip",
                                   "设置 tab_strip", "指标管理 tab_strip", "指标管理 tab_strip"));
    EXPECT_EQ(dock.currentWidget()->objectName(), "f_zbpx");

    // Round over the hidden 开奖视频 and 预测集锦.
    steps.clear();
    for (const QString key : {"ctrl+Tab", "ctrl+Tab", "ctrl+shift+Tab", "ctrl+shift+Tab", "ctrl+shift+Tab"}) {
        keys(key);
        steps << place(strip);
    }
    EXPECT_THAT(steps, ElementsAre("追号攻略 tab_strip", "定胆杀号 tab_strip", "追号攻略 tab_strip",
                                   "指标管理 tab_strip", "设置 tab_strip"));
    EXPECT_EQ(dock.currentWidget()->objectName(), "f_set");
}

TEST_F(DesktopKeys, CtrlTabGoesRoundEveryInnerStripFromAnyControlOfItsPages) {
    for (const auto& [item, pages_name] :
         {std::pair("n_set", "pc_set"), {"n_fxd", "pc_redfxd"}, {"n_moredb", "pc_moredb"}}) {
        click(window(), item);
        auto& pages = find<QTabWidget>(window(), pages_name);
        QTabBar& strip = *pages.tabBar();
        QStringList shown;
        for (int index = 0; index < strip.count(); ++index) {
            if (strip.isTabVisible(index)) shown << strip.tabText(index);
        }
        click_tab(strip, shown.first());
        strip.setFocus();
        keys("Tab");  // to the first control of the page
        const auto in_pages = [&] { return pages.isAncestorOf(QApplication::focusWidget()) ? "" : "outside"; };
        EXPECT_EQ(in_pages(), "") << item;
        QStringList steps;
        for (const QString key : {"ctrl+shift+Tab", "ctrl+Tab", "ctrl+shift+Tab"}) {
            keys(key);
            steps << strip.tabText(strip.currentIndex()) + in_pages();
        }
        // On 更多图表 the last page gives the keyboard to a drop-down list, which kept Ctrl+Tab to itself.
        EXPECT_THAT(steps, ElementsAre(shown.last(), shown.first(), shown.last())) << item;
    }
}

// The strip that Ctrl+Tab stepped keeps the keyboard, so that Ctrl+Shift+Tab steps it back, although the page it
// turned to has a strip of its own.
TEST_F(DesktopKeys, CtrlShiftTabStepsBackTheStripThatCtrlTabStepped) {
    auto& main_strip = find<QTabBar>(window(), "tab_strip");
    const auto round = [&](const QTabBar& strip) {
        QStringList steps;
        for (const QString key : {"ctrl+Tab", "ctrl+shift+Tab", "ctrl+shift+Tab", "ctrl+Tab"}) {
            keys(key);
            steps << strip.tabText(strip.currentIndex()) + (strip.hasFocus() ? "" : " without the keyboard");
        }
        return steps;
    };
    // 追号攻略 shows one tab of its own, so Ctrl+Tab goes on to the main strip.
    click(window(), "n_zhgl");
    auto& field = find<QWidget>(window(), "e_ssjh_hmgs");
    click_at(field, field.rect().center());
    ASSERT_EQ(focus(), field.objectName());
    EXPECT_THAT(round(main_strip), ElementsAre("定胆杀号", "追号攻略", "指标管理", "追号攻略"));

    // From a field within pages of their own, their strip steps.
    click(window(), "n_set");
    QTabBar& strip = *find<QTabWidget>(window(), "pc_set").tabBar();
    click_tab(strip, strip.tabText(0));
    keys("Tab");
    ASSERT_FALSE(strip.hasFocus());
    const QString first = strip.tabText(0);
    QString last;
    for (int index = 0; index < strip.count(); ++index) {
        if (strip.isTabVisible(index)) last = strip.tabText(index);
    }
    EXPECT_THAT(round(strip), ElementsAre(strip.tabText(1), first, last, first));
    EXPECT_EQ(main_strip.tabText(main_strip.currentIndex()), "设置");
}

// The frequency counter stands beside the main window.
TEST_F(DesktopKeys, TabLeavesTheNumberMemoAndEnterPressesTheFocusedButton) {
    click(window(), "n_pltjq");
    ASSERT_TRUE(QTest::qWaitFor(
        [] { return QApplication::activeWindow() && QApplication::activeWindow()->objectName() == "f_hmtj"; }));
    QWidget& counter = *QApplication::activeWindow();
    ASSERT_EQ(focus(), "m_numbers");
    type("01 02");
    keys("Tab");
    EXPECT_EQ(text_of(counter, "m_numbers"), "01 02");
    EXPECT_EQ(focus(), "m_result");
    keys("Tab");
    ASSERT_EQ(focus(), "b_count");
    keys("Return");
    EXPECT_TRUE(text_of(counter, "m_result").contains("01")) << qPrintable(text_of(counter, "m_result"));
    EXPECT_EQ(focus(), "b_count");
    keys("Tab");
    ASSERT_EQ(focus(), "b_close");
    keys("KP_Enter");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !counter.isVisible(); }));
}

TEST_F(DesktopKeys, TabPassesTheNumbersShownAfterTheirButtonsAndEnterPressesAButton) {
    click(window(), "n_zh");
    auto& b_zqkxhm = find<QPushButton>(window(), "b_zqkxhm");
    b_zqkxhm.setFocus();
    QStringList stops;
    for (int step = 0; step < 3; ++step) {
        keys("Tab");
        stops << focus();
    }
    EXPECT_EQ(stops.indexOf("m_zqkxhm"), -1) << qPrintable(stops.join(' '));
    EXPECT_EQ(stops.indexOf("m_zqdm"), -1) << qPrintable(stops.join(' '));

    // Enter presses a focused button in a dialog whose default button is 确定 too.
    const NumberFlags& pool = program->workspace().combine.main_pool_flags;
    const auto pick = [&](const std::function<void()>& open, const char* last) {
        user.in_dialog("f_getchoiceextend", [&](QDialog& picker) {
            if (!is_active(picker)) return picker.reject();
            find<QWidget>(picker, "b_allnotsel").setFocus();
            keys("Return");
            if (!picker.isVisible()) return ADD_FAILURE() << "Enter on 全不选 pressed 确定";
            EXPECT_TRUE(QTest::qWaitFor([&] { return !find<QAbstractButton>(picker, "square3").isChecked(); }))
                << "Enter left 全不选 unpressed";
            for (const char* square : {"square1", "square2"}) click_at(find<QWidget>(picker, square), {12, 12});
            find<QWidget>(picker, last).setFocus();
            keys("Return");
            EXPECT_TRUE(QTest::qWaitFor([&] { return !picker.isVisible(); }));
            if (picker.isVisible()) picker.reject();
        });
        open();
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeModalWidget() == nullptr; }));
    };
    pick([&] { click_at(b_zqkxhm, b_zqkxhm.rect().center()); }, "b_cancel");
    EXPECT_EQ(pool.count(), 33);
    pick(
        [&] {
            b_zqkxhm.setFocus();
            keys("Return");
        },
        "b_ok");
    EXPECT_EQ(pool.numbers(), std::vector<std::int32_t>({1, 2}));
    EXPECT_EQ(text_of(window(), "m_zqkxhm"), pool.text());
}

// The controls of the formula search are disabled while it runs, the one that has the keyboard among them.
TEST_F(DesktopKeys, TheFormulaSearchGivesTheKeyboardBackToTheControlItLeftInBothLooks) {
    QStringList found;
    const auto search = [&](QDialog& dialog, const QString& look) {
        const auto& start = find<QWidget>(dialog, "b_ok");
        const auto ended = [&] { return QTest::qWaitFor([&] { return start.isEnabled(); }); };
        const auto from = [&](const QString& name, const QString& key) {
            find<QWidget>(dialog, name).setFocus();
            keys(key);
        };
        // Any formula will do, and one is wanted: the search ends at once.
        from("e_zql_from", "ctrl+a 0 Tab ctrl+a 1 0 0 Return");
        if (!ended()) return void(found << look + ": the search did not end");
        screenshot(dialog, look + "_f_zhgl_searchgs_ended");
        found << look + " e_zql_to: " + focus();
        from("b_ok", "Return");
        ended();
        found << look + " b_ok: " + focus();
        // No accuracy lies between 100 and 0: the search goes on until 停止生成, which has the keyboard meanwhile.
        from("e_zql_from", "ctrl+a 1 0 0 Tab ctrl+a 0 Return");
        found << look + " running: " + focus();
        keys("Return");
        ended();
        found << look + " stopped: " + focus();
        keys("shift+Tab");
        found << look + " back: " + focus();
    };
    for (const QString look : {"skinned", "plain"}) {
        if (look == "plain") {
            ASSERT_NO_FATAL_FAILURE(take_off_skin());
        }
        click(window(), "n_zhgl");
        user.in_dialog("f_zhgl_searchgs", [&](QDialog& dialog) {
            if (is_active(dialog)) search(dialog, look);
            dialog.reject();
        });
        click(window(), "b_ssjh_search");
    }
    EXPECT_THAT(found, ElementsAre("skinned e_zql_to: e_zql_to", "skinned b_ok: b_ok", "skinned running: b_stop",
                                   "skinned stopped: e_zql_to", "skinned back: e_zql_from", "plain e_zql_to: e_zql_to",
                                   "plain b_ok: b_ok", "plain running: b_stop", "plain stopped: e_zql_to",
                                   "plain back: e_zql_from"));
}

// Space on a cell of 方案综合 lays a field over it, from which its text can be copied.
TEST_F(DesktopKeys, EscEndsTheCellFieldOfTheSynthesisAndShiftTabComesBackToItsGrid) {
    QStringList steps;
    const auto step = [&](const QString& key, const QDialog& dialog) {
        if (dialog.isVisible()) keys(key);
        steps << key + ": " + (dialog.isVisible() ? focus() : "closed");
    };
    click(window(), "n_tdsh");
    user.in_dialog("f_fazh", [&](QDialog& dialog) {
        if (!is_active(dialog)) return dialog.reject();
        auto& grid = find<TableView>(dialog, "sg_fabj");
        const QModelIndex cell = grid.model()->index(0, 1);
        click_at(*grid.viewport(), grid.visualRect(cell).center());
        steps << "click: " + focus();
        screenshot(dialog, "f_fazh_cell_field");
        step("Escape", dialog);
        EXPECT_EQ(grid.currentIndex(), cell);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.findChild<QWidget*>("e_fabj_cell"); }));
        screenshot(dialog, "f_fazh_cell_field_ended");
        step("Down space", dialog);
        step("Tab", dialog);
        step("shift+Tab", dialog);
        EXPECT_EQ(grid.currentIndex(), grid.model()->index(1, 1));
        step("Return", dialog);
        step("Escape", dialog);
        step("Escape", dialog);
        if (dialog.isVisible()) dialog.reject();
    });
    click(window(), "n_fazh");
    EXPECT_THAT(steps,
                ElementsAre("click: e_fabj_cell", "Escape: sg_fabj", "Down space: e_fabj_cell", "Tab: cb_fabj_style",
                            "shift+Tab: sg_fabj", "Return: e_fabj_cell", "Escape: sg_fabj", "Escape: closed"));
}

TEST_F(DesktopKeys, AGridOrAStripThatHasTheKeyboardMarksItsCurrentCellOrTabInBothLooks) {
    for (const QString look : {"skinned", "plain"}) {
        if (look == "plain") {
            ASSERT_NO_FATAL_FAILURE(take_off_skin());
        }
        for (const char* name : {"tab_strip", "pc_zhgl"}) {
            auto* strip = window().findChild<QTabBar*>(name);
            if (!strip) strip = find<QTabWidget>(window(), name).tabBar();
            click(window(), "n_zhgl");
            const auto picture = [&] { return strip->grab(strip->tabRect(strip->currentIndex())).toImage(); };
            click_at(*strip, strip->tabRect(strip->currentIndex()).center());
            EXPECT_TRUE(strip->hasFocus()) << name;
            const QImage focused = picture();
            screenshot(window(), look + "_" + name + "_focused");
            keys("Tab");
            EXPECT_FALSE(strip->hasFocus()) << name;
            EXPECT_NE(focused, picture()) << qPrintable(look) << " " << name << ": the current tab is marked";
        }
        through("n_gxsjq", "f_gxsjq", [&](QDialog& data) {
            if (!is_active(data)) return data.reject();
            EXPECT_EQ(focus_marked(find<TableView>(data, "sg_sjk"), 2, 3, look), "marked") << qPrintable(look);
            data.reject();
        });
        click(window(), "n_moredb");
        EXPECT_EQ(focus_marked(find<TableView>(window(), "sg_zhxt"), 1, 2, look), "marked") << qPrintable(look);
        click(window(), "n_tdsh");
        EXPECT_EQ(focus_marked(find<TableView>(window(), "sg_hmsh"), 1, 2, look), "marked") << qPrintable(look);

        // A ball chart has no current cell: the keys scroll it.
        click(window(), "n_moredb");
        QTabBar& chart_pages = *find<QTabWidget>(window(), "pc_moredb").tabBar();
        click_tab(chart_pages, "田野走势图");
        auto& chart = find<QAbstractScrollArea>(window(), "i_tyzsd");
        for (int step = 0; step < 12 && !chart.hasFocus(); ++step) keys("Tab");
        ASSERT_TRUE(chart.hasFocus()) << qPrintable(look);
        const QImage focused = chart.viewport()->grab().toImage();
        screenshot(window(), look + "_i_tyzsd_focused");
        keys("Tab");
        EXPECT_NE(focused, chart.viewport()->grab().toImage()) << qPrintable(look) << ": the chart is marked";
    }
}

// Each cell of 常用指标 acts on a click: 选 and 容错 tick, 取 and 取值显示 open the values, 指标名称 dissects.
TEST_F(DesktopKeys, SpaceAndEnterOnTheCurrentCellOfAGridDoWhatAClickDoes) {
    click(window(), "n_zh");
    auto& grid = find<TableView>(window(), "i_loadzb");
    const CommonIndicators& catalogue = program->workspace().combine.common_indicators;
    ASSERT_TRUE(catalogue.tloadallinfo[0].is_title() && !catalogue.tloadallinfo[1].is_title());
    const tloadzbinfo_data& indicator = catalogue.tloadzbinfo[catalogue.tloadallinfo[1].index];
    QStringList opened;
    user.otherwise = [&](QDialog& dialog) {
        opened << dialog.objectName();
        dialog.reject();
    };
    const auto state = [&] {
        return QString("选%1 容错%2 %3")
            .arg(indicator.selected)
            .arg(indicator.condition.tolerant)
            .arg(opened.join(' '));
    };
    const auto press = [&](const QString& key, const QString& wanted) {
        keys(key);
        EXPECT_TRUE(QTest::qWaitFor([&] { return state() == wanted; })) << qPrintable(key + ": " + state());
        EXPECT_EQ(focus(), "i_loadzb") << qPrintable(key);
        opened.clear();
    };
    click_at(*grid.viewport(), grid.visualRect(grid.model()->index(1, 0)).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return state() == "选1 容错0 "; })) << qPrintable(state());
    press("space", "选0 容错0 ");
    press("Return", "选1 容错0 ");
    const QString values = "f_getchoiceextend_plus";
    press("Right Right space", "选1 容错0 " + values);
    press("Return", "选1 容错0 " + values);
    press("Right KP_Enter", "选1 容错0 f_quickqz");
    press("space", "选1 容错0 f_quickqz");
    press("Right space", "选1 容错1 ");
    press("Return", "选1 容错0 ");
    EXPECT_EQ(grid.currentIndex(), grid.model()->index(1, 4));

    // The same in the grid of 定胆杀号, whose rows list their numbers when clicked.
    click(window(), "n_tdsh");
    auto& results = find<TableView>(window(), "sg_hmsh");
    const auto listed = [&] { return text_of(window(), "m_hmsh_hm"); };
    const int first = results.model()->rowCount() - 6;
    ASSERT_GT(first, 0);
    const auto click_row_at = [&](int row) {
        const QModelIndex cell = results.model()->index(row, 1);
        results.scrollTo(cell);
        click_at(*results.viewport(), results.visualRect(cell).center());
    };
    QStringList by_keys, by_clicks;
    click_row_at(first);
    ASSERT_EQ(focus(), "sg_hmsh");
    for (const QString key : {"Down space", "Down Return"}) {
        const QString before = listed();
        keys(key);
        EXPECT_TRUE(QTest::qWaitFor([&] { return listed() != before; })) << qPrintable(key);
        by_keys << listed();
    }
    for (const int row : {first + 1, first + 2}) {
        click_row_at(row);
        by_clicks << listed();
    }
    EXPECT_EQ(by_keys, by_clicks);
}

// What has the keyboard shows it although it is empty, and so does a dialog that opens for the second time.
TEST_F(DesktopKeys, AnEmptyControlThatHasTheKeyboardShowsItInBothLooks) {
    QStringList found;
    const auto check = [&](QWidget& control, const QString& look) {
        tab_into(control);
        const QString at = look + " " + control.objectName();
        if (focus() != control.objectName()) return void(found << at + ": Tab gave the keyboard to " + focus());
        const QImage focused = control.grab().toImage();
        screenshot(*control.window(), look + "_" + control.objectName() + "_empty_focused");
        keys("Tab");
        if (control.hasFocus()) return void(found << at + ": Tab did not leave it");
        if (focused == control.grab().toImage()) found << at + ": not marked";
    };
    for (const QString look : {"skinned", "plain"}) {
        if (look == "plain") {
            ASSERT_NO_FATAL_FAILURE(take_off_skin());
        }
        click(window(), "n_pltjq");
        ASSERT_TRUE(QTest::qWaitFor(
            [] { return QApplication::activeWindow() && QApplication::activeWindow()->objectName() == "f_hmtj"; }));
        QWidget& counter = *QApplication::activeWindow();
        check(find<QWidget>(counter, "m_result"), look);
        counter.close();
        activate(window());

        click(window(), "n_zh");
        user.in_dialog("f_jqys", [&](QDialog& dialog) {
            if (!is_active(dialog)) return dialog.reject();
            check(find<QWidget>(dialog, "lb_files"), look);
            check(find<QWidget>(dialog, "sg_result"), look);
            dialog.reject();
        });
        click(window(), "n_jqys");

        // Closed by a click on 取消 the first time.
        for (int time = 1; time <= 2; ++time) {
            user.in_dialog("f_zq_lczh", [&](QDialog& dialog) {
                if (!is_active(dialog)) return dialog.reject();
                auto& memo = find<QWidget>(dialog, "m_delete");
                if (time == 2) {
                    const QImage focused = memo.grab().toImage();
                    screenshot(dialog, look + "_f_zq_lczh_again");
                    if (focus() != memo.objectName()) {
                        found << look + " f_zq_lczh again: the keyboard is with " + focus();
                    } else {
                        keys("Tab");
                        if (focused == memo.grab().toImage()) found << look + " f_zq_lczh again: not marked";
                    }
                }
                auto& cancel = find<QWidget>(dialog, "b_cancel");
                click_at(cancel, cancel.rect().center());
                if (!QTest::qWaitFor([&] { return !dialog.isVisible(); })) dialog.reject();
            });
            click(window(), "n_zq_lczh");
        }
    }
    EXPECT_THAT(found, testing::IsEmpty());
}

// Tab and Shift+Tab leave every memo for the controls beside it, editable or not, and type nothing into it.
TEST_F(DesktopKeys, TabAndShiftTabLeaveEveryMemo) {
    QStringList found;
    const auto leave = [&](QPlainTextEdit& memo) {
        for (const QString key : {"Tab", "shift+Tab"}) {
            click_at(*memo.viewport(), memo.viewport()->rect().center());
            const QString at = memo.window()->objectName() + " " + memo.objectName() + " " + key;
            if (!memo.hasFocus()) {
                found << at + ": a click gave the keyboard to " + focus();
                continue;
            }
            const QString text = memo.toPlainText();
            keys(key);
            if (memo.hasFocus()) found << at + ": the keyboard stayed";
            if (memo.toPlainText() != text) found << at + ": the text changed";
        }
    };
    // In the big windows.
    const std::tuple<const char*, const char*, const char*> big[] = {
        {"n_zhgl", "ts_ssjh", "m_ssjh"},  // editable, with the plans' text
        {"n_set", "ts_whandsx", "m_property_wh"},
        {"n_set", "ts_whandsx", "m_property_sx"},
        {"n_set", "ts_xtsm", "m_xtsm"},  // read-only
    };
    for (const auto& [item, page, name] : big) {
        click(window(), item);
        if (*page) open_page(window(), page);
        leave(find<QPlainTextEdit>(window(), name));
    }
    // In dialogs.
    const std::tuple<std::function<void()>, const char*, const char*> dialogs[] = {
        {[&] { click(window(), "n_jzcondsearch"); }, "f_searchcond", "m_searchcond"},
        {[&] {
             click(window(), "n_zbpx");
             open_page(window(), "ts_selfzb");
             click(window(), "b_simplemodify");
         },
         "f_memo", "m_content"},
        {[&] { click(window(), "n_zq_lczh"); }, "f_zq_lczh", "m_delete"},  // for numbers
    };
    for (const auto& [open, dialog_name, name] : dialogs) {
        user.in_dialog(dialog_name, [&](QDialog& dialog) {
            if (!is_active(dialog)) return dialog.reject();
            leave(find<QPlainTextEdit>(dialog, name));
            dialog.reject();
        });
        open();
    }
    EXPECT_THAT(found, testing::IsEmpty());
}

// A memo that only shows text shows a caret while it has the keyboard, which the keys move and select with, so that
// its text can be copied.
TEST_F(DesktopKeys, AReadOnlyMemoShowsACaretThatTheKeysMoveAndSelectWithInBothLooks) {
    QStringList found;
    for (const QString look : {"skinned", "plain"}) {
        if (look == "plain") {
            ASSERT_NO_FATAL_FAILURE(take_off_skin());
        }
        click(window(), "n_set");
        for (const auto& [page, name] : {std::pair("ts_fqsm", "m_fqsm"), {"ts_xtsm", "m_xtsm"}}) {
            open_page(window(), page);
            auto& memo = find<QPlainTextEdit>(window(), name);
            const QString at = look + " " + name;
            tab_into(memo);
            if (!memo.hasFocus()) {
                found << at + ": Tab gave the keyboard to " + focus();
                continue;
            }
            const QImage focused = memo.grab().toImage();
            screenshot(window(), look + "_" + name + "_focused");
            keys("Tab");
            if (focused == memo.grab().toImage()) found << at + ": nothing shows the keyboard";
            keys("shift+Tab");
            QApplication::clipboard()->clear();
            keys("ctrl+End ctrl+Home Down shift+End ctrl+c");
            const QString second_line = memo.toPlainText().section('\n', 1, 1);
            if (second_line.isEmpty()) found << at + ": no second line";
            if (QApplication::clipboard()->text() != second_line)
                found << at + ": copied “" + QApplication::clipboard()->text() + "”";
        }
    }
    EXPECT_THAT(found, testing::IsEmpty());
}

// A window opened from the keyboard, by a menu item chosen with Return or by a button pressed with Space or Return,
// shows at once where the keyboard is. One opened by a click shows it from the first key that moves the keyboard.
TEST_F(DesktopKeys, AWindowOpenedFromTheKeyboardShowsAtOnceWhereTheKeyboardIsInBothLooks) {
    QStringList found;
    // How the window shows the control that has the keyboard: at once, from the first key or never.
    const auto note = [&](QWidget& window, const QString& how) {
        const QString at = how + " " + window.objectName() + " ";
        QWidget* control = QApplication::focusWidget();
        if (!control || control->window() != &window) return void(found << at + "without the keyboard");
        // Away from the controls, which may show that the pointer is over them.
        if (!xdotool({"mousemove", "0", "0"}) || !QTest::qWaitFor([&] { return !window.underMouse(); }))
            return void(found << at + "under the pointer");
        const QImage opened = control->grab().toImage();
        screenshot(window, QString(how).replace(' ', '_') + "_" + window.objectName());
        keys("Tab");
        const QImage left = control->grab().toImage();
        keys("shift+Tab");
        if (!control->hasFocus()) return void(found << at + "without the keyboard after Shift+Tab");
        const QImage back = control->grab().toImage();
        found << at + control->objectName() +
                     (opened != left ? " at once"
                      : back != left ? " from the first key"
                                     : " never");
    };
    QMenu& functions = find<QMenu>(window(), "m_functions");
    auto& item = find<QAction>(window(), "n_jzcondsearch");
    for (const QString look : {"skinned", "plain"}) {
        if (look == "plain") {
            ASSERT_NO_FATAL_FAILURE(take_off_skin());
        }
        user.in_dialog("f_searchcond", [&](QDialog& search) {
            if (!is_active(search)) return search.reject();
            note(search, look + " menu Return");
            search.reject();
        });
        keys("F10");
        ASSERT_TRUE(QTest::qWaitFor([&] { return functions.isVisible(); }));
        keys("Up");
        ASSERT_EQ(functions.activeAction(), &item);
        keys("Return");
        ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }));
        activate(window());

        // A button pressed with Space, then with Return, and then clicked.
        click(window(), "n_zh");
        auto& button = find<QWidget>(window(), "b_zqkxhm");
        for (const QString key : {"space", "Return", ""}) {
            user.in_dialog("f_getchoiceextend", [&](QDialog& picker) {
                if (is_active(picker)) note(picker, look + " button " + (key.isEmpty() ? "click" : key));
                picker.reject();
            });
            if (key.isEmpty()) {
                click_at(button, button.rect().center());
            } else {
                button.setFocus();
                keys(key);
            }
            ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }));
            activate(window());
        }

        user.in_dialog("f_searchcond", [&](QDialog& search) {
            if (is_active(search)) note(search, look + " menu click");
            search.reject();
        });
        QMenuBar& bar = *window().menuBar();
        click_at(bar, bar.actionGeometry(functions.menuAction()).center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return functions.isVisible(); }));
        click_at(functions, functions.actionGeometry(&item).center());
        ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }));
        activate(window());
    }
    EXPECT_THAT(found, ElementsAre("skinned menu Return f_searchcond cb_tx_zb at once",
                                   "skinned button space f_getchoiceextend cb_jo at once",
                                   "skinned button Return f_getchoiceextend cb_jo at once",
                                   "skinned button click f_getchoiceextend cb_jo from the first key",
                                   "skinned menu click f_searchcond cb_tx_zb from the first key",
                                   "plain menu Return f_searchcond cb_tx_zb at once",
                                   "plain button space f_getchoiceextend cb_jo at once",
                                   "plain button Return f_getchoiceextend cb_jo at once",
                                   "plain button click f_getchoiceextend cb_jo from the first key",
                                   "plain menu click f_searchcond cb_tx_zb from the first key"));
}

// Shift+F10 opens the menu of the control that has the keyboard, as the Menu key does. Either key opens it at that
// control, or at the strip's current tab, with its first item lit, so that Return chooses that item.
TEST_F(DesktopKeys, ShiftF10OpensTheMenuOfTheControlThatHasTheKeyboardAsTheMenuKeyDoes) {
    auto& strip = find<QTabBar>(window(), "tab_strip");
    QStringList found;
    // Presses the key on the control, and returns the menu that opened. Notes a menu that opened outside `at` (global),
    // or that lights another item than its first.
    const auto open_menu = [&](QWidget& control, const QString& key, QRect at) -> QMenu* {
        const QString where = control.objectName() + " " + key;
        control.setFocus();
        if (!control.hasFocus()) return found << where + ": the control did not take the keyboard", nullptr;
        keys(key);
        QMenu* menu = nullptr;
        if (!QTest::qWaitFor([&] { return menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()); }))
            return found << where + ": no menu", nullptr;
        if (!at.contains(menu->pos())) found << where + ": the menu opened away from the control";
        QAction* first = nullptr;
        for (QAction* item : menu->actions()) {
            if (!first && item->isVisible() && item->isEnabled() && !item->isSeparator()) first = item;
        }
        if (menu->activeAction() != first)
            found << where + ": " + (menu->activeAction() ? menu->activeAction()->text() : "no item") + " is lit";
        return menu;
    };
    const auto global = [](const QWidget& control, QRect rect) {
        return QRect(control.mapToGlobal(rect.topLeft()), rect.size());
    };

    // The strip's menu acts on the current tab, wherever that is.
    for (const auto& [item, key] : {std::pair("n_tjq", "shift+F10"), {"n_zh", "Menu"}}) {
        click(window(), item);
        const int current = strip.currentIndex();
        const QString closed = strip.tabText(current);
        QMenu* menu = open_menu(strip, key, global(strip, strip.tabRect(current)));
        if (!menu) continue;
        EXPECT_EQ(menu->objectName(), "pm1") << key;
        keys("Return");
        if (menu->isVisible()) keys("Escape");
        EXPECT_FALSE(strip.isTabVisible(current)) << qPrintable(closed);
        EXPECT_TRUE(strip.hasFocus()) << key;
    }

    // A grid's own menu, and the one that a memo has from Qt.
    for (const QString key : {"shift+F10", "Menu"}) {
        for (const auto& [item, name] : {std::pair("n_zh", "sg_zqresult"), {"n_zhgl", "m_ssjh"}}) {
            click(window(), item);
            auto& control = find<QAbstractScrollArea>(window(), name);
            if (open_menu(control, key, global(*control.viewport(), control.viewport()->rect()))) keys("Escape");
            EXPECT_TRUE(QTest::qWaitFor([] { return !QApplication::activePopupWidget(); })) << name;
        }
    }
    EXPECT_THAT(found, testing::IsEmpty());
}

TEST_F(DesktopKeys, ClosingTheCurrentPageFromTheStripsMenuLeavesTheKeyboardOnTheStrip) {
    auto& strip = find<QTabBar>(window(), "tab_strip");
    auto& menu = find<QMenu>(window(), "pm1");
    click(window(), "n_tjq");
    click_at(strip, strip.tabRect(tab(strip, "统计区")).center(), 3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu.isVisible(); }));
    QAction& close = find<QAction>(window(), "mi_close");
    click_at(menu, menu.actionGeometry(&close).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !strip.isTabVisible(tab(strip, "统计区")); }));
    EXPECT_EQ(place(strip), "更多图表 tab_strip");
    keys("Left");
    EXPECT_EQ(place(strip), "vude tab_strip");
}

}  // namespace
}  // namespace lumora::app
