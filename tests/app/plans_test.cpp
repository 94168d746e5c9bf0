#include <QFileInfo>
#include <ctime>

#include "app/program_test.h"
#include "plans/follow/plan_formula.h"
#include "plans/follow/plan_table.h"
#include "platform/files.h"
#include "platform/xml_file.h"

namespace lumora::app {
namespace {

using testing::ElementsAre;

class PlansInProgram : public ProgramTest {
protected:
    QWidget& plans() { return find<QWidget>(window(), "f_zhgl"); }
    QStringList text() { return text_of(plans(), "m_ssjh").split('\n'); }

    /// Puts the shipped program folder in place with `spelt` in its plans file changed to `misspelt`; the text written.
    QString ship_plans_misspelling(const QString& spelt, const QString& misspelt) {
        copy_shipped(".");
        const QString file = path(plans::zhgl_xml_path);
        QString text = read_text(file);
        const qsizetype at = text.indexOf(spelt);
        if (at < 0) {
            ADD_FAILURE() << "the shipped plans hold no " << qPrintable(spelt);
            return text;
        }
        text.replace(at, spelt.size(), misspelt);
        write_text(file, text);
        return text;
    }
};

TEST_F(PlansInProgram, AFirstStartShowsThePlansAndTheFirstOnesText) {
    copy_shipped(".");
    launch();
    EXPECT_TRUE(plans().isVisible());
    EXPECT_EQ(column_of(plans(), "lb_ssjh_item_style").size(), 12);
    EXPECT_EQ(text()[0], "【快乐十分】预测 <不定位胆码> 定1码 4期计划");
    EXPECT_EQ(text().filter("计划进行中").size(), 1);
    EXPECT_FALSE(find<QWidget>(plans(), "p_zh_result").isVisible());
    screenshot(window(), "first_start");
    window().showNormal();
    window().resize(1900, 1040);
    screenshot(window(), "first_start_wide");

    through("n_deliver_set", "f_sysparamset", [](QDialog& parameters) {
        EXPECT_TRUE(find<QWidget>(parameters, "ts_fs").isVisible());
        parameters.reject();
    });
    EXPECT_THAT(user.take_messages(), testing::IsEmpty());
}

TEST_F(PlansInProgram, AnEditedPlanGivesConditionsAndBetsAndIsFoundAfterARestart) {
    install(SampleGame::three_digits, {{3, 1, 1}, {0, 0, 0}, {1, 1, 1}, {2, 5, 2}, {4, 4, 4}});
    launch();
    type_into(plans(), "e_ssjh_gs", "3570");
    click(plans(), "b_ssjh_apply");
    type_into(plans(), "e_ssjh_zq", "2");
    click(plans(), "b_ssjh_savegs");
    const QStringList edited = text();
    EXPECT_THAT(edited.mid(2, 7), ElementsAre("001-002期 <不定位胆码> 定2码【3,5】001期 奖号:03 01 01 中 1期中",
                                              "002-003期 <不定位胆码> 定2码【3,5】003期 奖号:01 01 01 错",
                                              "004-005期 <不定位胆码> 定2码【3,5】004期 奖号:02 05 02 中 1期中",
                                              "005-006期 <不定位胆码> 定2码【3,5】计划进行中[2]", "",
                                              "当前共有3个计划，其中错误1个，正确率:66.7 %",
                                              "最大连对1个，当前连对1个，最大连错1个，当前连错0个"));
    EXPECT_EQ(text_of(plans(), "l_zh_count"), "计划组号：488注");
    EXPECT_TRUE(text_of(plans(), "m_zh_result").startsWith("003 005 013 015 023\n"));
    screenshot(window(), "plans_with_bets");

    user.will_answer(Answer::no);
    click_hidden(plans(), "b_cond");
    EXPECT_EQ(user.take_messages().size(), 2);
    click_hidden(window(), "n_zh");
    EXPECT_TRUE(find<QWidget>(window(), "lb_selfcond").isVisible());
    EXPECT_THAT(column_of(window(), "lb_selfcond"), ElementsAre("号码组: 03 05 ;命中个数:1 2 3 "));

    // Two positions have plans of their own.
    for (const auto& [site, count] : {std::pair("12", 0), std::pair("123", 7)}) {
        through("n_playway", "f_playway", [site = site](QDialog& playway) {
            type_into(playway, "e_site", site);
            click(playway, "b_ok");
        });
        EXPECT_EQ(column_of(plans(), "lb_ssjh_item_style").size(), count);
    }
    relaunch();
    EXPECT_EQ(text(), edited);
    EXPECT_EQ(program->workspace().follow_plans.plan_formula_library.entries.at(0).formula, "3570");
}

TEST_F(PlansInProgram, AMisspeltNameSetsThePlanAsideAndKeepsEveryOtherOne) {
    const QString file = path(plans::zhgl_xml_path);
    const auto plan_count = [](const QString& name) { return load_xml(name).select_nodes("//*[@str_ssjh_mm]").size(); };
    const QString text = ship_plans_misspelling("<zhgl_ssjh_items2 str_ssjh_mm=", "<zhgl_ssjh_items2 str_ssjh_mn=");
    ASSERT_EQ(plan_count(file), 41);  // of the 42 that ship

    launch();
    EXPECT_EQ(column_of(plans(), "lb_ssjh_item_style").size(), 11);
    EXPECT_THAT(user.take_messages(),
                ElementsAre("文件 save/zhgl_xml_file.xml 已损坏（cp0/p8的第3个计划：缺少属性 str_ssjh_mm；"
                            "其余照常使用），已改名为 save/zhgl_xml_file.xml.bad 保留。"));
    EXPECT_EQ(read_text(file + ".bad"), text);
    quit();
    EXPECT_EQ(plan_count(file), 41);

    launch();
    EXPECT_EQ(column_of(plans(), "lb_ssjh_item_style").size(), 11);
    EXPECT_THAT(user.take_messages(), testing::IsEmpty());
}

// A plan whose element lost its "<" still parses, as text where only elements belong; a reference to the character 0
// in a formula or a name would cut it there. Each is told once as what it is, by its line, the file is kept aside,
// and every other plan stays in its order, whether the plan was the last or stood among others. A reference costs
// the attribute that holds it, and a plan without its name is lost; one without its formulas stays. Where a reference
// stands is what the parser reads: a comment that begins with its own dashes holds it, and what would open a comment,
// a section or a declaration in a value opens nothing.
TEST_F(PlansInProgram, ADamagedPlanIsToldOnceByItsLineAndTheOthersStay) {
    const QString file = path(plans::zhgl_xml_path);
    // Each plan as its name and its formulas.
    const auto plans_in = [](const QString& name) {
        QStringList plans;
        const pugi::xml_document document = load_xml(name);
        for (const pugi::xpath_node plan : document.select_nodes("/zhgl/cpstyle/cp0/ssjh/p8/*")) {
            plans << read_xml_attribute(plan.node(), "str_ssjh_mm") + '|' +
                         read_xml_attribute(plan.node(), "a_str_ssjh_gs");
        }
        return plans;
    };
    enum class Cost { plan, formulas, nothing };
    const struct {
        int plan;          ///< in whose element the damage lies; -1 before the plans
        QString where;     ///< after the start of that element
        QString inserted;  ///< after `where`; when empty, the character at `where` is taken out
        QString said;      ///< after the line, when anything is told
        QString reason;    ///< at the end
        Cost cost = Cost::plan;
        QString opener = {};  ///< at the end of the name of the plan before
    } damages[] = {
        {11, "<", {}, "的文本“zhgl_ssjh_items11 str_ssjh_mm=", "：此处只应有元素"},
        {5, "<", {}, "的文本“zhgl_ssjh_items5 str_ssjh_mm=", "：此处只应有元素"},
        {11, "a_str_ssjh_gs=\"ref(", "&#0;", "的“&#0;”", "：不是XML允许的字符", Cost::formulas},
        {5, "str_ssjh_mm=\"", "&#x0;", "的“&#x0;”", "：不是XML允许的字符；cp0/p8的第6个计划：缺少属性 str_ssjh_mm"},
        {4, "/>", "<!-->&#0;-->", {}, {}, Cost::nothing},
        {4, "/>", "<!--->&#0;-->", {}, {}, Cost::nothing},
        {5, "a_str_ssjh_gs=\"", "&#0;", "的“&#0;”", "：不是XML允许的字符", Cost::formulas, "<!--"},
        {5, "a_str_ssjh_gs=\"", "&#0;", "的“&#0;”", "：不是XML允许的字符", Cost::formulas, "<![CDATA["},
        {5, "a_str_ssjh_gs=\"", "&#0;", "的“&#0;”", "：不是XML允许的字符", Cost::formulas, "<?"},
        {-1, "<zhgl", " mine=\"&#0;\"", "的“&#0;”", "：不是XML允许的字符", Cost::nothing},
        {-1, "<cp0", " mine=\"&#0;\"", "的“&#0;”", "：不是XML允许的字符", Cost::nothing},
        {-1, "<p8 bln_ssjh_sort=\"", "&#0;", "的“&#0;”", "：不是XML允许的字符", Cost::nothing},
    };
    for (const auto& [plan, where, inserted, said, reason, cost, opener] : damages) {
        SCOPED_TRACE(plan);
        SCOPED_TRACE((inserted + said + opener).toStdString());
        copy_shipped(".");
        QFile::remove(file + ".bad");
        QStringList kept = plans_in(file);
        ASSERT_EQ(kept.size(), 12);
        QString text = read_text(file);
        const qsizetype element = plan < 0 ? 0 : text.indexOf(QString("<zhgl_ssjh_items%1 ").arg(plan));
        qsizetype at = text.indexOf(where, element);
        ASSERT_GE(element, 0);
        ASSERT_GE(at, element);
        if (inserted.isEmpty()) {
            text.remove(at, 1);
        } else {
            text.insert(at + where.size(), inserted);
        }
        if (!opener.isEmpty()) {
            const QString name = "str_ssjh_mm=\"";
            const qsizetype end = text.indexOf(
                '"', text.indexOf(name, text.indexOf(QString("<zhgl_ssjh_items%1 ").arg(plan - 1))) + name.size());
            text.insert(end, opener);
            at += opener.size();
            kept[plan - 1].insert(kept[plan - 1].indexOf('|'), opener);
        }
        write_text(file, text);
        if (cost == Cost::plan) kept.removeAt(plan);
        if (cost == Cost::formulas) {
            // Every slot is written, an empty one as nothing between its separators.
            kept[plan] = kept[plan].section('|', 0, 0) + '|' + QString(plans::plan_formula_slots - 1, '\\');
        }
        QStringList names;
        for (const QString& kept_plan : kept) names << kept_plan.section('|', 0, 0);

        launch();
        EXPECT_EQ(column_of(plans(), "lb_ssjh_item_style"), names);
        EXPECT_TRUE(find<QCheckBox>(plans(), "cb_ssjh_sort").isChecked());
        const QStringList messages = user.take_messages();
        if (said.isEmpty()) {
            EXPECT_THAT(messages, testing::IsEmpty());
            EXPECT_FALSE(QFile::exists(file + ".bad"));
        } else {
            const QString told =
                QString("文件 save/zhgl_xml_file.xml 已损坏（第%1行").arg(text.first(at).count('\n') + 1) + said;
            EXPECT_TRUE(messages.size() == 1 && messages[0].startsWith(told) &&
                        messages[0].endsWith(reason + "；其余照常使用），已改名为 save/zhgl_xml_file.xml.bad 保留。"))
                << messages.join('\n').toStdString();
            EXPECT_EQ(read_text(file + ".bad"), text);
        }
        quit();
        EXPECT_EQ(plans_in(file), kept);

        launch();
        EXPECT_THAT(user.take_messages(), testing::IsEmpty());
        EXPECT_EQ(column_of(plans(), "lb_ssjh_item_style"), names);
        quit();
        EXPECT_EQ(plans_in(file), kept);
        EXPECT_FALSE(QFile::exists(file + (said.isEmpty() ? ".bad" : ".2.bad")));
    }
}

TEST_F(PlansInProgram, AMisspeltTableOptionIsSetAsideOnceAndTheNextStartIsQuiet) {
    const QString file = path(plans::zhgl_xml_path);
    const QString text = ship_plans_misspelling("<p8 bln_ssjh_sort=", "<p8 bln_ssjh_so2t=");

    launch();
    EXPECT_THAT(user.take_messages(),
                ElementsAre("文件 save/zhgl_xml_file.xml 已损坏（cp0/p8的计划选项：有无法识别的属性 bln_ssjh_so2t；"
                            "其余照常使用），已改名为 save/zhgl_xml_file.xml.bad 保留。"));
    EXPECT_EQ(column_of(plans(), "lb_ssjh_item_style").size(), 12);
    EXPECT_TRUE(find<QCheckBox>(plans(), "cb_ssjh_sort").isChecked());
    quit();
    for (int start = 0; start < 2; ++start) {
        launch();
        EXPECT_THAT(user.take_messages(), testing::IsEmpty());
        EXPECT_EQ(column_of(plans(), "lb_ssjh_item_style").size(), 12);
        quit();
    }
    EXPECT_EQ(read_text(file + ".bad"), text);
    EXPECT_FALSE(QFile::exists(file + ".2.bad"));
}

TEST_F(PlansInProgram, APlanNameFarLongerThanTheProgramWritesLeavesThatPlanOutQuickly) {
    copy_shipped(".");
    const QString file = path(plans::zhgl_xml_path);
    QString text = read_text(file);
    const qsizetype name = text.indexOf("<zhgl_ssjh_items0 str_ssjh_mm=\"") + 31;
    ASSERT_GT(name, 31);
    text.insert(name, QString(4 << 20, u'x'));
    write_text(file, text);

    // The processor's time, which the machine's other work does not lengthen, unlike the time that passes.
    const std::clock_t started = std::clock();
    launch();
    EXPECT_LT(double(std::clock() - started) / CLOCKS_PER_SEC, 10.0);
    EXPECT_THAT(user.take_messages(),
                ElementsAre("文件 save/zhgl_xml_file.xml 已损坏（cp0/p8的第1个计划：计划名称不能超过65536个字符；"
                            "其余照常使用），已改名为 save/zhgl_xml_file.xml.bad 保留。"));
    EXPECT_EQ(column_of(plans(), "lb_ssjh_item_style").size(), 11);
    quit();
    EXPECT_LT(QFileInfo(file).size(), 100'000);
    launch();
    EXPECT_THAT(user.take_messages(), testing::IsEmpty());
}

TEST_F(PlansInProgram, TablesFullOfRandomFormulasLoadAgainAndNoFormulaGoesBeyondWhatThePlanFileCanHold) {
    install(SampleGame::three_digits, 30);
    const plans::PlanTableKey current{TestProgram::core().current_type_index,
                                      TestProgram::core().game.playway_main_count};
    // Plans over all 1,000 three-digit numbers, their slots filled with the plans window's own random formulas.
    std::mt19937 random(5);
    const auto plan = [&](int number, int formulas) {
        plans::tzhgl_ssjh_item_data item{.str_ssjh_mm = QString("大底%1").arg(number),
                                         .str_ssjh_item_type = "单选大底"};
        for (QString& slot : std::span(item.a_str_ssjh_gs).first(formulas)) slot = plans::rand_plan_gs(random, 1000, 1);
        return item;
    };
    plans::tzhgl_ssjh_item full;
    for (int i = 0; i < plans::max_plan_items; ++i) full.items[i] = plan(i, plans::plan_formula_slots);
    for (int type = 0, filled = 0; filled < 4; ++type) {
        if (type != current.type_index) plans::save_zhgl_xml(folder, {type, current.main_count}, full), ++filled;
    }
    ASSERT_GT(QFileInfo(path(plans::zhgl_xml_path)).size(), 100 << 20);

    // The current table takes plans until the file can hold no more; the last one gets what room is left.
    plans::tzhgl_ssjh_item table;
    const XmlSize elsewhere = plans::load_zhgl_xml(folder, current, table);
    const auto fits = [&](const plans::tzhgl_ssjh_item& plans) {
        return error_of([&] { plans::require_plan_file_room(elsewhere, current, plans); }).isEmpty();
    };
    int last = 0;
    for (plans::tzhgl_ssjh_item more = table; last < plans::max_plan_items && fits(more); ++last) {
        table = more;
        more.items[last] = plan(last, plans::plan_formula_slots);
    }
    ASSERT_LT(--last, plans::max_plan_items - 1);
    table.items[last] = plan(last, 0);
    table.items[last].b_ssjh_fa = 1;
    // Every run writes its settings back into the plan; the names and formulas are what the file must keep.
    const auto formulas = [](const plans::tzhgl_ssjh_item& plans) {
        QStringList texts = plans.names();
        for (const auto& item : plans.items) texts += QStringList(item.a_str_ssjh_gs.begin(), item.a_str_ssjh_gs.end());
        return texts;
    };
    const auto sum = [](int terms) { return "1" + QString("+1").repeated(terms - 1); };
    int terms = 1;
    for (int step = 1 << 20; step > 0; step /= 2) {
        plans::tzhgl_ssjh_item more = table;
        more.items[last].a_str_ssjh_gs[0] = sum(terms + step);
        if (fits(more)) terms += step;
    }
    table.items[last].a_str_ssjh_gs[0] = sum(terms);
    ASSERT_TRUE(fits(table));
    plans::save_zhgl_xml(folder, current, table);
    const qint64 largest = QFileInfo(path(plans::zhgl_xml_path)).size();
    EXPECT_LE(largest, max_xml_file_bytes);
    EXPECT_GT(largest, max_xml_file_bytes - 50'000);  // what the plans' numbers may still take when they grow

    launch();
    EXPECT_THAT(user.take_messages(), testing::IsEmpty());
    EXPECT_EQ(column_of(plans(), "lb_ssjh_item_style").size(), last + 1);
    // Choosing the plan whose slot in use is empty has the run make up a formula, which the file cannot hold.
    click_row(plans(), "lb_ssjh_item_style", last);
    const QString refused = QString("此项操作未执行：文件 save/zhgl_xml_file.xml 将大于%1MB，程序将无法再读入。")
                                .arg(max_xml_file_bytes >> 20);
    EXPECT_THAT(user.take_messages(), ElementsAre(refused));
    click(plans(), "b_ssjh_rand");
    EXPECT_THAT(user.take_messages(), ElementsAre(refused));
    EXPECT_EQ(text_of(plans(), "e_ssjh_gs"), "");
    EXPECT_EQ(formulas(program->workspace().follow_plans.plan_table), formulas(table));
    quit();
    EXPECT_LE(QFileInfo(path(plans::zhgl_xml_path)).size(), max_xml_file_bytes);

    launch();
    EXPECT_THAT(user.take_messages(), testing::IsEmpty());
    EXPECT_EQ(formulas(program->workspace().follow_plans.plan_table), formulas(table));
}

TEST_F(PlansInProgram, AFaultyLibraryLineIsNamedOnceAndTheGoodOnesStay) {
    copy_shipped(".");
    const QString file = path("save/zhgl_ssjh_gs_library.txt");
    const QStringList lines{R"(z_hz/7\100\不定位胆码\定码\快乐十分\1\3\对错)", R"(z_kd\100\不定位胆码\定码)",
                            R"(z_kd+1\100\不定位胆码\杀码\快乐十分\2\4\)"};
    write_lines(file, lines);
    launch();
    EXPECT_THAT(user.take_messages(),
                ElementsAre("文件 save/zhgl_ssjh_gs_library.txt 已损坏（第2行：不是完整的公式记录；其余照常使用），"
                            "已改名为 save/zhgl_ssjh_gs_library.txt.bad 保留。"));
    EXPECT_EQ(read_lines(file + ".bad"), lines);
    quit();

    launch();
    EXPECT_THAT(user.take_messages(), testing::IsEmpty());
    EXPECT_EQ(read_lines(file), (QStringList{lines[0], lines[2]}));
    EXPECT_EQ(program->workspace().follow_plans.plan_formula_library.entries.size(), 2);
}

}  // namespace
}  // namespace lumora::app
