// The files that the user picks, loaded into the running program: a damaged copy is read, or it is refused with a
// message and changes nothing. After a crash, the copy that caused it still lies in the temporary program folder.

#include <QAbstractItemView>
#include <QDateTimeEdit>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRegularExpression>

#include "app/damage.h"
#include "app/good_files.h"
#include "app/program_test.h"
#include "combine/bets/bet_text.h"
#include "combine/condition_report.h"
#include "combine/files/condition_file.h"
#include "combine/filter/filter_run.h"
#include "combine/special/special_condition_file.h"
#include "indicators/dissection/field_charts.h"
#include "maintenance/archive.h"
#include "maintenance/draw_entry.h"
#include "maintenance/notice.h"
#include "maintenance/update.h"
#include "plans/recommend/recommendation_files.h"
#include "platform/code_page.h"
#include "platform/files.h"
#include "skin/packer.h"
#include "widgets/check_list.h"

namespace lumora::app {
namespace {

/// `keeps_good_lines` is also for files that are taken whole, and whose faulty formulas are named as they are used.
enum class OnFault { changes_nothing, keeps_good_lines };

struct ChosenFile {
    const char* test_name;
    SampleGame game;
    /// The controls that lead to the file dialog, from a menu item on. "name:" is a modal dialog that the control
    /// before it opens, and "name/" any other window or page; "name*" is a check list, whose first line is ticked.
    QString way;
    QString good_text;
    OnFault on_fault = OnFault::changes_nothing;
};

using enum SampleGame;
using enum OnFault;
using testing::ElementsAre;

const QByteArray utf8_mark = "\xEF\xBB\xBF";

const ChosenFile chosen_files[] = {
    {"draws", double_colour, "n_gxsjq f_gxsjq: b_overlapdr", "2024001 01 02 03 04 05 33 16\n2024002 7 8 9 10 11 12\n"},
    {"digit_draws", three_digits, "n_gxsjq f_gxsjq: b_adddr", "2024001 1 2 3\n2024002 0 9 9\n"},
    {"conditions", five_of_eleven, "n_zh n_load_conditions", good_files::conditions, keeps_good_lines},
    {"number_groups", five_of_eleven, "n_zh b_chset_dr", "01 05 11=0 1 2 容错\n7,1-3:0 1\n", keeps_good_lines},
    {"tail_groups", five_of_eleven, "n_zh b_wsset_load", "1 3=0 1 不计相同 容错\n0 5=1\n", keeps_good_lines},
    {"group_text", five_of_eleven, "n_zh b_chset_jsb f_chset_jsb/ b_load", "01 05 11=0 1 2 容错\n7,1-3:0 1\n"},
    {"condition_group", five_of_eleven, "n_zh b_addfz f_tjfz: b_load", good_files::condition_group},
    {"advanced_condition", three_digits, "n_zh cb_adv_sel1 b_adv_set1 f_adv_dwpp: b_load",
     good_files::advanced_condition},
    {"bets", five_of_eleven, "n_zh n_zq_load", "01 02 03 04 05\n02 04 06 08 11\n", keeps_good_lines},
    {"digit_bets", three_digits, "n_zh n_zq_load", "123 456\n789\n", keeps_good_lines},
    {"bets_to_remove", five_of_eleven, "n_zh n_zq_lczh f_zq_lczh: b_load", "01 02 03 04 05\n"},
    {"bets_to_match", three_digits, "n_zh cb_adv_sel1 b_adv_set1 f_adv_dwpp: clb_gs* b_dr", "123 456\n789\n",
     keeps_good_lines},
    {"alarm_bets", three_digits, "n_set b_alarm_add f_alarm_set: rb_dd b_dd_load", "012\n456\n"},
    {"field_matrix", five_of_eleven, "n_moredb ts_tyzsd/ b_tyzsd_load", good_files::field_matrix},
    {"indicators", five_of_eleven, "n_zbpx b_drselfzb", "和值    z_hz\nref(z_num1,2)\n"},
    {"search_results", five_of_eleven, "n_jzcondsearch f_searchcond: b_fitcond_load", "跨度 取值: 3 4 ---错误\n"},
    {"alarms", five_of_eleven, "n_set b_alarm_load", good_files::alarm_set},
    {"special_bets", super_lotto, "n_zh ts_fqgl/ n_fqgl_load", "01 02\n05 12\n", keeps_good_lines},
    {"two_zone_bets", double_colour, "n_zh ts_sqzh/ n_sqgl_load", "01 02 03 04 05 33 16\n07 08 09 10 11 12 01\n",
     keeps_good_lines},
    {"plan_set", three_digits, "n_zhgl n_ssjh_load_set", good_files::plan_set, keeps_good_lines},
    {"plan_items", three_digits, "n_zhgl b_ssjh_editor f_zhgl_ssjh_editor: b_load", "甲|任选二\n乙|尾 z_hz%10\n"},
    {"plan_bets", three_digits, "n_zhgl n_loadzh", "123 456\n789\n"},
    {"formula_set", five_of_eleven, "n_tdsh b_hmsh_dr", good_files::formula_set, keeps_good_lines},
    {"self_kill", five_of_eleven, "n_tdsh ts_selfsh/ b_selfsh_load",
     "z_num1\n头号\n1\n7\n" + good_files::formula_set.repeated(3), keeps_good_lines},
};

class DamagedInput : public ProgramTest {
protected:
    void begin(SampleGame game) {
        program.reset();
        install(game, 12);
        launch();
        click(window(), "n_forbiddenskin");
        user.otherwise = [](QDialog& box) { dynamic_cast<QMessageBox&>(box).button(QMessageBox::Yes)->click(); };
    }

