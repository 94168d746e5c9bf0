#include <QApplication>
#include <QDir>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QStackedWidget>
#include <QTest>

#include "app/program_test.h"
#include "platform/code_page.h"
#include "platform/files.h"
#include "skin/ui/form_skinner.h"
#include "support/build_paths.h"
#include "support/desktop.h"
#include "support/web_server.h"

namespace lumora::app {
namespace {

using testing::ElementsAre;

class MainWindow : public ProgramTest {
protected:
    QString status() { return text_of(window(), "l_status2_info2"); }

    void check_for_draws() {
        window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
        find<QTimer>(window(), "timer_vidoz").start(1);
    }
};

TEST_F(MainWindow, DrawsSurviveACloseWithYesAndNotOneWithNo) {
    install(SampleGame::double_colour, 0);
    launch();
    EXPECT_EQ(text_of(window(), "l_status2_info1"), "");
    write_lines(path("in.txt"), {"2024001 1 2 3 4 5 6 7", "2024002 2 3 4 5 6 7 8", "2024003 3 4 5 6 7 8 9"});
    through("n_gxsjq", "f_gxsjq", [&](QDialog& data) {
        user.will_choose_file(path("in.txt"));
        click(data, "b_adddr");
        user.in_dialog("f_xgzh", [](QDialog& edit) {
            type_into(edit, "e_spec", "16");
            click(edit, "b_ok");
        });
        click(data, "b_modify");
        click_row(data, "sg_sjk", 1);
        user.will_answer(Answer::yes);
        click(data, "b_delete");
        click(data, "b_return");
    });
    EXPECT_EQ(core().game.counts_text(), "61");

    user.will_answer(Answer::no);
    EXPECT_FALSE(window().close());
    EXPECT_EQ(read_bytes(path("database/basedata1.rec")), "");
    user.take_messages();

    relaunch();
    EXPECT_EQ(core().draw_store.recordcount(), 2);
    EXPECT_EQ(text_of(window(), "l_status2_info1"), " 期号:2024003 奖号:03,04,05,06,07,08-16 点此可快速更新数据");
    EXPECT_EQ(status(), "双色球  原始玩法  无间隔  无变换");
}

TEST_F(MainWindow, TheFirstRealDrawsMayTakeThePlaceOfTheShippedSamples) {
    copy_shipped(".");
    launch();
    write_lines(path("in.txt"), {"2024001 1 2 3 4 5 6 7 8"});
    through("n_gxsjq", "f_gxsjq", [&](QDialog& data) {
        user.will_choose_file(path("in.txt"));
        user.will_answer(Answer::yes);
        click(data, "b_adddr");
        click(data, "b_return");
    });
    const QStringList asked = user.take_messages();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].startsWith("数据库中还有示例数据"));
    EXPECT_EQ(core().working_set.real_draws().size(), 1u);
    EXPECT_EQ(text_of(window(), "l_status2_info1"), " 期号:2024001 奖号:01,02,03,04,05,06,07,08 点此可快速更新数据");
}

TEST_F(MainWindow, OneFailedSaveSkipsNoOtherAndTheUserMayStay) {
    install(SampleGame::happy_ten, 5);
    launch();
    core().datainfo.i_alarm_delay = 1234;
    QFile::remove(path("database/basedata0.rec"));
    QDir().mkpath(path("database/basedata0.rec"));
    user.will_answer(Answer::yes);
    user.will_answer(Answer::no);
    EXPECT_FALSE(window().close());
    const QStringList messages = user.take_messages();
    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages[1].startsWith("以下文件未能保存：\n无法保存文件 " + path("database/basedata0.rec") +
                                       "：文件名指向一个目录\n"))
        << qPrintable(messages[1]);
    EXPECT_EQ(load_datainfo(folder).i_alarm_delay, 1234);
}

