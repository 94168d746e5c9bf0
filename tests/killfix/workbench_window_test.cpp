#include <QMessageBox>
#include <QTest>

#include "killfix/ui/result_grid.h"
#include "killfix/workbench_test.h"

namespace lumora::killfix {
namespace {

using namespace testing;
using enum scheme_kind;
using Workbench = WorkbenchTest;

/// Over `three_draws` the second gives 1, 1, 5 and then 4.
const QStringList three_formulas{"5", "ref(z_num1,1)", "[q]7"};

TEST_F(Workbench, JudgesEveryKindByItsOwnRule) {
    open(SampleGame::super_lotto, three_draws);
    load_self_kill("z_num1");
    const std::tuple<scheme_kind, int, QString, QString> cases[] = {
        {hmsh, 2, "2|2024002|05 07 12 20 35 |05|01    正确|07| 01 05 07|2|1,3,|2|05,07,", "01 05 07 "},
        {hmsh, 3, "3|2024003|04 09 14 22 31 |05    正确|05    正确|07    正确| 05 07|0||0|", "05 07 "},
        {hmsh, 4, "|预测期||05|04|07| 04 05 07||||", "04 05 07 "},
        {hmsh, 5, "序号|期号|开奖号|公式1|公式2|公式3|杀号列表|杀错的公式个数|杀错的公式序号|杀错的号码个数|杀错的号码",
         ""},
        {hmsh, 6, "|正确率(%)||66.7|66.7|66.7|||||", ""},
        {hmtd, 2, "2|2024002|05 07 12 20 35 |05    正确|01|07    正确| 01 05 07|2|1,3,|2|05,07,", "01 05 07 "},
        {lmsh, 3, "3|2024003|02 07 |05    正确|05    正确|07| 05 07|1|3 ", "05  07  "},
        {fqtd, 3, "3|2024003|02 07 |05|05|07    正确| 05 07|1|03 |1|07 ", "05  07  "},
        {fqtd, 5,
         "序号|期号|副区号码|公式1|公式2|公式3|提胆列表|胆对的公式个数|胆对的公式序号|胆对的号码个数|胆对的号码", ""},
        {fqtd, 6, "|正确率||0|33.3|33.3|||||", ""},
        {hmsw, 2, "2|2024002|5 7 2 0 5 |5|1    正确|7| 1 5 7|2|1 3 |2|5 7 ", "1  5  7  "},
        {xtjs, 2, "2|2024002|05 07 12 20 35 |5|5|1    正确|7    正确| 1 5|1|1,", "1 5"},
        {selfsh, 2, "2|2024002|05 07 12 20 35-03 12 |5|5|1    正确|7    正确|  1   5   7 |1|1 ", "1  5  7  "},
    };
    for (const auto& [kind, row, cells, listed] : cases) {
        use(kind, three_formulas);
        EXPECT_EQ(grid_row(kind, row).join('|'), cells);
        click_grid_row(kind, row);
        EXPECT_EQ(text_of(*window, "m_" + key_of(kind) + "_hm"), listed) << cells.toStdString();
    }
    EXPECT_EQ(core().working_set.recordcount(), 3);

    const QColor green(139, 248, 145);
    const auto fill = [&](const char* grid, int row, int column) {
        return find<TableView>(*window, grid).contents().cell(row - 1, column).background;
    };
    EXPECT_EQ(fill("sg_hmsh", 2, 4), green);
    EXPECT_NE(fill("sg_hmsh", 3, 0), green);
    EXPECT_EQ(fill("sg_lmsh", 2, 0), green);
    EXPECT_NE(fill("sg_lmsh", 3, 3), green);
}

TEST_F(Workbench, BaseNumbersComeFromTheTableOfTheStyle) {
    open(SampleGame::three_digits, {{2, 1, 0}, {3, 3, 3}, {1, 0, 0}});
    const std::tuple<QString, QString, QStringList> cases[] = {
        {"单选", "001|500|210    正确", {"是", "否", "否"}},
        {"组六", "012    正确|500|210", {"是", "豹子号除外", "组三除外"}},
        {"组三", "001|500|210", {"组六除外", "豹子号除外", "是"}},
    };
    open_page(*window, "ts_ddtj");
    for (const auto& [style, cells, verdicts] : cases) {
        choose(*window, "cb_ddtj_style", style);
        EXPECT_EQ(text_of(*window, "cb_ddtj_gsgs"), "50");
        use(ddtj, {"1", "500", "210"});
        EXPECT_EQ(grid_row(ddtj, 1).mid(4).join('|'), cells);
        EXPECT_EQ(column_of(*window, "sg_ddtj", 3).first(3), verdicts);
        EXPECT_EQ(grid_row(ddtj, 5).at(4), style + "公式1");
    }
    click_grid_row(ddtj, 4);
    EXPECT_EQ(text_of(*window, "m_ddtj_hm"), "001") << "values without an entry are skipped";
    EXPECT_EQ(scheme_file("ddtj_z3").size(), 900);

    use(hmsh, {"0", "60", "7", "7", "[q]0-4"});
    EXPECT_EQ(grid_row(hmsh, 1).mid(3).join('|'), "00|60    正确|07    正确|07    正确|-4    正确| 00 07|1|1,|1|00,");
    choose(*window, "cb_hmsh_lbxs", "按频率从高到低");
    EXPECT_EQ(grid_row(hmsh, 4).at(8), "07 00 60 ");
}

TEST_F(Workbench, TheListNeverOutlivesItsGrid) {
    open(SampleGame::three_digits, {{2, 1, 0}, {3, 3, 3}, {1, 0, 0}});
    const QString first_number = "ref(z_num1,1)*111";
    open_page(*window, "ts_ddtj");
    choose(*window, "cb_ddtj_style", "组三");
    store->schemes(ddtj).replace(1, QStringList{"ref(z_num1,1)+2"} + QStringList(49, "11"));
    store->schemes(ddtj).save();
    choose(*window, "cb_ddtj_style", "单选");
    store->schemes(ddtj).replace(1, {"7", first_number});
    use(ddtj, {first_number, "5"});
    const auto listed = [&] { return text_of(*window, "m_ddtj_hm"); };
    EXPECT_EQ(listed(), "005,111") << "an analysis lists the next draw";

    // Each replaces the grid after a click on a row of the old one, whose list differs.
    const std::pair<std::function<void()>, QString> replacements[] = {
        {[&] { choose(*window, "cb_ddtj_fa", "方案二"); }, "007,111"},
        {[&] { choose(*window, "cb_ddtj_gsgs", "1"); }, "007"},
        {[&] {
             type_into(*window, "e_ddtj", "9");
             click(*window, "b_ddtj_save");
         },
         "009"},
        {[&] { choose(*window, "cb_ddtj_style", "组三"); }, "003,022"},
    };
    for (const auto& [replace, list] : replacements) {
        click_grid_row(ddtj, 2);
        ASSERT_NE(listed(), list);
        replace();
        EXPECT_EQ(listed(), list);
    }
    click(*window, "b_ddtj_zztz");
    EXPECT_THAT(core().bet_list.rows, ElementsAre(bet_row{{0, 0, 3}}, bet_row{{0, 2, 2}}));
    EXPECT_EQ(user.take_messages().size(), 1);

    // A grid that could not be filled leaves the help, which asks for a click.
    type_into(*window, "cb_ddtj_qsq", "7");
    QTest::keyClick(&find<QWidget>(*window, "cb_ddtj_qsq"), Qt::Key_Return);
    EXPECT_EQ(user.take_messages().size(), 1);
    click(*window, "b_ddtj_zztz");
    EXPECT_THAT(
        user.take_messages(),
        ElementsAre(Truly([](const QString& text) { return text.startsWith("请先在大底图表的某一期点击一下"); })));
}

TEST_F(Workbench, AFailingFormulaCountsAsOneAndIsReportedAfterTheRun) {
    open(SampleGame::super_lotto, three_draws);
    use(hmsh, {"", "[q]1)", "2"});
    EXPECT_THAT(user.take_messages(), ElementsAre("第2条公式有误：括号不匹配或位置不当"));
    EXPECT_THAT(grid_row(hmsh, 4).mid(3, 3), ElementsAre("01", "01", "02"));
    use(hmsh, {"[q])"});
    use(hmsh, {"2", "[q]max(-1)"});
    EXPECT_THAT(user.take_messages(), ElementsAre("第1条公式有误：公式开头只能是指标或数据或括号",
                                                  "第2条公式有误：函数参数开头只能是指标或数据或括号"));
    use(hmtd, {"[q]18/z_hw"});
    EXPECT_THAT(user.take_messages(),
                ElementsAre(Truly([](const QString& text) { return text.startsWith("第1条公式有误:"); })));
    EXPECT_THAT(column_of(*window, "sg_hmtd", 3).first(4), ElementsAre("04", "02", "01", "01"));
    use(hmtd, {"2", "z_hz+"});
    EXPECT_THAT(user.take_messages(), ElementsAre("第2条公式有误:运算符“+”后面缺少运算对象（第5个字符）"));

    load_self_kill("z_num1");
    use(selfsh, {"2", "nothing("});
    click_grid_row(selfsh, 4);
    EXPECT_THAT(user.take_messages(),
                ElementsAre("第2条公式有误：“(”没有配对的“)”（第8个字符）", "第2条公式有误，没有取值。"));
    EXPECT_THAT(grid_row(selfsh, 4).mid(4, 3), ElementsAre("2", "", "  1   2 "));
}

/// Tells, whenever a box comes up, which page of the workbench is on show: visible, alone, and painted.
class BoxWatcher : public QObject {
public:
    explicit BoxWatcher(const QTabWidget& tabs) : tabs_(tabs) { qApp->installEventFilter(this); }