    /// Gives `load` the good file and then its damaged copies, each as `wrap` makes it; after each, calls `use`.
    void feed(
        const QByteArray& good, OnFault on_fault, const std::function<void(const QString& path)>& load,
        const std::function<void()>& use = [] {},
        const std::function<QByteArray(const QByteArray&)>& wrap = std::identity()) {
        const auto complaints_about = [&](const QByteArray& copy) {
            write_bytes(path("chosen.txt"), wrap(copy));
            guarded([&] { load(path("chosen.txt")); });
            return told();
        };
        ASSERT_THAT(complaints_about(good), testing::IsEmpty());

        Damage damage;
        for (const QByteArray& copy : damage.copies_of(good, 10)) {
            SCOPED_TRACE(testing::PrintToString(copy.left(1000)));
            const QStringList before = state();
            const QStringList complaints = complaints_about(copy);
            expect_meant_for_users(complaints);
            if (!complaints.isEmpty() && on_fault == changes_nothing) {
                EXPECT_EQ(state(), before);
            }
            use();
            expect_meant_for_users(user.take_messages());
        }
    }

    /// Feeds the file dialog at the end of a `ChosenFile::way`.
    void feed_through(const QString& way, const QByteArray& good, OnFault on_fault, const QString& then_press = {}) {
        follow(window(), way.split(' '), [&](QWidget& root, const QString& button) {
            const auto load = [&](const QString& path) {
                user.will_choose_file(path);
                click_hidden(root, button);
            };
            feed(good, on_fault, load, [&] {
                if (!then_press.isEmpty()) click_hidden(root, then_press);
                use_what_was_read(root);
            });
        });
    }

    /// What the user was told, and what the program then held, after each of `files` was loaded at the end of `way`.
    std::vector<std::pair<QStringList, QStringList>> loaded_through(const QString& way, const QByteArrayList& files) {
        std::vector<std::pair<QStringList, QStringList>> results;
        follow(window(), way.split(' '), [&](QWidget& root, const QString& button) {
            for (const QByteArray& file : files) {
                write_bytes(path("chosen.txt"), file);
                user.will_choose_file(path("chosen.txt"));
                guarded([&] { click_hidden(root, button); });
                QApplication::processEvents();  // what is told once the click is over
                results.emplace_back(told(), state() + texts_in(root));
            }
        });
        return results;
    }

    /// The messages since the last call, but the questions that `begin` answers; the draws it invents pass for samples.
    QStringList told() {
        QStringList messages = user.take_messages();
        messages.removeIf([](const QString& message) {
            return message.contains("请选“是”") || message.startsWith("数据库中还有示例数据");
        });
        return messages;
    }

private:
    /// The texts of the memos, fields and lists of a window, but the clock's: a date or time field shows the moment at
    /// which the window was made, and no file that the user chooses changes it.
    static QStringList texts_in(const QWidget& root) {
        QStringList texts;
        for (const auto* memo : root.findChildren<QPlainTextEdit*>()) texts << memo->toPlainText();
        for (const auto* field : root.findChildren<QLineEdit*>()) {
            if (!qobject_cast<const QDateTimeEdit*>(field->parent())) texts << field->text();
        }
        for (const auto* view : root.findChildren<QAbstractItemView*>()) {
            const QAbstractItemModel* model = view->model();
            for (int row = 0; model && row < model->rowCount(); ++row) {
                for (int column = 0; column < model->columnCount(); ++column)
                    texts << model->index(row, column).data().toString();
            }
        }
        return texts;
    }