TEST_F(MainWindow, StartsInAnEmptyFolderAndReportsDamagedFilesOnce) {
    write_text(path("save/lwrset.lwr"), "x");
    write_text(path("database/cps.typ"), "x");
    launch();
    const QStringList messages = user.take_messages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("save/lwrset.lwr.bad") && messages[0].contains("database/cps.typ.bad"));
    click(window(), "n_help");
    EXPECT_THAT(user.take_messages(), ElementsAre("帮助文件丢失"));
    relaunch();
    EXPECT_EQ(status(), "自定义彩种0  原始玩法  无间隔  无变换");
    EXPECT_FALSE(user.take_messages().join("").contains(".bad"));
}

TEST_F(MainWindow, BoxesBearTheNameOfTheMainWindow) {
    /// The titles of the message boxes shown while it lives.
    struct BoxTitles : QObject {
        BoxTitles() { qApp->installEventFilter(this); }
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (auto* box = qobject_cast<QMessageBox*>(watched); box && event->type() == QEvent::Show)
                titles << box->windowTitle();
            return false;
        }
        QStringList titles;
    } boxes;
    install(SampleGame::double_colour, 0);
    launch();
    ASSERT_TRUE(QFile::remove(path("help.htm")));
    click(window(), "n_help");
    EXPECT_THAT(user.take_messages(), ElementsAre("帮助文件丢失"));
    EXPECT_EQ(window().windowTitle(), "Lumora");
    EXPECT_THAT(boxes.titles, ElementsAre("Lumora"));
}

TEST_F(MainWindow, TabsFollowTheMenuAndAClosedOneComesBack) {
    install(SampleGame::happy_ten, 60);
    launch();
    auto& strip = find<QTabBar>(window(), "tab_strip");
    click(window(), "n_zbpx");
    const int tab = strip.currentIndex();
    EXPECT_EQ(strip.tabText(tab), "指标管理");
    click(window(), "mi_close");
    EXPECT_FALSE(strip.isTabVisible(tab));
    EXPECT_FALSE(find<QWidget>(window(), "f_zbpx").isVisible());

    click(window(), "n_zbpx");
    EXPECT_TRUE(strip.isTabVisible(tab) && find<QWidget>(window(), "f_zbpx").isVisible());
    QTest::mouseClick(&strip, Qt::LeftButton, {}, strip.tabRect(tab - 1).center());
    EXPECT_TRUE(find<QWidget>(window(), "f_set").isVisible());
}

TEST_F(MainWindow, TheArrowKeysOfTheTabStripStepOverHiddenPages) {
    install(SampleGame::happy_ten, 20);
    launch();
    auto& strip = find<QTabBar>(window(), "tab_strip");
    const auto& dock = find<QStackedWidget>(window(), "p_dock");
    const auto tab = [&](const QString& caption) {
        for (int index = 0; index < strip.count(); ++index) {
            if (strip.tabText(index) == caption) return index;
        }
        throw std::runtime_error("no tab " + caption.toStdString());
    };
    const std::tuple<const char*, Qt::Key, const char*, const char*> moves[] = {
        {"追号攻略", Qt::Key_Right, "定胆杀号", "f_tdsh"},
        {"定胆杀号", Qt::Key_Left, "追号攻略", "f_zhgl"},
        {"指标管理", Qt::Key_Right, "指标管理", "f_zbpx"},
    };
    for (const auto& [from, key, to, page] : moves) {
        QTest::mouseClick(&strip, Qt::LeftButton, {}, strip.tabRect(tab(from)).center());
        QTest::keyClick(&strip, key);
        EXPECT_EQ(strip.currentIndex(), tab(to)) << from;
        EXPECT_EQ(dock.currentWidget()->objectName(), QString(page)) << from;
    }
    screenshot(strip, "tab_strip_after_keys");
}