    /// Forgets what was painted and seen before.
    void expect_box() {
        painted_.clear();
        seen.clear();
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted_.insert(watched);
        if (event->type() == QEvent::Show && qobject_cast<QMessageBox*>(watched)) seen << page_on_show();
        return false;
    }

    QStringList seen;

private:
    QString page_on_show() const {
        const QWidget& page = *tabs_.currentWidget();
        int visible = 0;
        for (int tab = 0; tab < tabs_.count(); ++tab) visible += tabs_.widget(tab)->isVisible();
        const auto* grid = page.findChild<TableView*>();
        const bool shown = page.window()->windowHandle()->isExposed() && page.isVisible() && visible == 1 &&
                           painted_.contains(grid->viewport());
        return page.objectName() + (shown ? " painted" : " not painted");
    }

    const QTabWidget& tabs_;
    QSet<QObject*> painted_;
};

TEST_F(Workbench, WhatFailsAsAPageComesUpIsReportedOverThatPage) {
    open(SampleGame::super_lotto, three_draws);
    store->schemes(hmtd).replace(store->settings(hmtd).scheme, {"[q]1)"});
    type_into(*window, "cb_hmsh_qsq", "7");
    BoxWatcher watcher(find<QTabWidget>(*window, "pc_tdsh"));
    const std::tuple<std::function<void()>, QString, QString> showings[] = {
        {[&] { open_page(*window, "ts_hmtd"); }, "ts_hmtd", "第1条公式有误:括号不匹配或位置不当"},
        {[&] {
             window->hide();
             window->show();
         },
         "ts_hmtd", "第1条公式有误:括号不匹配或位置不当"},
        // Also an analysis that cannot start.
        {[&] { open_page(*window, "ts_hmsh"); }, "ts_hmsh", "没有期号为 7 的开奖数据，请从列表中选择。"},
    };
    for (const auto& [show, page, message] : showings) {
        watcher.expect_box();
        show();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !watcher.seen.isEmpty(); })) << page.toStdString();
        EXPECT_THAT(watcher.seen, ElementsAre(page + " painted"));
        EXPECT_THAT(user.take_messages(), ElementsAre(message));
    }
}