    /// Presses the controls of `way` but the last, and does `work` with that one and its window.
    void follow(QWidget& root, const QStringList& way, const std::function<void(QWidget&, const QString&)>& work) {
        if (way.size() == 1) return work(root, way[0]);
        if (way[0].endsWith('/')) {
            open_page(root, way[0].chopped(1));
            return follow(find<QWidget>(root, way[0].chopped(1)), way.mid(1), work);
        }
        const bool opens_dialog = way[1].endsWith(':');
        if (opens_dialog) {
            user.in_dialog(way[1].chopped(1), [&](QDialog& dialog) {
                follow(dialog, way.mid(2), work);
                dialog.reject();
            });
        }
        way[0].endsWith('*') ? find<CheckList>(root, way[0].chopped(1)).set_checked(0, true)
                             : click_hidden(root, way[0]);
        if (!opens_dialog) follow(root, way.mid(1), work);
    }

    /// Paints the window, and filters with whatever conditions there now are.
    void use_what_was_read(QWidget& root) {
        browse(root);
        Combine& combine = program->workspace().combine;
        error_of([&] { judged_condition_report(combine, 1, {}); });
        if (core().game.playway_main_count <= 5) error_of([&] { run_filter(combine); });
        program->workspace().alarms.compute_alarms();
    }

