// The files that the program keeps for itself: it starts on any damaged copy, and shows the windows that use it.
// After a crash, the copy that caused it still lies in the temporary program folder.

#include <QFile>
#include <QRegularExpression>
#include <functional>
#include <pugixml.hpp>

#include "app/damage.h"
#include "app/good_files.h"
#include "app/program_test.h"
#include "platform/code_page.h"
#include "platform/files.h"
#include "platform/text.h"
#include "platform/xml_file.h"

namespace lumora::app {
namespace {

struct OwnFile {
    const char* test_name;
    QString name;
    QStringList menu_items;  ///< those that lead to its windows
    QString good_text;       ///< when empty, the file is taken as it ships or as the program makes it
    QString button;          ///< to be pressed in the last of the windows
};

const OwnFile own_files[] = {
    {"settings",
     "save/datainfo.ini",
     {"n_zh", "n_fxd", "n_zhgl", "n_set", "n_playsel", "n_gqcl"},
     good_files::settings},
    {"program_info", "database/procinfo.ini", {"n_set"}},
    {"lottery_types", "database/cps.typ", {"n_zh", "n_fxd", "n_tjq", "n_set", "n_gxsjq"}},
    {"draws", "database/basedata0.rec", {"n_fxd", "n_moredb", "n_tjq", "n_tdsh", "n_predict", "n_zhgl", "n_gxsjq"}},
    {"cold_and_hot", "save/lwrset.lwr", {"n_fxd", "n_set"}},
    {"five_elements", "save/property_wh.ini", {"n_set"}, good_files::year_table},
    {"zodiac", "save/property_sx.ini", {"n_set"}, good_files::year_table},
    {"playways", "save/cpplaywayset.cps", {"n_playway"}},
    {"system_indicators", "database/syszbcollect_p80.zbc", {"n_fxd", "n_zbpx", "n_jzcondsearch"}},
    {"user_indicators", "save/selfzbcollect.zbc", {"n_fxd", "n_zbpx"}, good_files::indicator_groups},
    {"common_indicators", "database/zhzbcollect_p80.zbc", {"n_zh"}},
    {"advanced_rows", "database/funcpart.fp", {"n_zh"}},
    {"alarms", "save/alarm_set_p80.ini", {"n_set"}, good_files::alarm_set, "b_alarm_history"},
    {"alarm_history", "save/alarm_calc.xml", {"n_set"}, good_files::alarm_history, "b_alarm_history"},
    {"exit_conditions", "exitset.zh", {"n_zh"}, good_files::conditions, "n_load_exit"},
    {"field_styles", "save/tyzsdstyle.txt", {"n_moredb"}},
    {"field_matrix", "save/mb_tyd0.jz", {"n_moredb"}, good_files::field_matrix},
    {"plans", "save/zhgl_xml_file.xml", {"n_zhgl"}, good_files::plan_tables},
    {"plan_formulas",
     "save/zhgl_ssjh_gs_library.txt",
     {"n_zhgl"},
     "z_hz/7\\100\\尾胆\\定码\\快乐十分\\1\\3\\对错\n",
     "b_ssjh_loadgs"},
    {"magic_schemes", "save/predict_xml_file_80.xml", {"n_predict"}, good_files::magic_schemes},
    {"magic_selectors", "save/usinggs.mug", {"n_predict"}, good_files::formula_set + "z_hz\n"},
    {"single_recommendations", "save/dztj0.dz", {"n_zntj"}},
    {"multiple_recommendations", "save/fstj0.fs", {"n_zntj"}},
    {"workbench_settings", "save/control.ini", {"n_tdsh"}, good_files::workbench_settings},
    {"kill_schemes", "save/tdsh/hmsh0.txt", {"n_tdsh"}, good_files::formula_set.repeated(3)},
    {"kill_indicators", "save/tdsh/xtjs_zb.txt", {"n_tdsh"}, "和尾    z_hz%10\n振幅    zf(z_num1)*2\n"},
};

void show_every_page(QWidget& window) {
    browse(window);
    for (QTabWidget* book : window.findChildren<QTabWidget*>()) {
        for (int page = 1; page < book->count() && book->isVisible(); ++page) {
            if (!book->isTabVisible(page)) continue;
            book->setCurrentIndex(page);
            browse(*book);
        }
    }
}

class DamagedOwnFile : public ProgramTest, public testing::WithParamInterface<OwnFile> {
protected:
    DamagedOwnFile() {
        install(SampleGame::happy_ten, 12);
        tcpdatainfo settings = load_datainfo(folder);
        settings.i_skin_index = -1;
        save_datainfo(folder, settings);
        user.otherwise = [](QDialog& dialog) {
            show_every_page(dialog);
            dialog.reject();
        };
    }

    /// Whether the data loads without this copy being set aside. One that is must be named, and kept as it was, and
    /// what the program wrote in its place must load without a word.
    bool is_accepted(const QByteArray& copy) {
        write_bytes(path(file.name), copy);
        problems.clear();
        std::optional<Workspace> workspace(std::in_place, folder);
        const QString kept = path(file.name + ".bad");
        if (!QFile::exists(kept)) return true;
        EXPECT_EQ(read_bytes(kept), copy);
        EXPECT_THAT(problems.filter(file.name), testing::SizeIs(1));
        QFile::remove(kept);
        workspace.reset();
        problems.clear();
        workspace.emplace(folder);
        EXPECT_THAT(problems.filter(file.name), testing::IsEmpty());
        EXPECT_FALSE(QFile::exists(kept));
        QFile::remove(kept);
        return false;
    }

    /// After a copy was set aside: the next start says nothing of the file, and sets nothing more aside.
    void expect_quiet_restart() {
        EXPECT_THAT(run().filter(file.name), testing::IsEmpty());
        EXPECT_FALSE(QFile::exists(path(file.name + ".bad")));
        QFile::remove(path(file.name + ".bad"));
    }

    /// Returns the messages that came up.
    QStringList work() {
        const QStringList messages = run();
        QFile::remove(path(file.name + ".bad"));
        return messages;
    }