TEST_F(Workbench, TheSynthesisReportsAFailingFormulaOverItsPaintedPage) {
    open(SampleGame::super_lotto, three_draws);
    user.in_dialog("f_fazh", [&](QDialog& dialog) {
        BoxWatcher watcher(find<QTabWidget>(dialog, "pc_fazh"));
        store->schemes(hmsh).replace(0, {"z_hz+"});
        for (const QString page : {"ts_fazh", "ts_fabj"}) {
            watcher.expect_box();
            open_page(dialog, page);
            EXPECT_TRUE(QTest::qWaitFor([&] { return !watcher.seen.isEmpty(); })) << page.toStdString();
            EXPECT_THAT(watcher.seen, ElementsAre(page + " painted"));
            EXPECT_THAT(user.take_messages(), ElementsAre("公式有误：运算符“+”后面缺少运算对象（第5个字符）"));
        }
        dialog.close();
    });
    click(*window, "n_fazh");
}

TEST_F(Workbench, ShowsThePagesOfTheGameOverItsLastFiftyDraws) {
    for (const auto& [game, pages] : {std::pair(SampleGame::super_lotto, "11111011"),
                                      {SampleGame::three_digits, "10100111"},
                                      {SampleGame::double_colour, "11101011"}}) {
        window.reset();
        combine.reset();
        open(game, 80);
        QString shown;
        for (int tab = 0; tab < kind_count; ++tab)
            shown += find<QTabWidget>(*window, "pc_tdsh").isTabVisible(tab) ? '1' : '0';
        EXPECT_EQ(shown, pages);
        EXPECT_EQ(column_of(*window, "sg_hmsh").size(), 53);
        EXPECT_EQ(grid_row(hmsh, 1).at(1).toInt(), core().working_set.at(31).id());
        for (int tab = 0; tab < kind_count; ++tab) {
            if (shown[tab] == '0') continue;
            const auto kind = scheme_kind(tab);
            if (kind == selfsh) load_self_kill("z_hw");
            use(kind, random_formulas(8, store->subject(kind).formula_range(3), store->random));
            screenshot(*window, "tdsh_" + key_of(kind));
        }
    }
}