TEST_F(MainWindow, TheStatusLineAndTheIntervalFollowTheTransformation) {
    install(SampleGame::happy_ten, 60);
    launch();
    const auto choose_interval = [this] {
        through("n_gqcl", "f_jgcl", [](QDialog& dialog) {
            click(dialog, "rb_jgqs");
            click(dialog, "b_ok");
        });
    };
    choose_interval();
    EXPECT_EQ(status(), "快乐十分  原始玩法  间隔期数:1,间隔位移:0  无变换");
    through("n_sjbh", "f_bh", [](QDialog& dialog) {
        choose(dialog, "cb_bhstyle", "变换2");
        click(dialog, "b_ok");
    });
    EXPECT_EQ(status(), "快乐十分  原始玩法  无间隔  变换2");
    click(window(), "n_gqcl");
    EXPECT_TRUE(user.take_messages().value(0).startsWith("由于现在是变换过的开奖数据"));

    through("n_gxsjq", "f_gxsjq", [](QDialog& dialog) { click(dialog, "b_return"); });
    EXPECT_EQ(status(), "快乐十分  原始玩法  无间隔  无变换");
    choose_interval();
}

TEST_F(MainWindow, APlaywayIsAppliedBroadcastAndRemembered) {
    install(SampleGame::five_of_eleven, {{9, 3, 5, 1, 2}});
    launch();
    std::vector<Broadcast> heard;
    QObject::connect(&core().broadcasts, &Broadcasts::broadcast_message,
                     [&](Broadcast message) { heard.push_back(message); });
    through("n_playsel", "f_playsel", [](QDialog& dialog) {
        EXPECT_FALSE(find<QWidget>(dialog, "rb_6").isEnabled());
        click(dialog, "rb_3_x");
        screenshot(dialog, "play_modes");
        click(dialog, "b_ok");
    });
    EXPECT_THAT(heard, ElementsAre(WM_PLAYWAY_CHANGED, WM_DRAWS_CHANGED, WM_COLLECTIONS_RELOADED));

    relaunch();
    EXPECT_EQ(status(), "11选5  选三前组  无间隔  无变换");
    EXPECT_EQ(core().working_set.at(1), draw_record::of(2024001, Numbers{3, 5, 9}));
    through("n_cpdatainfo_perm", "f_perm_style", [](QDialog& dialog) {
        click(dialog, "rb_dx");
        click(dialog, "b_ok");
    });
    EXPECT_EQ(core().working_set.at(1), draw_record::of(2024001, Numbers{9, 3, 5}));
    through("n_playway", "f_playway", [](QDialog& dialog) {
        type_into(dialog, "e_site", "54");
        click(dialog, "b_ok");
    });
    EXPECT_EQ(core().working_set.at(1), draw_record::of(2024001, Numbers{2, 1}));
}

TEST_F(MainWindow, TheNoticeFeedsTheTickerAndOffersItsUpdate) {
    WebServer server;
    server.serve("/cpdata/11x5.txt", encode_936(QString("download:a,a,2,n:download 21info1:{{{" + QString(200, u'长') +
                                                        "|||file:///a}}}{{{短|||https://example.invalid/}}}:21info1")));
    install(SampleGame::happy_ten, 1);
    write_text(path("database/procinfo.ini"), "[basic]\nnotice_host=" + server.host());
    user.in_dialog("f_updatefile", [](QDialog& dialog) { click(dialog, "btn_cancel"); });
    launch();
    click(window(), "n_ggroll");
    EXPECT_EQ(text_of(window(), "l_status_info2"), "祝各位彩民朋友心想事成,万事如意!");

    auto& ticker = find<Ticker>(window(), "l_status_info1");
    QTest::mouseClick(&ticker, Qt::LeftButton);
    EXPECT_TRUE(user.take_opened().isEmpty());
    for (int tick = 0; tick < 410; ++tick) ticker.tick();
    EXPECT_LT(ticker.position().x(), 0);
    for (int tick = 0; tick < 10000 && ticker.text() != "短"; ++tick) ticker.tick();
    EXPECT_EQ(ticker.position(), QPoint(0, -ticker.height()));
    QTest::mouseClick(&ticker, Qt::LeftButton);
    EXPECT_THAT(user.take_opened(), ElementsAre(QUrl("https://example.invalid/")));
}