    /// As `work`, but leaves a copy that was set aside where it is.
    QStringList run() {
        launch();
        for (const QString& item : file.menu_items) {
            click_hidden(window(), item);
            show_every_page(*find<QStackedWidget>(window(), "p_dock").currentWidget());
        }
        if (!file.button.isEmpty()) click_hidden(window(), file.button);
        QApplication::processEvents();
        EXPECT_TRUE(program->workspace().save_all());
        program.reset();
        return user.take_messages();
    }

    const OwnFile& file = GetParam();
};

TEST_P(DamagedOwnFile, IsSetAsideOrUsable) {
    if (!file.good_text.isEmpty()) write_text(path(file.name), file.good_text);
    ASSERT_THAT(work(), testing::IsEmpty());
    const QByteArray good = file.good_text.isEmpty() ? read_bytes(path(file.name)) : encode_936(file.good_text);

    Damage damage;
    const auto accepts = [this](const QByteArray& copy) { return is_accepted(copy); };
    for (const QByteArray& copy : damage.copies_of(good, 10)) is_accepted(copy);
    for (const QByteArray& copy : damage.copies_of(good, 1) + damage.extreme_copies_of(good, accepts)) {
        SCOPED_TRACE(testing::PrintToString(copy.left(1000)));
        write_bytes(path(file.name), copy);
        expect_meant_for_users(run());
        if (QFile::remove(path(file.name + ".bad"))) expect_quiet_restart();
    }
}

/// A copy of `good` with one character cut in two, at the end of the file or in a line after its middle, and the
/// index of the line that holds the cut.
std::pair<QByteArray, qsizetype> with_cut_character(const QByteArray& good, bool at_end) {
    qsizetype cut = -1;
    for (qsizetype at = 0; at + 1 < good.size(); at += uchar(good[at]) < 0x80 ? 1 : 2) {
        if (uchar(good[at]) < 0x80) continue;
        // Inside, the byte after the character begins none, so the first half stands alone.
        if (at_end || (at > good.size() / 2 && at + 2 < good.size() && uchar(good[at + 2]) < 0x40)) cut = at;
        if (!at_end && cut >= 0) break;
    }
    EXPECT_GE(cut, 0);
    const QByteArray copy = at_end ? good.left(cut + 1) : QByteArray(good).remove(cut + 1, 1);
    return {copy, good.left(cut).count('\n')};
}

// A character cut in two, at a catalogue's end or inside it, costs only the line that holds it. The file is named
// once and kept aside, what is good stays in use and is written back, and the next start says nothing.
class DamagedCatalogue : public DamagedOwnFile {};

TEST_P(DamagedCatalogue, KeepsTheGoodLinesAndSaysSoOnce) {
    const QByteArray good = read_bytes(path(file.name));
    const QStringList good_lines = read_lines(path(file.name));
    for (const bool at_end : {true, false}) {
        const auto [copy, line] = with_cut_character(good, at_end);
        SCOPED_TRACE(testing::Message() << "at_end " << at_end << ", line " << line + 1);
        write_bytes(path(file.name), copy);
        const QStringList told = run();
        ASSERT_THAT(told, testing::SizeIs(1));
        EXPECT_TRUE(told[0].contains(file.name + ".bad") && told[0].contains(QString("第%1行").arg(line + 1)))
            << qPrintable(told[0]);
        EXPECT_EQ(read_bytes(path(file.name + ".bad")), copy);
        QFile::remove(path(file.name + ".bad"));
        ASSERT_TRUE(QFile::exists(path(file.name)));
        const QStringList kept = read_lines(path(file.name));
        for (qsizetype other = 0; other < good_lines.size(); ++other) {
            if (other != line) {
                EXPECT_TRUE(kept.contains(good_lines[other])) << qPrintable(good_lines[other]);
            }
        }
        EXPECT_THAT(run(), testing::IsEmpty());
        write_bytes(path(file.name), good);
    }
}

std::vector<OwnFile> catalogues() {
    std::vector<OwnFile> found;
    std::ranges::copy_if(own_files, std::back_inserter(found), [](const OwnFile& file) {
        return file.name.startsWith("database/") && (file.name.endsWith(".zbc") || file.name.endsWith(".fp"));
    });
    return found;
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedCatalogue, testing::ValuesIn(catalogues()),
                         [](const auto& info) { return info.param.test_name; });

/// Each element of an XML text by its path, once for each of its attributes.
QStringList attributes_in(const QByteArray& bytes) {
    const QByteArray text = decode_936(bytes).toUtf8();
    pugi::xml_document document;
    document.load_buffer(text.constData(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    QStringList found;
    const std::function<void(pugi::xml_node, const QString&)> walk = [&](pugi::xml_node node, const QString& above) {
        const QString path = above + '/' + QString::fromUtf8(node.name());
        for (const pugi::xml_attribute attribute : node.attributes()) found << path + '@' + attribute.name();
        for (const pugi::xml_node child : node.children()) {
            if (child.type() == pugi::node_element) walk(child, path);
        }
    };
    walk(document.document_element(), {});
    return found;
}

class DamagedOwnList : public DamagedOwnFile {};

TEST_P(DamagedOwnList, LosesNoItemForAMisspeltOrMissingAttributeUnsaid) {
    if (!file.good_text.isEmpty()) write_text(path(file.name), file.good_text);
    ASSERT_THAT(work(), testing::IsEmpty());
    const QByteArray good = file.good_text.isEmpty() ? read_bytes(path(file.name)) : encode_936(file.good_text);
    const QByteArrayList copies = Damage::attribute_copies_of(good);
    ASSERT_THAT(copies, testing::Not(testing::IsEmpty()));

    for (const QByteArray& copy : copies) {
        SCOPED_TRACE(testing::PrintToString(copy.left(1000)));
        write_bytes(path(file.name), copy);
        const QStringList messages = run();
        expect_meant_for_users(messages);
        const QString kept = path(file.name + ".bad");
        if (QFile::exists(kept)) {
            EXPECT_EQ(read_bytes(kept), copy);
            EXPECT_THAT(messages.filter(file.name), testing::SizeIs(1));
            QFile::remove(kept);
            expect_quiet_restart();
        } else {
            // What was read is saved again: every item, and every attribute of it.
            EXPECT_THAT(attributes_in(read_bytes(path(file.name))), testing::IsSupersetOf(attributes_in(copy)));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedOwnFile, testing::ValuesIn(own_files),
                         [](const auto& info) { return info.param.test_name; });

std::vector<OwnFile> xml_lists() {
    std::vector<OwnFile> lists;
    std::ranges::copy_if(own_files, std::back_inserter(lists),
                         [](const OwnFile& file) { return file.name.endsWith(".xml"); });
    return lists;
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedOwnList, testing::ValuesIn(xml_lists()),
                         [](const auto& info) { return info.param.test_name; });
/// The INI files whose readers know every name that may stand in them; the keys of a year table are names of the
/// user's own choice.
std::vector<OwnFile> ini_files_of_known_names() {
    std::vector<OwnFile> files;
    std::ranges::copy_if(own_files, std::back_inserter(files), [](const OwnFile& file) {
        return file.name.endsWith(".ini") && !file.name.contains("property_");
    });
    return files;
}

class DamagedOwnIni : public DamagedOwnFile {};

TEST_P(DamagedOwnIni, SetsAsideANameItsReaderDoesNotKnowOnceAndKeepsTheRest) {
    if (!file.good_text.isEmpty()) write_text(path(file.name), file.good_text);
    ASSERT_THAT(work(), testing::IsEmpty());
    const QStringList good = read_lines(path(file.name));
    static const QRegularExpression name(R"(^\[?([A-Za-z_.][A-Za-z0-9_.]*))");
    int copies = 0;
    for (qsizetype line = 0; line < good.size(); ++line) {
        const QRegularExpressionMatch match = name.match(good[line]);
        if (!match.hasMatch()) continue;
        ++copies;
        QStringList copy = good;
        QString& misspelt = copy[line];
        const qsizetype last = match.capturedEnd(1) - 1;
        misspelt[last] = misspelt[last] == 'x' ? 'y' : 'x';
        const bool is_section = misspelt.startsWith('[');
        const QString said =
            is_section ? misspelt + "：无法识别的节" : misspelt.section('=', 0, 0) + "：无法识别的设置项";
        SCOPED_TRACE(misspelt.toStdString());
        write_lines(path(file.name), copy);
        const QByteArray damaged = read_bytes(path(file.name));

        problems.clear();
        { const Workspace workspace(folder); }
        ASSERT_THAT(problems, testing::SizeIs(1));
        EXPECT_TRUE(problems[0].contains(said) && problems[0].contains(file.name + ".bad")) << qPrintable(problems[0]);
        EXPECT_EQ(read_bytes(path(file.name + ".bad")), damaged);
        QFile::remove(path(file.name + ".bad"));
        problems.clear();
        { const Workspace workspace(folder); }
        EXPECT_THAT(problems, testing::IsEmpty());
        if (is_section) continue;
        // What the reader read is kept: every line but the misspelt one. An alarm that lost its formula so could never
        // fire: it goes, with its lines, and the count is one less.
        const auto section_of = [&](qsizetype at) {
            while (at > 0 && !copy[at].startsWith('[')) --at;
            return at;
        };
        const bool alarm_is_lost = file.name.contains("alarm_set") && misspelt.startsWith("str_z");
        const auto goes_with_the_alarm = [&](qsizetype other) {
            return alarm_is_lost && (section_of(other) == section_of(line) || copy[other].startsWith("i_count="));
        };
        const QStringList kept = read_lines(path(file.name));
        for (qsizetype other = 0; other < copy.size(); ++other) {
            if (other != line && copy[other].contains('=') && !goes_with_the_alarm(other)) {
                EXPECT_TRUE(kept.contains(copy[other])) << qPrintable(copy[other]);
            }
        }
    }
    EXPECT_GT(copies, 2);
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedOwnIni, testing::ValuesIn(ini_files_of_known_names()),
                         [](const auto& info) { return info.param.test_name; });

/// Kinds of damage that must be set aside and reported, never taken in silence.
class DamagedOwnFileKind : public ProgramTest {
protected:
    DamagedOwnFileKind() { install(SampleGame::happy_ten, 500); }

    /// Starts, expecting one message, about the file and the copy that keeps it.
    void launch_reporting(const QString& name) {
        launch();
        expect_reported(name);
    }

    /// What the file holds; nothing when there is none.
    QByteArray bytes_of(const QString& name) {
        return QFile::exists(path(name)) ? read_bytes(path(name)) : QByteArray();
    }

    /// After a copy of the file was set aside: removes it, and the next start, by `start`, says nothing.
    void expect_quiet_restart(const QString& name, const std::function<void()>& start) {
        QFile::remove(path(name + ".bad"));
        start();
        EXPECT_THAT(user.take_messages(), testing::IsEmpty());
        quit();
    }
    void expect_quiet_restart(const QString& name) {
        expect_quiet_restart(name, [this] { launch(); });
    }

    /// Expects one message since the last, about the file, the copy that keeps it and `damage`.
    void expect_reported(const QString& name, const QString& damage = {}) {
        const QStringList messages = user.take_messages();
        EXPECT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages.value(0).contains(name + " 已损坏（" + damage) &&
                    messages.value(0).contains("已改名为 " + name + ".bad"))
            << qPrintable(messages.join('\n'));
    }
};

TEST_F(DamagedOwnFileKind, AStoreCutMidRecordKeepsEveryWholeDraw) {
    const QString name = "database/basedata0.rec";
    const QByteArray whole = read_bytes(path(name));
    constexpr qsizetype record = sizeof(draw_record);
    ASSERT_EQ(whole.size(), 500 * record);
    for (const qsizetype length : {whole.size() - 100, record - 1}) {
        SCOPED_TRACE(length);
        const QByteArray cut = whole.first(length);
        write_bytes(path(name), cut);
        launch_reporting(name);
        EXPECT_EQ(core().draw_store.recordcount(), length / record);
        quit();
        EXPECT_EQ(read_bytes(path(name + ".bad")), cut);
        if (length > record) {
            EXPECT_EQ(read_bytes(path(name)), whole.first(length / record * record));
        }
        QFile::remove(path(name + ".bad"));
    }
}

TEST_F(DamagedOwnFileKind, WhatLiesBeyondAFileOfFixedSizeIsSetAsideOnceAndTheRestKept) {
    const struct {
        QString name;
        QByteArray beyond;
        QString said;
        bool read_by_recommendations;  ///< rather than at the start
    } files[] = {
        {"save/lwrset.lwr", "7\r\n\r\n", "第13行起的2行：超出了12行", false},
        {"database/cps.typ", QByteArray(162, '\1'), "第3403字节起的162字节：超出了21个彩种", false},
        {"save/dztj0.dz", QByteArray(8, '\0'), "第161字节起的8字节：超出了20个方案", true},
        {"save/fstj0.fs", "x", "第161字节起的1字节：超出了20个方案", true},
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.name.toStdString());
        const auto start = [&] {
            launch();
            if (file.read_by_recommendations) through("n_zntj", "f_zntj", [](QDialog& dialog) { dialog.reject(); });
            QApplication::processEvents();
        };
        start();
        quit();
        const QByteArray good = read_bytes(path(file.name));
        const QByteArray damaged = good + file.beyond;
        write_bytes(path(file.name), damaged);

        start();
        expect_reported(file.name, file.said);
        quit();
        EXPECT_TRUE(bytes_of(file.name + ".bad") == damaged);
        EXPECT_TRUE(read_bytes(path(file.name)) == good);
        expect_quiet_restart(file.name, start);
    }
}

TEST_F(DamagedOwnFileKind, AnIndicatorThatNoGroupCanHoldIsSetAsideAndTheGroupsKept) {
    const QString name = "save/selfzbcollect.zbc";
    const QStringList full = QStringList{"<<<甲"} + QStringList(max_group_indicators, "和值    z_hz");
    const QStringList kept = full + QStringList{"<<<乙", "跨度    z_kd"};
    const struct {
        QStringList lines;
        QString said;
    } cases[] = {
        {QStringList{"和值 z_hz"} + kept, "第1行：不在任何分组之下"},
        {full + QStringList{"和值 z_hz", "<<<乙", "跨度    z_kd"}, "第202行：分组“甲”已有200个指标"},
    };
    for (const auto& [lines, said] : cases) {
        SCOPED_TRACE(said.toStdString());
        write_lines(path(name), lines);
        const QByteArray damaged = read_bytes(path(name));
        launch();
        expect_reported(name, said);
        QStringList groups;
        for (const IndicatorGroup& group : program->workspace().indicators.indicator_collection.user_groups) {
            groups << group.caption + QString::number(group.items.size());
        }
        EXPECT_THAT(groups, testing::ElementsAre("甲200", "乙1"));
        quit();
        EXPECT_EQ(bytes_of(name + ".bad"), damaged);
        EXPECT_EQ(read_lines(path(name)), kept);
        expect_quiet_restart(name);
    }
}

TEST_F(DamagedOwnFileKind, ANameThatTheReaderDoesNotKnowIsSetAsideOnceByNameAndTheRestKept) {
    const struct {
        QString name;
        QString good_text;
        QString spelt;
        QString misspelt;
        QString said;
    } files[] = {
        {"save/control.ini", good_files::workbench_settings, "i_hmsh_gsgs=3", "i_hmsh_gsgz=3",
         "[tdsh] i_hmsh_gsgz：无法识别的设置项"},
        {"save/alarm_set_p80.ini", good_files::alarm_set, "str_caption=跨度", "str_captoin=跨度",
         "[data1] str_captoin：无法识别的设置项"},
        {"database/procinfo.ini", "[basic]\nf_proc_bbh=1\nnotice_host=\nvideo_host=\n",
         "video_host=", "vidoe_host=", "[basic] vidoe_host：无法识别的设置项"},
        // The README sends users to this key. The play-way of these settings names another alarm file, so they come
        // last.
        {"save/datainfo.ini", good_files::settings, "b_cur_cpindex=0", "b_cur_cpindx=4",
         "[cur_cp_info] b_cur_cpindx：无法识别的设置项"},
        {"save/datainfo.ini", good_files::settings, "[normal]", "[normall]", "[normall]：无法识别的节"},
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.misspelt.toStdString());
        const QString damaged = QString(file.good_text).replace(file.spelt, file.misspelt);
        write_text(path(file.name), damaged);
        launch();
        expect_reported(file.name, file.said);
        EXPECT_EQ(core().current_type_index, 0);
        quit();
        EXPECT_EQ(read_text(path(file.name + ".bad")), damaged);
        const QStringList saved = read_lines(path(file.name));
        if (!file.misspelt.startsWith('[')) {
            // Every other setting is kept as the reader read it, and the misspelt name is gone.
            for (const QString& line : split_lines(damaged)) {
                if (line != file.misspelt && line.contains('=')) {
                    EXPECT_TRUE(saved.contains(line)) << qPrintable(line);
                }
            }
        }
        EXPECT_FALSE(saved.join('\n').contains(file.misspelt.section('=', 0, 0)));

        expect_quiet_restart(file.name);
        EXPECT_EQ(read_lines(path(file.name)), saved);
    }
}

/// The INI files of the program's own, each with a section line in its middle or at its top.
struct SettingsFile {
    QString name;
    QString good_text;
    QString section;
};

const QString chosen_settings = QString(good_files::settings).replace("i_alarm_delay=5000", "i_alarm_delay=1234");
const QString program_info = "[basic]\nf_proc_bbh=1.5\nnotice_host=\n";

const SettingsFile settings_files[] = {
    {"save/alarm_set_p80.ini", good_files::alarm_set, "[data1]"},
    {"save/control.ini", good_files::workbench_settings, "[tdsh]"},
    {"database/procinfo.ini", program_info, "[basic]"},
    {"save/property_wh.ini", good_files::year_table, "[2024年]"},
    // Its play-way names another alarm file, so it comes last.
    {"save/datainfo.ini", chosen_settings, "[normal]"},
};

class DamagedSettingsFile : public DamagedOwnFileKind {
protected:
    /// Starts on `text` in place of the file, and expects what was set aside to be told with `said` alone, or, with
    /// `said` empty, nothing. Every line of the good text with a value is then saved again, and the next start is
    /// quiet.
    void expect_only_told(const SettingsFile& file, const QString& text, const QString& said,
                          const std::function<void()>& check_read = {}) {
        write_text(path(file.name), text);
        expect_only_told(file, read_bytes(path(file.name)), said, check_read);
    }
    /// As above, on these bytes. A line that holds bytes which are no text is not expected back.
    void expect_only_told(const SettingsFile& file, const QByteArray& damaged, const QString& said,
                          const std::function<void()>& check_read = {}) {
        write_bytes(path(file.name), damaged);
        const QString text = decode_lines(damaged).text_lines().join('\n');
        launch();
        if (said.isEmpty()) {
            EXPECT_THAT(user.take_messages(), testing::IsEmpty());
        } else {
            expect_reported(file.name, said + "；其余照常使用）");
        }
        if (check_read) check_read();
        quit();
        if (!said.isEmpty()) {
            EXPECT_EQ(bytes_of(file.name + ".bad"), damaged);
        }
        // A file that the close does not write keeps its mark, and a comment that is no text.
        const auto lines_left = [&] {
            return split_lines(decode_lines(read_bytes(path(file.name))).text_lines().join('\n').remove(QChar(0x1A)));
        };
        const QStringList saved = lines_left();
        for (const QString& line : split_lines(file.good_text)) {
            if (line.contains('=') && !text.contains(line + " ;") && text.contains(line)) {
                EXPECT_TRUE(saved.contains(line)) << qPrintable(line);
            }
        }
        expect_quiet_restart(file.name);
        EXPECT_EQ(lines_left(), saved);
    }

    /// The settings that the start read from the general settings file.
    void expect_chosen_settings(int alarm_delay = 1234) {
        EXPECT_EQ(core().datainfo.i_alarm_delay, alarm_delay);
        EXPECT_EQ(core().type_settings().str_playway_name, "选三前直");
        EXPECT_EQ(core().type_settings().b_permstyle, 1);
    }
};

TEST_F(DamagedSettingsFile, AStrayLineCostsThatLineAloneAndIsToldOnceByItsNumber) {
    for (const SettingsFile& file : settings_files) {
        const qsizetype before = file.good_text.indexOf(file.section);
        ASSERT_GE(before, 0);
        const QString number = QString::number(file.good_text.first(before).count('\n') + 1);
        const QString end = QString::number(file.good_text.count('\n') + 1);
        const struct {
            QString text;
            QString said;
        } copies[] = {
            {QString(file.good_text).insert(before, "[]\n"), "第" + number + "行“[]”：无法识别"},
            {QString(file.good_text).insert(before, "i_hmsh_fa\n"), "第" + number + "行“i_hmsh_fa”：无法识别"},
            {QString(file.good_text).insert(before, "[x] 1\n"), "第" + number + "行“[x] 1”：无法识别"},
            {file.good_text + QChar(0), "第" + end + "行：有控制字符"},
            {file.good_text + QChar(0x1A) + "\n", "第" + end + "行：有控制字符"},
        };
        for (const auto& [text, said] : copies) {
            SCOPED_TRACE(file.name.toStdString() + " " + said.toStdString());
            expect_only_told(file, text, said, [&] {
                if (file.name.endsWith("datainfo.ini")) expect_chosen_settings();
            });
        }
    }
}

TEST_F(DamagedSettingsFile, AFinalEndOfFileMarkAndACommentAfterASectionAreNoDamage) {
    for (const SettingsFile& file : settings_files) {
        SCOPED_TRACE(file.name.toStdString());
        const QString commented = QString(file.good_text).replace(file.section, file.section + " ; 说明");
        for (const QString& text : {file.good_text + QChar(0x1A), file.good_text.chopped(1) + QChar(0x1A), commented}) {
            expect_only_told(file, text, {}, [&] {
                if (file.name.endsWith("datainfo.ini")) expect_chosen_settings();
            });
        }
    }
}

TEST_F(DamagedSettingsFile, AValueThatIsNoNumberReadsAsItsDefaultAndIsToldOnce) {
    const struct {
        QString name;
        QString good_text;
        QString value;
        QString written;
        QString said;
    } files[] = {
        {"save/control.ini", good_files::workbench_settings, "i_hmsh_gsgs=3", "i_hmsh_gsgs=3 ; 个",
         "[tdsh] i_hmsh_gsgs=3 ; 个：不是整数，按8读入"},
        {"save/alarm_set_p80.ini", good_files::alarm_set, "bln_addition=1", "bln_addition=1 ; 附加",
         "[data1] bln_addition=1 ; 附加：不是整数，按0读入"},
        {"save/alarm_set_p80.ini", good_files::alarm_set, "i_count=2", "i_count=2 ; 个",
         "[basic] i_count=2 ; 个：不是整数"},
        {"database/procinfo.ini", program_info, "f_proc_bbh=1.5", "f_proc_bbh=1.5 ; 版本",
         "[basic] f_proc_bbh=1.5 ; 版本：不是数字，按1读入"},
        {"save/datainfo.ini", chosen_settings, "i_alarm_delay=1234", "i_alarm_delay=1234 ; ms",
         "[normal] i_alarm_delay=1234 ; ms：不是整数，按5000读入"},
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.written.toStdString());
        expect_only_told({file.name, file.good_text, {}}, QString(file.good_text).replace(file.value, file.written),
                         file.said, [&] {
                             if (file.name.endsWith("datainfo.ini")) expect_chosen_settings(5000);
                         });
        // The alarms are counted by their sections.
        if (file.value.startsWith("i_count")) {
            EXPECT_THAT(read_lines(path(file.name)), testing::Contains(file.value));
        }
    }
}

TEST_F(DamagedOwnFileKind, AnXmlFileFarBeyondWhatTheProgramWritesIsSetAsideAndNotWrittenBackLarger) {
    const struct {
        QString name;
        QString good_text;
        QString menu_item;  ///< that reads it, when the start does not
    } files[] = {
        {"save/zhgl_xml_file.xml", good_files::plan_tables, {}},
        {"save/alarm_calc.xml", good_files::alarm_history, {}},
        {"save/predict_xml_file_80.xml", good_files::magic_schemes, "n_predict"},
    };
    const auto nested = [](int levels) { return QString("<x>").repeated(levels) + QString("</x>").repeated(levels); };
    // Put at the end of the root element, where no reader looks.
    const struct {
        QString added;
        QString said;
    } cases[] = {
        {nested(5000), QString("元素嵌套超过%1层").arg(max_xml_depth)},
        {nested(20'000), QString("元素嵌套超过%1层").arg(max_xml_depth)},
        {QString("<x/>").repeated(max_xml_nodes), QString("超过%1个节点").arg(max_xml_nodes)},
        {'<' + QString(max_xml_name_length + 1, 'x') + "/>", QString("有超过%1个字符的名称").arg(max_xml_name_length)},
        {"<x a" + QString(max_xml_name_length, 'x') + "=\"\"/>",
         QString("有超过%1个字符的名称").arg(max_xml_name_length)},
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.name.toStdString());
        const auto start = [&] {
            launch();
            if (!file.menu_item.isEmpty()) click_hidden(window(), file.menu_item);
        };
        const qsizetype end = file.good_text.lastIndexOf("</");
        QStringList copies;
        for (const auto& [added, said] : cases) copies << QString(file.good_text).insert(end, added);
        copies << file.good_text + QString(max_xml_file_bytes + 1 - file.good_text.size(), ' ');
        for (int copy = 0; copy < copies.size(); ++copy) {
            SCOPED_TRACE(copy);
            write_text(path(file.name), copies[copy]);
            const QByteArray damaged = read_bytes(path(file.name));
            start();
            expect_reported(file.name, copy < std::ssize(cases)
                                           ? cases[copy].said
                                           : QString("文件大于%1MB").arg(max_xml_file_bytes >> 20));
            quit();
            EXPECT_EQ(bytes_of(file.name + ".bad"), damaged);
            EXPECT_LT(bytes_of(file.name).size(), 1 << 20);  // a new plan file has 25,200 blank items
            expect_quiet_restart(file.name, start);
        }
    }
}

// The program's XML files keep their data in elements and attributes, so text among their elements is damage: most
// often an element that lost its "<". So is a reference to the character 0, which would cut the text it stands in,
// and it costs the attribute that holds it. Each is told once, by its line and what it is, the file is kept aside,
// and the rest is read as for any other damage: the plans keep every other plan, the others start anew. A reference
// stands where the parser reads it: a comment that begins with its own dashes holds it, as any comment does, and
// what would open a comment, a section or a declaration elsewhere opens nothing in a value.
TEST_F(DamagedOwnFileKind, TextWhereOnlyElementsBelongAndAReferenceToNoCharacterAreToldOnceByTheirLineAndKeptAside) {
    const struct {
        QString name;
        QString good_text;
        QString menu_item;  ///< that reads it, when the start does not
        QString last_element;
        QString value;    ///< the start of an attribute's value
        QString earlier;  ///< the start of a value before it
        QString kept;     ///< what stays in the file after damage elsewhere, when any
    } files[] = {
        {"save/zhgl_xml_file.xml",
         good_files::plan_tables,
         {},
         "<zhgl_ssjh_items1 ",
         "str_ssjh_mm=\"乙",
         "str_ssjh_mm=\"甲",
         "str_ssjh_mm=\"甲"},
        {"save/alarm_calc.xml", good_files::alarm_history, {}, "<history9/>", "str_caption=\"甲", "str_qs=\""},
        {"save/predict_xml_file_80.xml", good_files::magic_schemes, "n_predict", "<data2 ", "str_caption=\"跨度",
         "str_fa_name=\""},
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.name.toStdString());
        const auto start = [&] {
            launch();
            if (!file.menu_item.isEmpty()) click_hidden(window(), file.menu_item);
        };
        const qsizetype element = file.good_text.indexOf(file.last_element), end = file.good_text.size();
        const qsizetype value = file.good_text.indexOf(file.value) + file.value.size();
        const qsizetype earlier = file.good_text.indexOf(file.earlier) + file.earlier.size();
        const qsizetype root = file.good_text.indexOf(QRegularExpression("[ >]"));
        ASSERT_GT(element, 0);
        ASSERT_GT(value, earlier);
        ASSERT_GT(earlier, root);
        const QString stray = "&#0;丙", attribute = " mine=\"&#0;\"";
        // The file, where what is told of it starts, when anything is, and whether the value stays.
        const struct {
            QString text;
            qsizetype at = -1;
            bool keeps_value = true;
        } copies[] = {
            {QString(file.good_text).remove(element, 1), element, false},
            {file.good_text + "多余的文字\n", end},
            // The last byte is read as every other is.
            {file.good_text + "x", end},
            {file.good_text + "xyz", end},
            {file.good_text + "x\n", end},
            {QString(file.good_text).insert(value, stray), value, false},
            {QString(file.good_text).insert(value, stray).insert(earlier, "<!--"), value + 4, false},
            {QString(file.good_text).insert(value, stray).insert(earlier, "<![CDATA["), value + 9, false},
            {QString(file.good_text).insert(value, stray).insert(earlier, "<?"), value + 2, false},
            {QString(file.good_text).insert(root, attribute), root + attribute.indexOf('&')},
            {QString(file.good_text).insert(element, "<!-->&#0;-->")},
            {QString(file.good_text).insert(element, "<!--->&#0;-->")},
        };
        for (const auto& [copy, at, keeps_value] : copies) {
            SCOPED_TRACE(copy.toStdString());
            write_text(path(file.name), copy);
            const QByteArray damaged = read_bytes(path(file.name));
            start();
            if (at < 0) {
                EXPECT_THAT(user.take_messages(), testing::IsEmpty());
                quit();
                EXPECT_FALSE(QFile::exists(path(file.name + ".bad")));
                EXPECT_TRUE(decode_936(bytes_of(file.name)).contains(file.value + '"'));
                QFile::remove(path(file.name + ".bad"));
                continue;
            }
            const QString line = QString::number(copy.first(at).count('\n') + 1);
            expect_reported(file.name, copy.sliced(at).startsWith("&#0;")
                                           ? "第" + line + "行的“&#0;”：不是XML允许的字符"
                                           : "第" + line + "行的文本“" + copy.sliced(at).simplified().left(8));
            quit();
            EXPECT_EQ(bytes_of(file.name + ".bad"), damaged);
            if (!file.kept.isEmpty()) {
                const QString saved = decode_936(bytes_of(file.name));
                EXPECT_TRUE(saved.contains(file.kept));
                EXPECT_EQ(saved.contains(file.value + '"'), keeps_value);
            }
            expect_quiet_restart(file.name, start);
        }
    }
}

TEST_F(DamagedOwnFileKind, UnknownElementsWithinTheLimitsAreKeptAndWrittenBackAlike) {
    const QString name = "save/zhgl_xml_file.xml";
    // With the root and its own, 64 levels, and the longest names.
    const QString longest(max_xml_name_length, u'名');
    const QString unknown = "<x a=\"1\" " + longest + "=\"2\">" + QString("<y>").repeated(max_xml_depth - 3) + "<" +
                            longest + ">甲</" + longest + ">" + QString("</y>").repeated(max_xml_depth - 3) + "</x>";
    write_text(path(name), QString(good_files::plan_tables).insert(good_files::plan_tables.lastIndexOf("</"), unknown));
    QList<QByteArray> saved;
    for (int start = 0; start < 3; ++start) {
        launch();
        EXPECT_THAT(user.take_messages(), testing::IsEmpty());
        quit();
        saved << read_bytes(path(name));
    }
    EXPECT_TRUE(decode_936(saved[0]).contains("甲</" + longest + ">"));
    EXPECT_EQ(saved[1], saved[0]);
    EXPECT_EQ(saved[2], saved[0]);
}

TEST_F(DamagedOwnFileKind, AnIniSectionWithoutItsBracketIsSetAsideAndSavesAddNothing) {
    const struct {
        QString name;
        QString good_text;
        QString section;
    } files[] = {
        {"save/control.ini", good_files::workbench_settings, "[tdsh]"},
        {"save/alarm_set_p80.ini", good_files::alarm_set, "[data1]"},
        {"save/datainfo.ini", good_files::settings, "[normal]"},
        {"save/property_wh.ini", good_files::year_table, "[2024年]"},
        {"database/procinfo.ini", "[basic]\nf_proc_bbh=1.5\nnotice_host=\n", "[basic]"},
    };
    const auto ini_files = [this] {
        QStringList texts;
        for (const char* name : {"save/control.ini", "save/alarm_set_p80.ini", "save/datainfo.ini",
                                 "save/property_wh.ini", "database/procinfo.ini"}) {
            texts << (QFile::exists(path(name)) ? read_text(path(name)) : QString());
        }
        return texts;
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.name.toStdString());
        const QString damaged = QString(file.good_text).replace(file.section, file.section.chopped(1));
        write_text(path(file.name), damaged);
        launch_reporting(file.name);
        quit();
        EXPECT_EQ(read_text(path(file.name + ".bad")), damaged);

        // What the program saved reads back and saves unchanged.
        const QStringList saved = ini_files();
        expect_quiet_restart(file.name);
        EXPECT_EQ(ini_files(), saved);
    }
}

/// The number, from 1, of the line of `bytes` in which `at` lies.
QString line_number(const QByteArray& bytes, qsizetype at) {
    return QString::number(bytes.first(at).count('\n') + 1);
}

/// `bytes` as an editor that ends its lines in CR alone saves them.
QByteArray cr_only(QByteArray bytes) {
    return bytes.replace("\r\n", "\r");
}

// An editor that saves as UTF-8, a cut character or a stray byte leaves lines that are no GBK text.
TEST_F(DamagedSettingsFile, ALineOfBytesThatAreNoTextCostsThatLineAloneAndIsToldOnceByItsNumber) {
    const QString not_text = "：有无法识别的字节（应为GBK编码）";
    const QByteArray comment = QString("; 报警延时，单位毫秒\r\n").toUtf8();
    for (const SettingsFile& file : settings_files) {
        write_text(path(file.name), file.good_text);
        const QByteArray good = read_bytes(path(file.name));
        const qsizetype section = good.indexOf(encode_936(file.section));
        const qsizetype section_end = section + encode_936(file.section).size();
        const qsizetype first_value_end = good.indexOf('\r', good.indexOf('\n', section) + 1);
        ASSERT_GE(section, 0);
        struct Copy {
            QByteArray bytes;
            QString said;
        };
        std::vector<Copy> copies{
            {QByteArray(good).insert(section, "\x81\r\n"), "第" + line_number(good, section) + "行" + not_text},
            {QByteArray(good).insert(first_value_end, "\x81"),
             "第" + line_number(good, first_value_end) + "行" + not_text},
            {good + "[x]\xD0\r\n", "第" + line_number(good, good.size()) + "行" + not_text},
            // A section name that holds such bytes is damage, a comment after it or not; so is one whose "]" is the
            // second byte of a character.
            {good + "[x\xD0.] ; 说明\r\n", "第" + line_number(good, good.size()) + "行" + not_text},
            {good + "[x\x81] " + comment, "第" + line_number(good, good.size()) + "行" + not_text},
            // A comment is read by no one, on its own line or after a section's name: in UTF-8, or in GBK with a
            // character cut in two.
            {QByteArray(good).insert(section, comment), {}},
            {good + comment, {}},
            {QByteArray(good).insert(section_end, " " + comment.chopped(2)), {}},
            {QByteArray(good).insert(section_end, " ; " + encode_936(u"报警").chopped(1) + " ms"), {}},
            // An editor that ends its lines in CR alone, or left one such end among the others: a CR ends a line
            // there too, so the cut character costs its line alone, and the lines are counted at every end.
            {cr_only(QByteArray(good).insert(section_end, " ; \xD6")), {}},
            {cr_only(QByteArray(good).insert(section_end + 2, "; \xD6\xD0\xCE\r\n")), {}},
            {QByteArray(good).insert(first_value_end, "\r; \xD6"), {}},
            {cr_only(QByteArray(good).insert(first_value_end, "\x81")),
             "第" + line_number(good, first_value_end) + "行" + not_text},
            {QByteArray(good).insert(first_value_end, "\r\x81"),
             "第" + line_number(good, first_value_end + 2) + "行" + not_text},
        };
        if (std::ranges::any_of(good, [](char byte) { return uchar(byte) >= 0x80; })) {
            const auto [cut, line] = with_cut_character(good, false);
            copies.push_back({cut, QString("第%1行").arg(line + 1) + not_text});
        }
        for (const auto& [bytes, said] : copies) {
            SCOPED_TRACE(file.name.toStdString() + " " + said.toStdString());
            expect_only_told(file, bytes, said, [&] {
                if (!file.name.endsWith("datainfo.ini")) return;
                EXPECT_EQ(core().datainfo.i_alarm_delay, 1234);
                EXPECT_EQ(core().type_settings().b_permstyle, 1);
            });
        }
    }
}

TEST_F(DamagedSettingsFile, AnAlarmSetSavedAsUtf8WithACutCharacterKeepsEveryOtherLine) {
    const SettingsFile& file = settings_files[0];
    ASSERT_EQ(file.name, "save/alarm_set_p80.ini");
    QByteArray bytes = utf8_byte_order_mark.toByteArray() + QString(file.good_text).replace("\n", "\r\n").toUtf8();
    const qsizetype caption = bytes.indexOf(QString("str_caption=跨度").toUtf8());
    ASSERT_GE(caption, 0);
    bytes.remove(bytes.indexOf('\r', caption) - 1, 1);
    const QString damage = "第" + line_number(bytes, caption) + "行：有无法识别的字节（应为UTF-8编码）";
    expect_only_told(file, bytes, damage, [&] {
        const auto& alarms = program->workspace().alarms.alarm_conditions;
        ASSERT_EQ(alarms.size(), 2u);
        EXPECT_EQ(alarms[0].str_caption, "单码");
        EXPECT_EQ(alarms[1].str_zb, "count(in(z_kd,1,2),4)=0");
        EXPECT_EQ(alarms[1].str_param, "4@跨度@z_kd@0@1,2@4");
        EXPECT_TRUE(alarms[1].bln_addition);
    });

    // With a character that GBK lacks besides, each is told once, naming the file as every message does.
    bytes.replace(QString("单码").toUtf8(), QString("单码한").toUtf8());
    write_bytes(path(file.name), bytes);
    launch();
    EXPECT_THAT(user.take_messages(),
                testing::ElementsAre(unstorable_in_file(file.name, "한") + "，读入时已去掉。\n文件 " + file.name +
                                     " 已损坏（" + damage + "；其余照常使用），已改名为 " + file.name + ".bad 保留。"));
    quit();
    EXPECT_EQ(bytes_of(file.name + ".bad"), bytes);
    EXPECT_THAT(read_lines(path(file.name)), testing::Contains("str_caption=单码"));
    expect_quiet_restart(file.name);
}

// What the README tells users to do, in an editor that saves as UTF-8: with or without a byte-order mark, a comment
// on its own line or after a section's name, whole or with a character cut in two.
TEST_F(DamagedSettingsFile, ALotteryTypeChosenInAnEditorThatAddedAUtf8CommentIsTakenWithoutAWord) {
    launch();
    quit();
    const QByteArray saved = read_bytes(path("save/datainfo.ini"));
    ASSERT_TRUE(saved.contains("b_cur_cpindex=0\r\n") && saved.contains("i_alarm_delay=5000\r\n"));
    const QByteArray comment = QString("; 报警延时，单位毫秒").toUtf8();
    const QByteArray cut = QByteArray(comment).remove(comment.size() - 4, 1);  // the last byte of 毫
    const struct {
        QByteArray section;
        QByteArray delay;
        bool marked;
        bool ends_in_cr = false;
    } edits[] = {
        {"[normal]", comment + "\r\ni_alarm_delay=1234", false},
        {"[normal] " + comment, "i_alarm_delay=1234", false},
        {"[normal] " + cut, "i_alarm_delay=1234", true},
        // Saved with CR alone at the end of each line, or of one.
        {"[normal] " + cut, "i_alarm_delay=1234", true, true},
        {"[normal]", "i_alarm_delay=1234\r" + cut, true},
    };
    for (const auto& [section, delay, marked, ends_in_cr] : edits) {
        SCOPED_TRACE(section.toStdString() + " " + delay.toStdString() + (ends_in_cr ? " CR" : ""));
        QByteArray bytes = marked ? utf8_byte_order_mark.toByteArray() + decode_936(saved).toUtf8() : saved;
        bytes.replace("b_cur_cpindex=0", "b_cur_cpindex=1")
            .replace("[normal]", section)
            .replace("i_alarm_delay=5000", delay);
        if (ends_in_cr) bytes = cr_only(bytes);
        write_bytes(path("save/datainfo.ini"), bytes);
        for (int start = 0; start < 2; ++start) {
            launch();
            EXPECT_THAT(user.take_messages(), testing::IsEmpty());
            EXPECT_EQ(core().current_type_index, 1);
            EXPECT_EQ(core().datainfo.i_alarm_delay, 1234);
            quit();
            EXPECT_FALSE(QFile::exists(path("save/datainfo.ini.bad")));
        }
    }
}

}  // namespace
}  // namespace lumora::app