TEST_F(Workbench, TheEditorAlwaysHoldsTheSlotThatWillBeStored) {
    open(SampleGame::super_lotto, three_draws);
    use(hmtd, {"1", "2", "3"});
    choose(*window, "cb_hmtd_tdgs", "3");
    choose(*window, "cb_hmtd_gsgs", "2");
    EXPECT_EQ(text_of(*window, "e_hmtd"), "1");
    type_into(*window, "cb_hmtd_tdgs", "3");
    EXPECT_EQ(text_of(*window, "e_hmtd"), "3");
    choose(*window, "cb_hmtd_fa", "方案二");
    EXPECT_EQ(text_of(*window, "e_hmtd"), "ref(z_hw,1)");
    type_into(*window, "e_hmtd", "33");
    click(*window, "b_hmtd_save");
    EXPECT_EQ(scheme_file("hmtd").indexOf("33"), 17);

    type_into(*window, "e_hmtd", "34");
    for (const auto& [box, text] :
         {std::pair("cb_hmtd_tdgs", "16"), {"cb_hmtd_fa", "方案"}, {"cb_hmtd_gsgs", "16"}, {"cb_hmtd_qsq", "7"}}) {
        const QString good = text_of(*window, box);
        type_into(*window, box, text);
        click(*window, "b_hmtd_save");
        EXPECT_EQ(user.take_messages().size(), 1) << box;
        EXPECT_EQ(scheme_file("hmtd").indexOf("33"), 17) << box;
        type_into(*window, box, good);
        type_into(*window, "e_hmtd", "34");
    }

    type_into(*window, "cb_hmtd_gsgs", "0");
    QTest::keyClick(&find<QWidget>(*window, "cb_hmtd_gsgs"), Qt::Key_Return);
    EXPECT_EQ(grid_row(hmtd, 1).mid(3).join('|'), "|0||0|");
}

TEST_F(Workbench, SortingKeepsTheOrderOfEqualFormulasAndSavesAtOnce) {
    open(SampleGame::super_lotto, three_draws);
    store->schemes(hmsh).replace(0, {"17"}, 5);
    use(hmsh, {"3", "8", "1+2", "z_num1", "2+1"});
    click(*window, "n_gsplsort");
    EXPECT_THAT(user.take_messages(), ElementsAre("请先在上面图表中选中排序要依据的那一期所在行。"));

    click_grid_row(hmsh, 4);
    user.will_answer(Answer::cancel);
    click(*window, "n_gsplsort");
    user.will_answer(Answer::no);
    click(*window, "n_gsplsort");
    EXPECT_THAT(scheme_file("hmsh").first(6), ElementsAre("8", "z_num1", "3", "1+2", "2+1", "17"));
    user.will_answer(Answer::yes);
    click(*window, "n_gszqlsort");
    EXPECT_THAT(scheme_file("hmsh").first(6), ElementsAre("8", "3", "1+2", "2+1", "z_num1", "17"));
    EXPECT_THAT(grid_row(hmsh, 6).mid(3, 5), ElementsAre("100", "66.7", "66.7", "66.7", "0"));
    EXPECT_EQ(user.take_messages().size(), 3);
}

TEST_F(Workbench, TheIndicatorListChangesOnlyOnConfirmation) {
    open(SampleGame::super_lotto, three_draws);
    open_page(*window, "ts_xtjs");
    for (const char* way_out : {"b_cancel", "b_ok"}) {
        EXPECT_TRUE(QFile::exists(path("save/tdsh/杀百位2.txt")));
        user.in_dialog("f_zbcollect", [&](QDialog& dialog) {
            click_row(dialog, "lb_zb", 0);
            click(dialog, "b_delete");
            user.in_dialog("f_zbchoose", [](QDialog& chooser) {
                type_into(chooser, "e_zbcode", "z_hw");
                click(chooser, "b_ok");
            });
            click(dialog, "b_add");
            screenshot(dialog, "zbcollect");
            click(dialog, way_out);
        });
        click(*window, "b_xtjs_zbchoose");
    }
    EXPECT_FALSE(QFile::exists(path("save/tdsh/杀百位2.txt")));
    EXPECT_THAT(read_lines(path("save/tdsh/xtjs_zb.txt")),
                ElementsAre("十位    z_num2", "个位    z_num3", "z_hw    z_hw"));
    EXPECT_THAT(column_of(*window, "sg_xtjs", 3).first(3), ElementsAre("2", "7", "9"));

    // The schemes in memory stay those of the last good indicator, and must not be edited in another's name.
    store->replace_indicator_list({"坏    nothing("}, {});
    type_into(*window, "e_xtjs", "1");
    click(*window, "b_xtjs_save");
    EXPECT_THAT(user.take_messages(), ElementsAre("无权限使用该指标，或指标有误：“(”没有配对的“)”（第8个字符）"));
    EXPECT_NE(scheme_file("杀十位").first(), "1");
}