TEST_F(MainWindow, TheDataPluginAnnouncesOrFetchesANewerDraw) {
    install(SampleGame::three_digits, {{1, 2, 3}, {4, 5, 6}});
    write_bytes(path("database/vidoz.so"), read_bytes(build_dir() + "/tests/libdata_plugin.so"));
    launch();
    check_for_draws();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window().findChild<QWidget*>("f_inform"); }, 60000));
    auto& popup = find<QWidget>(window(), "f_inform");
    EXPECT_EQ(text_of(popup, "l_info"), "第2024003期 奖号【789】");
    screenshot(popup, "latest_draw");

    core().draw_store.append(draw_record::of(2024003, Numbers{7, 8, 9}));
    check_for_draws();
    EXPECT_TRUE(QTest::qWaitFor([&] { return popup.isHidden(); }, 60000));

    core().draw_store.setrecordcount(1);
    core().datainfo.b_auto_gxsjq = 1;
    check_for_draws();
    EXPECT_TRUE(QTest::qWaitFor([&] { return core().working_set.recordcount() == 1; }, 60000));
    EXPECT_TRUE(popup.isHidden());
}

/// Works the real keys under a real window manager.
class DesktopMenus : public ProgramTest {
protected:
    static void keys(const QString& names) {
        ASSERT_TRUE(xdotool(QStringList{"key", "--delay", "40"} + names.split(' ')));
    }
    /// The menu chosen on the bar, and the open one with its chosen item.
    QString menus() {
        const QAction* chosen = window().menuBar()->activeAction();
        const auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        const QAction* item = open ? open->activeAction() : nullptr;
        return (chosen ? chosen->text() : "-") + ' ' + (item ? item->text() : "-");
    }
    void await(const QString& wanted, const char* after) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return menus() == wanted; })) << after << ": " << menus().toStdString();
    }
};

TEST_F(DesktopMenus, AltAndF10ReachTheMenusInBothLooks) {
    install(SampleGame::happy_ten, 20);
    launch();
    for (const QString look : {"skinned", "plain"}) {
        if (look == "plain") {
            click(window(), "n_forbiddenskin");
            ASSERT_TRUE(QTest::qWaitFor([&] { return !skin::TFormSkinner::of(window()); }));
        }
        click(window(), "n_zhgl");
        window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
        QMenuBar& bar = *window().menuBar();
        const auto in_the_look = [&] { return bar.palette().window() == QApplication::palette().window(); };
        ASSERT_TRUE(QTest::qWaitFor(in_the_look));
        const QImage unmarked = bar.grab().toImage();

        keys("alt");
        await("功能组件 -", "Alt");
        EXPECT_TRUE(bar.grab().toImage() != unmarked) << qPrintable(look) << ": the menu chosen by Alt is marked";
        screenshot(window(), look + "_menu_chosen_by_alt");
        keys("Right Down");
        await("数据维护 彩种选择", "Right Down");
        keys("Escape");
        await("数据维护 -", "Escape");
        keys("Escape");
        await("- -", "a second Escape");
        EXPECT_TRUE(bar.grab().toImage() == unmarked) << qPrintable(look);

        keys("F10");
        await("功能组件 vude", "F10");
        if (QWidget* menu = QApplication::activePopupWidget()) screenshot(*menu, look + "_menu_opened_by_f10");
        keys("Right");
        await("数据维护 彩种选择", "Right");
        keys("Left");
        await("功能组件 vude", "Left");
        keys("Return");
        EXPECT_TRUE(QTest::qWaitFor([&] { return find<QWidget>(window(), "f_zh").isVisible(); })) << qPrintable(look);
        EXPECT_EQ(menus(), "- -");
    }
}

}  // namespace
}  // namespace lumora::app