    QStringList state() {
        Workspace& workspace = program->workspace();
        QStringList lines = zh_file_lines(workspace.combine) + stats::captions_of(workspace.alarms.alarm_conditions) +
                            maintenance::draw_lines(core().draw_store.records(), core().type(), true) +
                            bet_lines(core().bet_list, true, 1);
        for (const IndicatorGroup& group : workspace.indicators.indicator_collection.user_groups)
            lines += group.lines();
        lines += workspace.follow_plans.plan_table.item_lines() + workspace.indicators.blue_custom_conditions.lines() +
                 workspace.indicators.second_zone_custom_conditions.lines();
        const QDir saved(path("save"));
        for (const QString& name : saved.entryList(QDir::Files))
            lines << name << decode_936(read_bytes(saved.filePath(name)));
        return lines;
    }
};

class DamagedChosenFile : public DamagedInput, public testing::WithParamInterface<ChosenFile> {};

TEST_P(DamagedChosenFile, IsReadOrRefused) {
    const ChosenFile& file = GetParam();
    begin(file.game);
    feed_through(file.way, encode_936(file.good_text), file.on_fault);
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedChosenFile, testing::ValuesIn(chosen_files),
                         [](const auto& info) { return info.param.test_name; });

// An editor that ends each line in CR alone, or that left one such end among CR LF ones: every import reads the
// lines that it reads from the file saved with CR LF.
class ChosenFileEndingLinesInCr : public DamagedInput, public testing::WithParamInterface<ChosenFile> {};

TEST_P(ChosenFileEndingLinesInCr, IsReadAsWithCrLf) {
    const ChosenFile& file = GetParam();
    const QByteArray cr_lf = encode_936(QString(file.good_text).replace("\n", "\r\n"));
    const QByteArray one_cr = QByteArray(cr_lf).remove(cr_lf.indexOf('\n'), 1);
    // Some imports add to what is there: each copy goes into a program of its own.
    std::vector<std::pair<QStringList, QStringList>> loaded;
    for (const QByteArray& copy : {cr_lf, QByteArray(cr_lf).replace("\r\n", "\r"), one_cr}) {
        begin(file.game);
        loaded.push_back(loaded_through(file.way, {copy}).at(0));
    }
    for (const auto& [told, held] : loaded) {
        EXPECT_THAT(told, testing::IsEmpty());
        EXPECT_EQ(held, loaded[0].second);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, ChosenFileEndingLinesInCr, testing::ValuesIn(chosen_files),
                         [](const auto& info) { return info.param.test_name; });

// Bytes that are no text, such as a weekday saved as UTF-8 or a character cut in two, cost nothing where the import
// skips them; where they fall in text that it keeps, the line is named and left out as any line it cannot take.
struct BytesThatAreNoText {
    const char* test_name;
    SampleGame game;
    QString way;
    QByteArray good;
    QByteArray with_bytes;
    QString message;  ///< what the user is told of the second file; nothing when empty
};

const QByteArray tuesday_in_utf8 = QString("星期二").toUtf8();

const BytesThatAreNoText files_with_bytes[] = {
    {"bets", five_of_eleven, "n_zh n_zq_load", "01 02 03 04 05\n02 04 06 08 11\n",
     "01 02 03 04 05 " + tuesday_in_utf8 + "\n02 04 06 08 11\xD0\n"},
    {"digit_bets", three_digits, "n_zh n_zq_load", "123 456\n789\n", "123 456 \xD0\n789" + tuesday_in_utf8 + "\n"},
    {"two_zone_bets", double_colour, "n_zh ts_sqzh/ n_sqgl_load", "01 02 03 04 05 33 16\n07 08 09 10 11 12 01\n",
     "01 02 03 04 05 33 16 " + tuesday_in_utf8 + "\n07 08 09 10 11 12 01 \xD0\n"},
    {"special_bets", super_lotto, "n_zh ts_fqgl/ n_fqgl_load", "01 02\n05 12\n", "01 02 \xD0\n05 12\n"},
    {"plan_bets", three_digits, "n_zhgl n_loadzh", "123 456\n789\n", "123 456 \xD0\n789" + tuesday_in_utf8 + "\n"},
    {"bets_to_remove", five_of_eleven, "n_zh n_zq_lczh f_zq_lczh: b_load", "01 02 03 04 05\n",
     "01 02 03 04 05\n06 07 \xD0\n", "第2行有无法识别的字节（应为GBK编码），已跳过。"},
    {"alarm_bets", three_digits, "n_set b_alarm_add f_alarm_set: rb_dd b_dd_load", "012\n456\n",
     "012\n" + tuesday_in_utf8 + "\n456\n", "第2行有无法识别的字节（应为GBK编码），已跳过。"},
    {"conditions", five_of_eleven, "n_zh n_load_conditions", encode_936(good_files::conditions),
     encode_936(good_files::conditions) + "\xB2\xEE\\z_num1-z_num2\\-3,-1\\1\xD0\r\n",
     "条件文件的第14行无法读取，已跳过。"},
    // Lines that end in CR alone are counted as those that end in CR LF.
    {"conditions_ending_in_cr", five_of_eleven, "n_zh n_load_conditions",
     encode_936(QString(good_files::conditions).replace('\n', '\r')),
     encode_936(QString(good_files::conditions).replace('\n', '\r')) + "\xB2\xEE\\z_num1-z_num2\\-3,-1\\1\xD0\r",
     "条件文件的第14行无法读取，已跳过。"},
    {"bets_to_remove_ending_in_cr", five_of_eleven, "n_zh n_zq_lczh f_zq_lczh: b_load", "01 02 03 04 05\r",
     "01 02 03 04 05\r06 07 \xD0\r", "第2行有无法识别的字节（应为GBK编码），已跳过。"},
    {"number_groups", five_of_eleven, "n_zh b_chset_dr", "01 05 11=0 1 2\n7,1-3:0 1\n",
     "01 05 11=0 1 2\n7,1-3:0 1\n2 3=1 \xD0\n", "第3行无法读取：有无法识别的字节（应为GBK编码）"},
    {"group_text", five_of_eleven, "n_zh b_chset_jsb f_chset_jsb/ b_load", "01 05 11=0 1 2\n",
     "01 05 11=0 1 2\n7,1-3:0 1 " + tuesday_in_utf8 + "\n", "第2行有无法识别的字节（应为GBK编码），已跳过。"},
    {"plan_items", three_digits, "n_zhgl b_ssjh_editor f_zhgl_ssjh_editor: b_load",
     encode_936(u"甲|任选二\n乙|尾 z_hz%10\n"),
     encode_936(u"甲|任选二\n丙|") + "\xD0\n" + encode_936(u"乙|尾 z_hz%10\n"),
     "第2行有无法识别的字节（应为GBK编码），已跳过。"},
    {"formula_set", five_of_eleven, "n_tdsh b_hmsh_dr", encode_936(good_files::formula_set),
     encode_936(good_files::formula_set) + "z_kd\xD0\n", "第4行有无法识别的字节（应为GBK编码），已跳过。"},
    // "\201" begins a character in GBK, but none with a digit or a blank after it. Inside a bet's number, or against
    // its first digit, it costs the line: the digits around it are no number the file holds. After a blank it is
    // skipped, as any other separator.
    {"damaged_number_in_bets", five_of_eleven, "n_zh n_zq_load", "01 02 03 04 05\n02 04 06 08 11\n",
     "01 02 03 04 05 \201 \n01 02 0\2013 04 05\n01 02 03 04 1\2011\n\20101 02 03 04 05\n02 04 06 08 11\n",
     "第2、3、4行有无法识别的组号，已跳过。"},
    {"damaged_number_in_digit_bets", three_digits, "n_zh n_zq_load", "123 456\n789\n",
     "123 456 \201 \n123\201456\n\201789\n789\n", "第2、3行有无法识别的组号，已跳过。"},
    {"damaged_number_in_two_zone_bets", double_colour, "n_zh ts_sqzh/ n_sqgl_load",
     "01 02 03 04 05 33 16\n07 08 09 10 11 12 01\n",
     "01 02 03 04 05 33 16 \201 \n01 02 0\2013 04 05 33 16\n07 08 09 10 11 12 1\2016\n\20107 08 09 10 11 12 01\n"
     "07 08 09 10 11 12 01\n",
     "第2、3、4行有无法识别的组号，已跳过。"},
};

class ChosenFileWithBytes : public DamagedInput, public testing::WithParamInterface<BytesThatAreNoText> {};

TEST_P(ChosenFileWithBytes, CostsOnlyWhatTheImportKeeps) {
    const BytesThatAreNoText& file = GetParam();
    begin(file.game);
    const auto loaded = loaded_through(file.way, {file.good, file.with_bytes});
    ASSERT_EQ(loaded.size(), 2U);
    EXPECT_THAT(loaded[0].first, testing::IsEmpty());
    EXPECT_EQ(loaded[1].first, file.message.isEmpty() ? QStringList() : QStringList{file.message});
    EXPECT_EQ(loaded[1].second, loaded[0].second);
}

INSTANTIATE_TEST_SUITE_P(Files, ChosenFileWithBytes, testing::ValuesIn(files_with_bytes),
                         [](const auto& info) { return info.param.test_name; });

// A file that an editor saved as UTF-8 may hold characters that GBK lacks. The import takes its text without them and
// says so once, naming the file and the characters, so that no later save of what it brought in fails.
struct UnstorableText {
    const char* test_name;
    SampleGame game;
    QString way;
    QString good_text;
    QString part;   ///< of the good text, kept by the import
    QString taken;  ///< what stands in its place in the file saved as UTF-8
};

const UnstorableText files_with_unstorable_text[] = {
    {"alarms", five_of_eleven, "n_set b_alarm_load", good_files::alarm_set, "单码", "单码한국😀"},
    {"plan_set", three_digits, "n_zhgl n_ssjh_load_set", good_files::plan_set, "str_ssjh_mm=甲", "str_ssjh_mm=甲😀"},
    {"conditions", five_of_eleven, "n_zh n_load_conditions", good_files::conditions, "差", "差😀"},
    {"condition_group", five_of_eleven, "n_zh b_addfz f_tjfz: b_load", good_files::condition_group, "甲", "甲한"},
    {"advanced_condition", three_digits, "n_zh cb_adv_sel1 b_adv_set1 f_adv_dwpp: b_load",
     good_files::advanced_condition, "z_num1,7", "z_num1😀,7"},
    {"indicators", five_of_eleven, "n_zbpx b_drselfzb", "和值    z_hz\nref(z_num1,2)\n", "和值", "和值😀"},
    {"number_groups", five_of_eleven, "n_zh b_chset_dr", "01 05 11=0 1 2 容错\n7,1-3:0 1\n", "容错", "容😀错"},
    {"plan_items", three_digits, "n_zhgl b_ssjh_editor f_zhgl_ssjh_editor: b_load", "甲|任选二\n乙|尾 z_hz%10\n", "乙",
     "乙한"},
    {"formula_set", five_of_eleven, "n_tdsh b_hmsh_dr", good_files::formula_set, "z_kd", "z_kd😀"},
    {"self_kill", five_of_eleven, "n_tdsh ts_selfsh/ b_selfsh_load",
     "z_num1\n头号\n1\n7\n" + good_files::formula_set.repeated(3), "头号", "头号한"},
    {"draws", double_colour, "n_gxsjq f_gxsjq: b_overlapdr", "2024001 01 02 03 04 05 33 16\n2024002 7 8 9 10 11 12\n",
     "16", "16 星期二😀"},
};

QString told_unstorable(const QString& file, const QString& characters) {
    return "文件 " + file + " 中的“" + characters + "”无法以GBK编码（代码页936）保存，读入时已去掉。";
}

class ChosenFileWithUnstorableText : public DamagedInput, public testing::WithParamInterface<UnstorableText> {};

TEST_P(ChosenFileWithUnstorableText, IsToldOnceAndBlocksNoSave) {
    const UnstorableText& file = GetParam();
    begin(file.game);
    QString text = file.good_text;
    const qsizetype at = text.indexOf(file.part);
    ASSERT_GE(at, 0);
    text.replace(at, file.part.size(), file.taken);
    const auto loaded = loaded_through(file.way, {encode_936(file.good_text), utf8_mark + text.toUtf8()});
    ASSERT_EQ(loaded.size(), 2U);
    EXPECT_THAT(loaded[0].first, testing::IsEmpty());
    EXPECT_THAT(loaded[1].first, ElementsAre(told_unstorable(path("chosen.txt"), unstorable_characters(text))));
    EXPECT_EQ(loaded[1].second, loaded[0].second);

    // The archive, and at the close every file, are saved without a word.
    user.will_choose_file(path("kept.sst"));
    click(window(), "n_saveset");
    EXPECT_TRUE(QFile::exists(path("kept.sst")));
    EXPECT_THAT(told(), testing::IsEmpty());
    quit();
}

INSTANTIATE_TEST_SUITE_P(Files, ChosenFileWithUnstorableText, testing::ValuesIn(files_with_unstorable_text),
                         [](const auto& info) { return info.param.test_name; });

// So are the conditions that the last close left, where an editor changed them, and those of a batch.
TEST_F(DamagedInput, ConditionsOfTheProgramFolderWithUnstorableTextAreToldOnce) {
    begin(five_of_eleven);
    QString text = good_files::conditions;
    text.replace("差", "差한");
    write_bytes(path("exitset.zh"), encode_936(good_files::conditions));
    click_hidden(window(), "n_load_exit");
    const QStringList good = zh_file_lines(program->workspace().combine);
    write_bytes(path("exitset.zh"), utf8_mark + text.toUtf8());
    click_hidden(window(), "n_load_exit");
    QApplication::processEvents();
    // Named as every file of the program's own, and kept aside before the close writes over it.
    EXPECT_THAT(told(),
                ElementsAre("文件 exitset.zh 中的“한”无法以GBK编码（代码页936）保存，已从中去掉；原文件已改名为 "
                            "exitset.zh.bad 保留。"));
    EXPECT_EQ(zh_file_lines(program->workspace().combine), good);
    quit();
    EXPECT_EQ(read_bytes(path("exitset.zh")), encode_936(good.join("\r\n") + "\r\n"));
    EXPECT_EQ(read_bytes(path("exitset.zh.bad")), utf8_mark + text.toUtf8());

    QFile::remove(path("exitset.zh.bad"));
    launch();
    click_hidden(window(), "n_load_exit");
    QApplication::processEvents();
    EXPECT_THAT(told(), testing::IsEmpty());
    EXPECT_EQ(zh_file_lines(program->workspace().combine), good);
    quit();
    EXPECT_FALSE(QFile::exists(path("exitset.zh.bad")));
}

TEST_F(DamagedInput, SpecialNumberConditionsAreReadOrRefused) {
    const std::tuple<SampleGame, SpecialZone, QString, QString, QString> pages[] = {
        {double_colour, SpecialZone::blue, "good.lzh", "n_zh ts_lhgl/ b_lhgl_loadcond", "b_bluefilter"},
        {super_lotto, SpecialZone::second, "good.fzh", "n_zh ts_fqgl/ b_fqgl_loadcond", "b_fqgl_start"}};
    for (const auto& [game, zone, name, way, filter_button] : pages) {
        begin(game);
        Workspace& workspace = program->workspace();
        SpecialConditions conditions(zone);
        for (auto& condition : conditions.standard) {
            condition = {
                .selected = true, .tolerant = true, .chosen_class = 1, .values = {1, 2}, .from = "1", .to = "9"};
        }
        conditions.tolerance = {true, 1, 9};
        workspace.indicators.blue_custom_conditions.append({"甲", "f_num1%3", false, {1, 2}});
        workspace.indicators.second_zone_custom_conditions.append({"乙", "f_num2%3", false, {1, 2}});
        save_special_conditions(workspace.combine, conditions, path(name));
        feed_through(way, read_bytes(path(name)), changes_nothing, filter_button);
    }
}

TEST_F(DamagedInput, RecommendationFilesAreReadOrRefused) {
    begin(five_of_eleven);
    plans::RecommendationSchemeSet schemes;
    schemes.fill({.lucky_number = 7, .seed_row = 5});
    plans::write_recommendation_schemes(path("good.dz"), schemes);
    feed_through("n_zntj f_zntj: b_load", read_bytes(path("good.dz")), changes_nothing);

    const std::int32_t first = core().working_set.at(2).id(), last = core().working_set.at(5).id();
    const plans::recommendation_condition condition{first, last, 4, 2, -1, true, 1};
    plans::write_recommendation_conditions(path("good.dyt"), std::array{condition, condition});
    feed_through("n_zntj f_zntj: b_yh f_dztj_yh: b_load", read_bytes(path("good.dyt")), changes_nothing);
}

TEST_F(DamagedInput, AnArchiveIsReadOrRefused) {
    begin(five_of_eleven);
    write_text(path("packed/alarm_set_p50.ini"), good_files::alarm_set);
    write_text(path("packed/selfzbcollect.zbc"), good_files::indicator_groups);
    maintenance::sst_pack(path("packed"), path("good.sst"));
    feed(read_bytes(path("good.sst")), changes_nothing, [this](const QString& archive) {
        maintenance::replace_folder(path("save"), maintenance::sst_read(path("save"), archive));
    });
}

TEST_F(DamagedInput, ANoticeIsReadOrRefused) {
    begin(five_of_eleven);
    feed(encode_936(good_files::notice), changes_nothing, [this](const QString& file) {
        const maintenance::Notice notice = maintenance::parse_notice(read_text(file));
        for (const auto& update : maintenance::select_updates(notice.update_list, core())) {
            EXPECT_TRUE(QDir::cleanPath(update.installed_path).startsWith(path("")));
        }
    });
}

TEST_F(DamagedInput, FieldChartsAreRead) {
    begin(five_of_eleven);
    load_field_charts(folder, 3);
    feed(read_bytes(path("database/tyzsd3.txt")), changes_nothing, [this](const QString& file) {
        write_bytes(path("database/tyzsd3.txt"), read_bytes(file));
        EXPECT_THAT(load_field_charts(folder, 3).row_of(9, 3), testing::AllOf(testing::Ge(1), testing::Le(4)));
    });
}

// Damage to the packed file seldom gets past the decompressor, so the description and a bitmap inside get their own.
TEST_F(DamagedInput, ASkinIsWornOrRefused) {
    begin(five_of_eleven);
    click(window(), "n_changeskin");
    click(window(), "n_set");
    const auto load = [this](const QString& file) {
        user.will_choose_file(file);
        click_hidden(window(), "n_loadskin");
    };
    const auto paint = [this] {
        QApplication::processEvents();
        window().grab();
    };
    const QByteArray packed = read_bytes(path("skins/01.skn"));
    feed(packed, changes_nothing, load, paint);

    const auto shipped = skin::TSkinReader::Load(packed);
    std::vector<skin::SkinEntry> entries{{"skin.ini", shipped.ExtractEntry("skin.ini")}};
    for (const auto& match : QRegularExpression(R"(\w+\.bmp)").globalMatch(decode_936(entries[0].bytes))) {
        entries.push_back({match.captured(), shipped.ExtractEntry(match.captured())});
    }
    for (const int index : {0, 1}) {
        const auto repacked = [&](const QByteArray& copy) {
            std::vector<skin::SkinEntry> changed = entries;
            changed[index].bytes = copy;
            return skin::compress_container(skin::build_container(changed, 20000));
        };
        feed(entries.at(index).bytes, changes_nothing, load, paint, repacked);
    }
}

}  // namespace
}  // namespace lumora::app
