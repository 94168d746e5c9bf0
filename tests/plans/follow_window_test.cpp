#include <QClipboard>
#include <QProcess>
#include <QScrollBar>
#include <QTest>
#include <QThread>

#include "plans/follow_fixture.h"
#include "platform/files.h"
#include "platform/ui/foreign_windows.h"
#include "support/build_paths.h"

namespace lumora::plans {
namespace {

using testing::ElementsAre;

class FollowWindow : public FollowPlansTest {
protected:
    FollowWindow() { start_two_days(); }

    QStringList text() { return text_of(*window, "m_ssjh").split('\n'); }
    QString open_line() { return text().filter("进行中").value(0); }
    tzhgl_ssjh_item_data& item(int index = 0) { return plans->plan_table.items[index]; }
    static QString clipboard() { return QApplication::clipboard()->text(); }
    void menu(const QString& name) { click_hidden(*window, name); }

    void through(const QString& button, const QString& dialog, std::function<void(QDialog&)> work) {
        user.in_dialog(dialog, std::move(work));
        click(*window, button);
    }
};

TEST_F(FollowWindow, EverySettingRunsThePlanAgainAndIsKeptWithIt) {
    tzhgl_ssjh_item_data blank{"新", "杀尾", 0, 0, 0, 0, 0, 0};
    core().working_set.append(draw_record::of(PREDICTION_DRAW_ID));
    Tf_zhgl& shown = open_plans({plan_item("任选一", 1), blank});
    EXPECT_EQ(core().working_set.recordcount(), 7);
    EXPECT_THAT(row_of(shown, "sg_ssjh_kjh", 6), ElementsAre("240302001", "555"));
    type_into(shown, "e_ssjh_hmgs", "2");
    type_into(shown, "e_ssjh_zq", "4");
    EXPECT_EQ(open_line(), "002-005期 <任选一> 定2码【3,5】计划进行中[1]");
    type_into(shown, "e_ssjh_qs", "3");
    EXPECT_EQ(text_of(shown, "e_ssjh_fix_qsq"), "240301005");
    EXPECT_TRUE(text()[2].startsWith("005-"));
    click(shown, "cb_ssjh_fix_qsq");
    user.in_dialog("f_qh", [](QDialog& chooser) {
        choose(chooser, "cb_qh", "240301003");
        click(chooser, "b_ok");
    });
    QTest::mouseClick(&find<QLineEdit>(shown, "e_ssjh_fix_qsq"), Qt::LeftButton);
    EXPECT_TRUE(text()[2].startsWith("003-"));

    choose(shown, "combo_ssjh_fa", "方案2");
    EXPECT_TRUE(item().a_str_ssjh_gs[1].startsWith("ref("));
    type_into(shown, "e_ssjh_gs", "980");
    click(shown, "b_ssjh_apply");
    click(shown, "cb_ssjh_sort");
    const tzhgl_ssjh_item_data expected{"任选一", "任选一", 0, 1, 1, 3, 2, 4, 240301003, {three_five_seven, "980"}};
    EXPECT_TRUE(open_line().contains("【9,8】"));

    click_row(shown, "lb_ssjh_item_style", 1);
    EXPECT_EQ(text()[0], "【福彩3D】预测 <新> 杀3码 3期计划");
    EXPECT_EQ(text_of(shown, "e_ssjh_qs"), "20");
    click_row(shown, "lb_ssjh_item_style", 0);
    EXPECT_EQ(item(), expected);
    click(shown, "rb_ssjh_onlytoday");
    EXPECT_EQ(text()[2], "001-004期 <任选一> 定2码【9,8】计划进行中[2]");
    EXPECT_FALSE(find<QWidget>(shown, "e_ssjh_qs").isEnabled());
    screenshot(shown, "plans_digits");
    click(shown, "p_ifshow");
    EXPECT_FALSE(find<QWidget>(shown, "sg_ssjh_kjh").isVisible());

    type_into(shown, "e_ssjh_gs", "1/(z_num1-z_num1)");
    click(shown, "b_ssjh_apply");
    EXPECT_THAT(user.take_messages(), ElementsAre(bad_plan_formula_text));
    EXPECT_EQ(text_of(shown, "l_zh_count"), "计划组号：0注");
    click(shown, "b_ssjh_fzjhjg");
    EXPECT_EQ(clipboard(), "");
}

TEST_F(FollowWindow, AFormulaThatDoesNotCompileIsExplainedAndLeavesThePlanAsItWas) {
    Tf_zhgl& shown = open_plans({plan_item("任选一", 1), plan_item("任选二", 2)});
    const QStringList results = text();
    ASSERT_FALSE(open_line().isEmpty());
    const auto apply = [&](const QString& formula) {
        type_into(shown, "e_ssjh_gs", formula);
        click(shown, "b_ssjh_apply");
        return user.take_messages();
    };
    const QString bad = bad_plan_formula_text;
    EXPECT_THAT(apply("ref(z_hz,1"), ElementsAre(bad + "\n“(”没有配对的“)”（第4个字符）"));
    EXPECT_THAT(apply("3570~z_hz+"), ElementsAre(bad + "\n运算符“+”后面缺少运算对象（第10个字符）"));
    EXPECT_THAT(apply("3570$1~2$z_x"), ElementsAre(bad + "\n没有名为“z_x”的变量或常量（第10个字符）"));
    EXPECT_EQ(text_of(shown, "e_ssjh_gs"), "3570$1~2$z_x");
    EXPECT_EQ(item().formula(), three_five_seven);
    EXPECT_EQ(text(), results);
    EXPECT_NE(text_of(shown, "l_zh_count"), "计划组号：0注");

    click_row(shown, "lb_ssjh_item_style", 1);
    click_row(shown, "lb_ssjh_item_style", 0);
    EXPECT_EQ(text_of(shown, "e_ssjh_gs"), three_five_seven);
    EXPECT_EQ(text(), results);
    EXPECT_THAT(apply("(3570)"), ElementsAre());
    EXPECT_EQ(item().formula(), "(3570)");
}

TEST_F(FollowWindow, TextsAndBetsGoOutInFull) {
    Tf_zhgl& shown = open_plans({plan_item("单选大底", 12, "7")});
    EXPECT_TRUE(open_line().contains("...(略)"));
    click(shown, "b_ssjh_fzjhjg");
    EXPECT_EQ(clipboard(), "000 001 002 003 004 005 006 007 008 009 010 011");
    user.will_choose_file(path("plan"));
    click(shown, "b_ssjh_scwz");
    EXPECT_EQ(read_lines(path("plan.txt")), text());
    EXPECT_EQ(user.take_opened().size(), 1);

    EXPECT_EQ(text_of(shown, "l_zh_count"), "计划组号：12注");
    menu("n_copyzh");
    EXPECT_EQ(clipboard(), "000 001 002 003 004\r\n005 006 007 008 009\r\n010 011");
    write_lines(path("bets.txt"), {"305,530 053", "112"});
    user.will_choose_file(path("bets.txt"));
    menu("n_loadzh");
    menu("n_dtoz");
    EXPECT_EQ(text_of(shown, "m_zh_result"), "035 112");
    menu("n_ztod");
    user.in_dialog("f_zq_lczh", [](QDialog& removal) {
        type_into(removal, "m_delete", "112 121\n02 01 01");
        click(removal, "b_ok");
    });
    menu("n_zq_lczh");
    user.will_choose_file(path("kept"));
    menu("n_savezh");
    EXPECT_THAT(read_lines(path("kept.txt")), ElementsAre("035 053 305 350 530", "503"));
    menu("n_zq_clearzh");
    EXPECT_EQ(text_of(shown, "l_zh_count"), "计划组号：0注");
}

TEST_F(FollowWindow, TheNewestDrawAndTheLastLineStayInSightWhenTheViewsGetLower) {
    for (int id = 240302002; id <= 240302060; ++id) core().draw_store.put(draw_record::of(id, Numbers{1, 2, 3}));
    core().rebuild_working_set();
    Tf_zhgl& shown = open_plans({plan_item("任选一", 1)});
    QScrollBar& draws = *find<TableView>(shown, "sg_ssjh_kjh").verticalScrollBar();
    QScrollBar& lines = *find<QPlainTextEdit>(shown, "m_ssjh").verticalScrollBar();
    ASSERT_GT(draws.maximum(), 0);
    ASSERT_GT(lines.maximum(), 0);
    EXPECT_EQ(draws.value(), draws.maximum());
    EXPECT_EQ(lines.value(), lines.maximum());
    const auto lower = [&](int height) {
        shown.resize(shown.width(), height);
        QApplication::processEvents();
    };
    lower(560);
    EXPECT_EQ(draws.value(), draws.maximum());
    EXPECT_EQ(lines.value(), lines.maximum());
    draws.setValue(0);
    lower(520);
    EXPECT_EQ(draws.value(), 0) << "a view the user scrolled away stays where it is";
}

TEST_F(FollowWindow, TheEditorChangesNamesAndTypesButFormulasKeepTheirPlaces) {
    Tf_zhgl& shown = open_plans({plan_item("尾胆", 1), plan_item("直选复式", 2, "7~7~7")});
    through("b_ssjh_editor", "f_zhgl_ssjh_editor", [&](QDialog& editor) {
        click(editor, "b_modify");
        choose(editor, "combo_jhlx", "指标");
        click(editor, "b_add");
        type_into(editor, "e_jhmm", " 和值 ");
        click(editor, "b_add");
        type_into(editor, "e_zb_caption", "和值");
        type_into(editor, "e_zb_code", "z_hz");
        click(editor, "b_add");
        click_row(editor, "lb_jhxm", 1);
        type_into(editor, "e_jhmm", "直选");
        click(editor, "b_modify");
        click_row(editor, "lb_jhxm", 2);
        screenshot(editor, "plans_editor");
        click(editor, "b_up");
        click(editor, "b_up");
        click(editor, "b_ok");
    });
    EXPECT_THAT(user.take_messages(), ElementsAre("请先在右边列表中选择要修改的计划项目。", "计划命名不能为空！",
                                                  "指标代码不能为空，请点击“选择指标”按钮选择好指标!"));
    EXPECT_THAT(plans->plan_table.item_lines(), ElementsAre("和值|和值 z_hz", "尾胆|尾胆", "直选|直选复式"));
    EXPECT_EQ(item().formula(), three_five_seven);
    EXPECT_EQ(text()[0], "【福彩3D】预测 <和值> 定1个值 3期计划");

    user.will_choose_file(path("set"));
    menu("n_ssjh_save_set");
    type_into(shown, "e_ssjh_zq", "9");
    user.will_choose_file(path("set.ini"));
    menu("n_ssjh_load_set");
    click(shown, "cb_ssjh_nolong");
    EXPECT_EQ(item().i_ssjh_zq, 3);

    through("b_ssjh_editor", "f_zhgl_ssjh_editor", [](QDialog& editor) {
        click(editor, "b_clear");
        click(editor, "b_ok");
    });
    add_draw(240302002, {1, 2, 3});
    EXPECT_THAT(text(), ElementsAre(""));
    EXPECT_THAT(user.take_messages(), testing::IsEmpty());
}

TEST_F(FollowWindow, TheLibraryKeepsFormulasByPlan) {
    Tf_zhgl& shown = open_plans({plan_item("不定位胆码", 1)});
    plans->plan_formula_library.add({.formula = "1", .plan_name = "别的"});
    for (const char* formula : {three_five_seven, "2", "9 8 0"}) {
        type_into(shown, "e_ssjh_gs", formula);
        click(shown, "b_ssjh_savegs");
    }
    through("b_ssjh_loadgs", "f_zhgl_ssjh_gs_library", [&](QDialog& library) {
        click_row(library, "sg_library", 0);
        EXPECT_EQ(text_of(library, "m_history"),
                  "从240301001期到240302001期（共7期）的统计结果：当前共有3个计划，其中错误1个，"
                  "正确率:66.7 %；最大连对1个，当前连对1个，最大连错1个，当前连错0个");
        screenshot(library, "plans_library");
        click_row(library, "sg_library", 1);
        click(library, "b_delete");
        user.will_answer(Answer::no);
        click(library, "b_clear");
        EXPECT_THAT(column_of(library, "sg_library", 1), ElementsAre(three_five_seven, "9 8 0"));
        click(library, "b_ok");
    });
    EXPECT_EQ(item().formula(), "980");
    through("b_ssjh_loadgs", "f_zhgl_ssjh_gs_library", [&](QDialog& library) {
        user.will_answer(Answer::yes);
        click(library, "b_clear");
        click(library, "b_ok");
    });
    EXPECT_EQ(item().formula(), "980");
    EXPECT_EQ(plans->plan_formula_library.entries.size(), 1u);
    EXPECT_THAT(user.take_messages(), testing::Each("是否清空当前类型所有公式?"));
}

TEST_F(FollowWindow, TheSearchHandsBackOnlyAnAcceptedOrClickedFormula) {
    start(SampleGame::three_digits, 100);
    open_plans({plan_item("不定位胆码", 1)});
    plans->random.seed(1);
    through("b_ssjh_search", "f_zhgl_searchgs", [&](QDialog& search) {
        type_into(search, "e_zql_to", "10");
        click(search, "b_ok");
        QTest::qWait(60);
        EXPECT_EQ(search.windowTitle(), "智能搜索公式 正在搜索中，请稍候...");
        click(search, "b_stop");
        click(search, "b_apply");
    });
    EXPECT_EQ(item().formula(), three_five_seven);

    QStringList clicked;
    through("b_ssjh_search", "f_zhgl_searchgs", [&](QDialog& search) {
        type_into(search, "e_zql_from", "50");
        type_into(search, "e_zql_to", "100");
        type_into(search, "e_gs_count", "12");
        click(search, "b_ok");
        EXPECT_TRUE(QTest::qWaitFor([&] { return find<QWidget>(search, "b_apply").isEnabled(); }, 60'000));
        EXPECT_EQ(text_of(search, "m_state"),
                  "【福彩3D】预测 <不定位胆码> 定1码 3期计划  运算期数：20期\n搜索进度：12 / 12");
        const auto accuracies = [&] {
            std::vector<double> values;
            for (const QString& cell : column_of(search, "sg_result", 1)) values.push_back(cell.toDouble());
            return values;
        };
        click_row(search, "sg_result", 3, 1);
        EXPECT_TRUE(std::ranges::is_sorted(accuracies()) && accuracies()[0] >= 50);
        screenshot(search, "plans_search");
        user.in_dialog("f_memo", [&](QDialog& statistics) {
            const auto sevens = column_of(search, "sg_result", 9).count("7");
            EXPECT_EQ(text_of(statistics, "m_content").split('\n')[8], QString("数字 7 出现 %1 次").arg(sevens));
            statistics.reject();
        });
        click(search, "b_tj");
        clicked = row_of(search, "sg_result", 0);
        double_click_row(search, "sg_result", 0, 1);
        EXPECT_TRUE(std::ranges::is_sorted(accuracies(), std::greater()));
    });
    EXPECT_EQ(item().formula(), clicked[0]);
    EXPECT_TRUE(text().contains(
        QString("当前共有%1个计划，其中错误%2个，正确率:%3 %").arg(clicked[2], clicked[3], clicked[1])));

    // The rows outlast the dialog, and are kept with the draws that their record covers.
    add_draw(250101001, {1, 2, 3});
    through("b_ssjh_search", "f_zhgl_searchgs", [](QDialog& search) {
        click(search, "b_saveall");
        click(search, "b_cancel");
    });
    const auto kept = plans->plan_formula_library.entries_of("不定位胆码");
    ASSERT_EQ(kept.size(), 12u);
    EXPECT_TRUE(kept[0].history.contains("（共20期）"));
}

TEST_F(FollowWindow, OnlyANewerDrawIsSentAutomaticallyEvenOffScreen) {
    core().datainfo.b_deliver_auto = 1;
    QApplication::clipboard()->setText("别的");
    open_plans({plan_item("不定位胆码", 1)}).hide();
    add_draw(240301007, {1, 2, 4});
    EXPECT_EQ(clipboard(), "别的");
    add_draw(240302002, {3, 3, 3});
    EXPECT_TRUE(clipboard().contains("003-005期 <不定位胆码> 定1码【3】计划进行中[1]"));

    QApplication::clipboard()->setText("别的");
    window->show();
    core().datainfo.b_deliver_auto = 0;
    add_draw(240302003, {3, 3, 3});
    EXPECT_EQ(clipboard(), "别的");
    EXPECT_FALSE(plans->plan_delivery_pending);
}

TEST_F(FollowWindow, TheHigherDrawNumbersOfAnotherLotteryTypeAreNotSentAsNews) {
    Tf_zhgl& shown = open_plans({plan_item("不定位胆码", 1)});
    core().datainfo.b_deliver_auto = 1;
    QApplication::clipboard()->setText("别的");
    plans->load_table();
    item() = plan_item("尾胆", 1);
    shown.receive(WM_PLAYWAY_CHANGED);
    add_draw(250101001, {1, 2, 4});
    EXPECT_EQ(clipboard(), "别的");
    add_draw(250101002, {3, 3, 3});
    EXPECT_TRUE(clipboard().contains("<尾胆>"));
}

TEST_F(FollowWindow, SetOperationsReadTheirFilesAsTheCurrentGameWritesThem) {
    open_plans({plan_item("不定位胆码", 1)});
    core().game.is_lotto = true;
    user.in_dialog("f_jqys", [](QDialog& operation) { operation.reject(); });
    menu("n_jqys");
    core().game.is_lotto = false;

    write_lines(path("a.txt"), {"305 412 007"});
    write_lines(path("b.txt"), {"007 999", "305"});
    user.in_dialog("f_jqys", [&](QDialog& operation) {
        for (const char* file : {"a.txt", "b.txt"}) {
            user.will_choose_file(path(file));
            click(operation, "b_add");
        }
        click(operation, "b_start");
        click(operation, "b_ok");
    });
    menu("n_jqys");
    EXPECT_THAT(text_of(*window, "m_zh_result").split(' '), testing::UnorderedElementsAre("305", "007"));
    EXPECT_EQ(text_of(*window, "l_zh_count"), "计划组号：2注");
}

/// A store whose draw numbers have this many digits, with three draws of one day or year and forty of the next.
class FollowLabels : public FollowPlansTest, public testing::WithParamInterface<int> {
protected:
    FollowLabels() {
        start(SampleGame::three_digits, 0);
        const std::int32_t before = GetParam() == 7 ? 2025000 : 240309000, day = GetParam() == 7 ? 2026000 : 240310000;
        for (const std::int32_t id : {before + 150, before + 151, before + 152}) put(id);
        for (std::int32_t within = 1; within <= 40; ++within) put(day + within);
        core().rebuild_working_set();
    }

    void put(std::int32_t id) {
        const int i = id % 1000;
        core().draw_store.put(draw_record::of(id, Numbers{i % 10, i * 3 % 10, i * 7 % 10}));
    }

    /// The lines of the plan text, which must all label their draws by three digits.
    QStringList text() {
        static const QRegularExpression ended(R"(^\d{3}-\d{3}期 <不定位胆码> 定1码【\d】\d{3}期 奖号:\d\d \d\d \d\d )");
        static const QRegularExpression open(R"(^\d{3}-\d{3}期 <不定位胆码> 定1码【\d】计划进行中\[\d\]$)");
        const QStringList lines = text_of(*window, "m_ssjh").split('\n');
        const int plans = int(lines.filter("期 奖号:").size());
        EXPECT_GT(plans, 3);
        for (const QString& line : lines.mid(2, plans)) EXPECT_TRUE(ended.match(line).hasMatch()) << qPrintable(line);
        EXPECT_TRUE(open.match(lines.value(2 + plans)).hasMatch()) << qPrintable(lines.value(2 + plans));
        return lines;
    }
};

TEST_P(FollowLabels, ADrawIsLabelledByItsLastThreeDigitsEverywhere) {
    Tf_zhgl& shown = open_plans({plan_item("不定位胆码", 1)});
    EXPECT_TRUE(text().value(2).startsWith("021-023期 <不定位胆码> 定1码【3】")) << qPrintable(text()[2]);
    type_into(shown, "e_ssjh_qs", "42");
    EXPECT_TRUE(text()[2].startsWith("151-001期 ")) << qPrintable(text()[2]);
    EXPECT_TRUE(text()[3].startsWith("152-002期 ")) << qPrintable(text()[3]);

    // The run starts at the day's or the year's first draw, not at the last one whose seventh digit is 1.
    click(shown, "rb_ssjh_onlytoday");
    const QStringList today = text();
    EXPECT_TRUE(today[2].startsWith("001-003期 <不定位胆码> 定1码【3】")) << qPrintable(today[2]);
    EXPECT_TRUE(today.value(17).startsWith("037-039期 <不定位胆码> 定1码【3】039期 奖号:09 07 03 中 3期中"));
    EXPECT_EQ(today.value(18), "040-042期 <不定位胆码> 定1码【3】计划进行中[2]");

    user.will_choose_file(path("plan"));
    click(shown, "b_ssjh_scwz");
    EXPECT_EQ(read_lines(path("plan.txt")), today);
    EXPECT_EQ(user.take_opened().size(), 1);
    core().datainfo.str_deliver_qqlist = "";
    click(shown, "b_deliver");
    EXPECT_EQ(QApplication::clipboard()->text(), today.join('\n'));

    // The search rates its formulas over the same draws: the forty of the day.
    user.in_dialog("f_zhgl_searchgs", [](QDialog& search) {
        EXPECT_TRUE(
            text_of(search, "m_state").startsWith("【福彩3D】预测 <不定位胆码> 定1码 3期计划  运算期数：40期\n"))
            << qPrintable(text_of(search, "m_state"));
        click(search, "b_cancel");
    });
    click(shown, "b_ssjh_search");
    EXPECT_THAT(user.take_messages(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Digits, FollowLabels, testing::Values(7, 9),
                         [](const auto& info) { return QString("Of%1").arg(info.param).toStdString(); });

/// A chat window of another process.
class Chat {
public:
    explicit Chat(const QString& title) {
        process_.start(build_dir() + "/tests/chat_window", {title});
        EXPECT_EQ(next_line(), "ready");
    }
    ~Chat() {
        process_.kill();
        process_.waitForFinished();
    }

    bool has_spoken() const { return process_.canReadLine(); }
    QString next_line() {
        return QTest::qWaitFor([this] { return has_spoken(); }, 30'000) ? QString(process_.readLine()).trimmed()
                                                                        : QString();
    }

private:
    QProcess process_;
};

using DesktopPlanDelivery = FollowWindow;

TEST_F(DesktopPlanDelivery, ListedWindowsGetTheTextAndTheSendKey) {
    Tf_zhgl& shown = open_plans({plan_item("不定位胆码", 1)});
    Chat longer("彩友群(1)二"), group("彩友群(1)"), other("B");
    core().datainfo.str_deliver_qqlist = "没有的\\彩友群(1)\\B";
    for (int choice = 0; const char* keys : {"Ctrl+Return ", "Return ", "Alt+S "}) {
        if (choice == 2) core().datainfo.str_deliver_qqlist += '\\';
        core().datainfo.b_deliver_button_set = choice++;
        click(shown, "b_deliver");
        EXPECT_EQ(group.next_line(), keys + text().join('/'));
    }
    EXPECT_EQ(other.next_line(), "Alt+S " + text().join('/'));
    EXPECT_FALSE(longer.has_spoken());
    EXPECT_THAT(user.take_messages(), testing::IsEmpty());
}

TEST_F(DesktopPlanDelivery, NoKeyGoesToAnotherWindowWhenTheListedOneCloses) {
    Tf_zhgl& shown = open_plans({plan_item("不定位胆码", 1)});
    std::optional<Chat> leaving("A");
    Chat next("B");
    core().datainfo.str_deliver_qqlist = "A\\B\\";
    core().datainfo.b_deliver_button_set = 1;
    const QString before = text_of(shown, "m_ssjh");
    find<QWidget>(shown, "m_ssjh").setFocus();
    click(shown, "b_deliver");
    // No event loop runs until the desktop has let the window go, so the delivery cannot get ahead of this.
    leaving.reset();
    for (const ForeignWindows desktop; desktop.find("A");) QThread::msleep(10);
    QStringList messages;
    EXPECT_TRUE(QTest::qWaitFor([&] { return !(messages += user.take_messages()).isEmpty(); }, 30'000));
    EXPECT_THAT(messages, ElementsAre("发送消息出错，请重试！"));
    EXPECT_EQ(text_of(shown, "m_ssjh"), before);
    // Delivered to B alone now, the text arrives by itself: nothing of the first delivery came before it.
    core().datainfo.str_deliver_qqlist = "B\\";
    click(shown, "b_deliver");
    EXPECT_EQ(next.next_line(), "Return " + text().join('/'));
    EXPECT_FALSE(next.has_spoken());
}

}  // namespace
}  // namespace lumora::plans