TEST_F(Workbench, AFaultyIndicatorLeavesNoOtherOnesResultsToBeSentOn) {
    open(SampleGame::super_lotto, three_draws);
    load_self_kill("z_hw");
    load_self_kill("nothing(");
    EXPECT_THAT(column_of(*window, "sg_selfsh"), IsEmpty());
    click(*window, "b_selfsh_convtocond");
    EXPECT_THAT(user.take_messages(), ElementsAre("自定义指标有误：“(”没有配对的“)”（第8个字符）", "请先进行分析。"));

    write_lines(path("save/tdsh/xtjs_zb.txt"), {"百位    z_num1", "坏    nothing("});
    store->load();
    open_page(*window, "ts_xtjs");
    choose(*window, "combo_xtjs_zb", "坏    nothing(");
    click(*window, "n_yctogl");
    EXPECT_EQ(user.take_messages(), QStringList(2, "无权限使用该指标，或指标有误：“(”没有配对的“)”（第8个字符）"));
    EXPECT_THAT(indicators->custom_conditions.lines(), IsEmpty());
}

TEST_F(Workbench, AnIndicatorThatFailedToLoadNeverOverwritesAnotherOnesSchemes) {
    write_lines(path("save/tdsh/xtjs_zb.txt"), {"百位    z_num1", "商    9/(z_num1-5)"});
    open(SampleGame::super_lotto, three_draws);
    const QStringList before = scheme_file("杀百位");
    open_page(*window, "ts_xtjs");
    choose(*window, "combo_xtjs_zb", "商    9/(z_num1-5)");
    core().working_set.remove_draw(2024002);
    click(*window, "n_xtjs_randfa");
    EXPECT_THAT(user.take_messages(), ElementsAre("形态指标有误!", "请重新选择指标，以载入它的方案。"));
    click(*window, "rb_xtjs_zb");
    type_into(*window, "e_xtjs", "1");
    click(*window, "b_xtjs_save");
    EXPECT_EQ(scheme_file("杀商").first(), "1");
    EXPECT_EQ(scheme_file("杀百位"), before);
}

TEST_F(Workbench, ADoubleClickOnSomeLabelsBringsOutTheSearchButtons) {
    open(SampleGame::super_lotto, three_draws);
    auto& search = find<QWidget>(*window, "b_lmsh_gsss");
    for (const auto& [name, reveals] : {std::pair("l_hmsh_qsq", true), {"l_hmtd_qsq", false}, {"l_selfsh_qz", true}}) {
        search.hide();
        QTest::mouseDClick(&find<QWidget>(*window, name), Qt::LeftButton);
        EXPECT_EQ(search.isHidden(), !reveals) << name;
    }
}

TEST_F(Workbench, GeneratesASelfKillFileAndLoadsIt) {
    open(SampleGame::super_lotto, three_draws);
    open_page(*window, "ts_selfsh");
    EXPECT_FALSE(find<QWidget>(*window, "b_selfsh_save").isEnabled());
    user.in_dialog("f_zbchoose", [](QDialog& chooser) {
        type_into(chooser, "e_zbcode", "z_num2");
        type_into(chooser, "e_zbname", "二号");
        click(chooser, "b_ok");
    });
    user.in_dialog("f_selfsh_set", [](QDialog& dialog) { click(dialog, "b_ok"); });
    user.will_choose_file(path("made"));
    click(*window, "b_selfgs_gene");
    type_into(*window, "e_selfsh", "6");
    click(*window, "b_selfsh_save");
    const QStringList lines = read_lines(path("made.scs"));
    ASSERT_EQ(lines.size(), 1004);
    EXPECT_THAT(lines.first(5), ElementsAre("z_num2", "二号", "2", "9", "6"));
    EXPECT_TRUE(lines.last().endsWith(")%8+2"));
}

}  // namespace
}  // namespace lumora::killfix
