#include "platform/files.h"

#include <sys/resource.h>

#include <QDir>
#include <QFileInfo>
#include <csignal>
#include <sstream>

#include "platform/code_page.h"
#include "platform/error.h"
#include "platform/ini_file.h"
#include "platform/program_folder.h"
#include "platform/text.h"
#include "platform/xml_file.h"
#include "support/game_test.h"

namespace lumora {
namespace {

using testing::ElementsAre;
using Files = GameTest;

TEST(CodePage, KeepsRareCharactersAndCutsBetweenCharacters) {
    EXPECT_EQ(encode_936(u"彩票"), QByteArray("\xB2\xCA\xC6\xB1"));
    EXPECT_EQ(decode_936("\x81\x5C\x81\x7C"), "乗亅");  // their second bytes are a backslash and a bar
    EXPECT_EQ(cut_to_bytes("a彩票", 4), "a彩");
    EXPECT_EQ(short_string("彩票", 3), QByteArray("\x02\xB2\xCA\x00", 4));
    EXPECT_EQ(error_of([] { read_short_string("\x03xy"); }), "Range check error");
}

TEST(CodePage, NeverReplacesACharacter) {
    EXPECT_EQ(unstorable_characters(u"单码한국😀a😀"), "한국😀");
    EXPECT_EQ(storable_part(u"单码한국😀a"), "单码a");
    EXPECT_EQ(size_in_936(u"第1位"), 5);
    EXPECT_EQ(error_of([] { encode_936(u"单码한국😀"); }),
              "“单码한국😀”中的“한국😀”无法以GBK编码（代码页936）保存，请改用其他字符");
    EXPECT_EQ(error_of([] { encode_936(u"[a]\r\nk=甲\r\nc=单码😀\r\nd=😀"); }),
              "第3行“c=单码😀”中的“😀”无法以GBK编码（代码页936）保存，另有1行也有这样的字符，请改用其他字符");
    EXPECT_EQ(error_of([] { encode_936(u"[a]\rk=甲\r\nc=😀"); }),
              "第3行“c=😀”中的“😀”无法以GBK编码（代码页936）保存，请改用其他字符");
    EXPECT_EQ(error_of([] { short_string("😀", 10); }), "“😀”中的“😀”无法以GBK编码（代码页936）保存，请改用其他字符");

    // Every byte pair of the code page comes back as it was; a byte that begins no character is refused.
    EXPECT_EQ(decode_936_exactly("\x80\xFF\xA1\x40"), "€\uF8F5\uE4C6");
    EXPECT_EQ(encode_936(decode_936_exactly("\x80\xFF\xA1\x40")), "\x80\xFF\xA1\x40");
    for (const char* bytes : {"a\r\n\x81", "a\r\n\x81 b", "a\n\x81\x7F\nc", "a\r\x81", "a\r\x81\r\r\n"}) {
        EXPECT_EQ(error_of([&] { decode_936_exactly(bytes); }), "不是有效的文本：第2行有无法识别的字节（应为GBK编码）")
            << bytes;
    }
    EXPECT_EQ(decode_file_text("\xEF\xBB\xBF单码한국😀"), "单码한국😀");
    EXPECT_EQ(error_of([] { decode_file_text("\xEF\xBB\xBF\xE5\x8D"); }),
              "不是有效的文本：有无法识别的字节（应为UTF-8编码）");
}

// Each line is decoded on its own: bytes that are no text mark their line, and take neither a digit nor a blank nor
// a line end of the text around them.
TEST(CodePage, DecodesLineByLine) {
    const TextLines gbk = decode_lines(
        "1 \xB2\xCA\r\n0\xB0"
        "1 2\r\n\r\n3 \xB2\xCA\xB0\r\n4 \xD0\r\n");
    EXPECT_THAT(gbk.lines, ElementsAre("1 彩", "0\uFFFD1 2", "", "3 彩", "4 "));
    EXPECT_THAT(gbk.not_text, ElementsAre(2, 4, 5));
    EXPECT_EQ(gbk.text_lines(), QStringList({"1 彩", ""}));
    EXPECT_EQ(gbk.skipped_text(), "第2、4、5行有无法识别的字节（应为GBK编码），已跳过。");

    const TextLines utf8 = decode_lines(
        "\xEF\xBB\xBF"
        "한국\n\xB2\xCA 5");
    EXPECT_THAT(utf8.lines, ElementsAre("한국", "\uFFFD\uFFFD 5"));
    EXPECT_EQ(utf8.not_text_reason(), "有无法识别的字节（应为UTF-8编码）");
    EXPECT_THAT(decode_lines("").lines, testing::IsEmpty());
    EXPECT_EQ(decode_lines("a\n\nb").lines, split_lines("a\n\nb"));
}

// Every reader of lines ends a line where an editor ended it: at LF, CR LF or a CR alone. A CR LF is one end, and a
// last end starts no further line.
TEST_F(Files, EveryReaderEndsALineAtLfCrLfAndACrAlone) {
    const struct {
        QByteArray bytes;
        QStringList lines;
    } files[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r", {"a"}},
        {"\r", {""}},
        {"a\r\r\n", {"a", ""}},
        {"a\n\r", {"a", ""}},
        {"1\r\xB2\xCA\r\n\r3 4\n\n5\r", {"1", "彩", "", "3 4", "", "5"}},
        // Long lines, whose ends lie far from their starts, also between a CR and its LF.
        {QByteArray(255, 'x') + "\r\n" + QByteArray(300, 'y') + "\r", {QString(255, 'x'), QString(300, 'y')}},
        {QByteArray(511, 'x') + "\r\n\r\n", {QString(511, 'x'), ""}},
    };
    for (const auto& [bytes, lines] : files) {
        SCOPED_TRACE(bytes.toStdString());
        for (const QByteArray& written : {bytes, utf8_byte_order_mark.toByteArray() + decode_936(bytes).toUtf8()}) {
            write_bytes(path("a.txt"), written);
            EXPECT_EQ(read_lines(path("a.txt")), lines);
            EXPECT_EQ(read_text_lines(path("a.txt")).lines, lines);
            const QString text = read_text(path("a.txt"));
            EXPECT_FALSE(text.contains(u'\r'));
            EXPECT_EQ(split_lines(text), lines);
        }
        EXPECT_EQ(split_lines(decode_936(bytes)), lines);
    }
    // A line that is no text is counted, and named, as any other.
    const TextLines damaged = decode_lines("1\r\xD0\r\n3\r\x81");
    EXPECT_THAT(damaged.lines, testing::SizeIs(4));
    EXPECT_THAT(damaged.text_lines(), ElementsAre("1", "3"));
    EXPECT_THAT(damaged.not_text, ElementsAre(2, 4));
}

TEST(Text, FormatsAndParsesNumbers) {
    EXPECT_EQ(join(std::vector{0, 7, 10, -5, 123}, " ", inttostr2), "00 07 10 -5 123");
    EXPECT_EQ(padstr("7", "0", 3, false), "007");
    EXPECT_EQ(padstr("7", "ab", 3, true), "7abab");
    EXPECT_EQ(padstr("1234", "0", 3, true), "1234");
    EXPECT_EQ(try_int(u" -12 "), -12);
    EXPECT_EQ(error_of([] { to_int(u"2147483648"); }), "'2147483648' is not a valid integer value");
}

TEST_F(Files, TextHasCrLfOnDiskAndAcceptsLf) {
    write_lines(path("new\\folder/a.txt"), {"一", "", "b"});
    EXPECT_EQ(read_bytes(path("new/folder/a.txt")), "\xD2\xBB\r\n\r\nb\r\n");
    write_bytes(path("b.txt"), "a\nb\r\n\nc");
    EXPECT_THAT(read_lines(path("b.txt")), ElementsAre("a", "b", "", "c"));
    write_bytes(path("c.txt"),
                "\xEF\xBB\xBF"
                "2024001 彩");
    EXPECT_EQ(read_text(path("c.txt")), "2024001 彩");
    EXPECT_EQ(with_extension("x.txt.d/draws", ".txt"), "x.txt.d/draws.txt");
    EXPECT_EQ(with_extension("a.TXT.bak", ".txt"), "a.TXT.bak");
}

// What a save could not give back never comes in: each read tells once what it took out, naming the file.
TEST_F(Files, TextReadAsUtf8ComesWithoutWhatTheCodePageLacks) {
    QStringList told;
    const UnstorableTextNotices notices([&](const QString& message) { told << message; });
    const QString file = path("edited.txt");
    const QString said = "文件 " + file + " 中的“한국😀”无法以GBK编码（代码页936）保存，读入时已去掉。";
    write_bytes(file, "\xEF\xBB\xBF" + QString("单码한국\r\n😀a\r\n한").toUtf8());
    EXPECT_EQ(read_text(file), "单码\na\n");
    EXPECT_THAT(read_lines(file), ElementsAre("单码", "a"));
    EXPECT_THAT(read_text_lines(file).lines, ElementsAre("单码", "a", ""));
    EXPECT_THAT(told, ElementsAre(said, said, said));

    // A line that is no text is left as it is, for the import to skip or to name; text in the code page tells nothing.
    told.clear();
    write_bytes(file, "\xEF\xBB\xBF" + QString("1 😀\n").toUtf8() + "2 \xF0\x9F\n");
    const TextLines lines = read_text_lines(file);
    EXPECT_EQ(lines.lines.value(0), "1 ");
    EXPECT_TRUE(lines.lines.value(1).startsWith("2 \uFFFD"));
    EXPECT_THAT(lines.not_text, ElementsAre(2));
    EXPECT_THAT(told, ElementsAre("文件 " + file + " 中的“😀”无法以GBK编码（代码页936）保存，读入时已去掉。"));
    write_text(file, "单码\n");
    EXPECT_EQ(read_text(file), "单码\n");
    EXPECT_THAT(told, testing::SizeIs(1));

    // One made while another lives takes over until it ends.
    write_bytes(file, "\xEF\xBB\xBF" + QString("한").toUtf8());
    {
        QStringList inner;
        const UnstorableTextNotices later([&](const QString& message) { inner << message; });
        EXPECT_EQ(read_text(file), "");
        EXPECT_THAT(inner, testing::SizeIs(1));
    }
    read_text(file);
    EXPECT_THAT(told, testing::SizeIs(2));
}

TEST_F(Files, AFullDiskLeavesTheOldFile) {
    write_bytes(path("a"), "old");
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    const rlimit small{100, before.rlim_max};
    for (const int size : {200, 200'000}) {
        setrlimit(RLIMIT_FSIZE, &small);
        const QString error = error_of([&] { write_bytes(path("a"), QByteArray(size, 'x')); });
        setrlimit(RLIMIT_FSIZE, &before);
        EXPECT_EQ(error, "无法保存文件 " + path("a") + "：文件超出系统允许的大小");
        EXPECT_EQ(read_bytes(path("a")), "old");
    }
    EXPECT_THAT(QDir(path("")).entryList(QDir::Files), ElementsAre("a"));
}

// A save through a folder linked to a place that is not there, as on a disk taken away, or through links in a circle,
// says why, and makes nothing where the link leads.
TEST_F(Files, ASaveThroughALinkThatLeadsNowhereSaysWhy) {
    ASSERT_TRUE(QFile::link(path("gone/database"), path("database")));
    ASSERT_TRUE(QFile::link(path("round"), path("circle")) && QFile::link(path("circle"), path("round")));
    const QString gone = "文件夹 " + path("database") + " 是链接，指向 " + path("gone/database") +
                         "，但那里没有这个文件夹（所在的磁盘也许未接上）";
    const std::pair<const char*, QString> saves[] = {
        {"database/a.rec", gone},
        {"database/deeper/a.rec", gone},
        {"round/a.txt", "路径中的链接经由其他链接又回到了自身"},
    };
    for (const auto& [name, why] : saves) {
        EXPECT_EQ(error_of([&] { write_bytes(path(name), "1"); }), "无法保存文件 " + path(name) + "：" + why);
    }
    EXPECT_FALSE(entry_exists(path("gone")));
}

// A folder of the program's own, one that it ships or makes, is that folder wherever the user moved it and linked it
// back, for every name that the program confines to its folder; a link of the user's that leads out, and a folder of
// its own linked to nothing or up to the program folder, take no file, and the latter is named with where it leads.
TEST(ProgramFolders, AShippedFolderMovedElsewhereTakesNamesAndOneThatCannotBeUsedIsNamed) {
    const QTemporaryDir program, elsewhere;
    const QString root = program.path(), disk = elsewhere.filePath("disk");
    const auto link = [&](const QString& to, const QString& name) { ASSERT_TRUE(QFile::link(to, root + '/' + name)); };
    ASSERT_TRUE(QDir().mkpath(disk + "/save/kept") && QDir().mkpath(elsewhere.filePath("other")) &&
                QDir().mkpath(elsewhere.filePath("tdsh")));
    // A folder that the program makes, moved on its own out of the moved save folder, and one moved into it.
    ASSERT_TRUE(QFile::link(elsewhere.filePath("tdsh"), disk + "/save/tdsh"));
    link(disk + "/save/kept", "updt");
    link(disk + "/save", "save");
    link(disk + "/save", "l_save");  // the user's, to where the save folder is now
    ASSERT_TRUE(QFile::link(elsewhere.filePath("other"), disk + "/save/out"));
    link(elsewhere.filePath("other"), "mine");
    link(elsewhere.filePath("gone/pic"), "pic");
    link(root, "database");
    link(QFileInfo(root).path(), "sound");
    link(root + "/skins", "skins");
    const ProgramFolder folder(root, {"save", "database", "pic", "sound", "skins", "modules", "save/tdsh", "updt"});

    const std::pair<QString, bool> names[] = {
        {"save/tdsh/杀百位4.txt", true}, {"save\\new\\x.txt", true}, {"l_save/tdsh/x.txt", true}, {"updt/x", true},
        {"save/out/x.txt", false},       {"mine/x.txt", false},      {"save/../../x.txt", false},
    };
    for (const auto& [name, taken] : names) {
        SCOPED_TRACE(name.toStdString());
        const QString refused = "不允许的文件名：" + name;
        EXPECT_EQ(error_of([&] {
                      EXPECT_EQ(folder.confined_path(name),
                                QDir::cleanPath(root + '/' + QString(name).replace('\\', '/')));
                  }),
                  taken ? "" : refused);
    }
    EXPECT_EQ(error_of([&] { confined_path(root, "save/tdsh/x.txt"); }), "不允许的文件名：save/tdsh/x.txt");
    // A name in one that cannot be used is refused for that reason, which is checked below.
    for (const char* unusable : {"pic", "sound", "skins"}) {
        EXPECT_EQ(error_of([&] { folder.confined_path(unusable + QString("/x")); }), folder.why_unusable(unusable));
    }

    const QString link_of = "程序文件夹中的 %1 是链接，指向 %2，";
    EXPECT_EQ(folder.why_unusable("save"), "");
    EXPECT_EQ(folder.why_unusable("modules"), "");
    EXPECT_EQ(folder.why_unusable("pic"),
              link_of.arg("pic", elsewhere.filePath("gone/pic")) +
                  "但那里没有这个文件夹（所在的磁盘也许未接上），其中的文件无法读取或保存。");
    EXPECT_EQ(folder.why_unusable("database"),
              link_of.arg("database", root) + "即程序文件夹本身，不能用作 database 文件夹。");
    EXPECT_EQ(folder.why_unusable("sound"),
              link_of.arg("sound", QFileInfo(root).path()) + "即程序文件夹的上层文件夹，不能用作 sound 文件夹。");
    EXPECT_EQ(folder.why_unusable("skins"), "程序文件夹中的 skins 是链接，经由其他链接又回到了自身，无法使用。");
    EXPECT_EQ(folder.why_unusable("save/tdsh"), "");
    // Each where a walk from the program folder does not reach it, and none that a walk of another reaches.
    EXPECT_EQ(folder.moved_own_folders(), (QStringList{disk + "/save", elsewhere.filePath("tdsh")}));
    EXPECT_FALSE(QFileInfo::exists(elsewhere.filePath("gone")));
}

TEST_F(Files, ADamagedFileIsSetAsideAndNeverOverwritten) {
    const auto refuse = [](const QString&) { throw Error("坏"); };
    EXPECT_FALSE(folder.load("save/a.ini", refuse));
    EXPECT_TRUE(problems.isEmpty());
    for (const char* content : {"first", "second"}) {
        write_bytes(path("save/a.ini"), content);
        EXPECT_FALSE(folder.load("save/a.ini", refuse));
    }
    EXPECT_EQ(read_bytes(path("save/a.ini.bad")), "first");
    EXPECT_EQ(read_bytes(path("save/a.ini.2.bad")), "second");
    EXPECT_EQ(problems.first(), "文件 save/a.ini 已损坏（坏），已改名为 save/a.ini.bad 保留。");
}

TEST_F(Files, AFileOfPlacedLinesKeepsTheFirstOnesAndSetsTheOthersAsideOnce) {
    QStringList lines;
    for (const QStringList& quiet : {QStringList{"a", "b"}, QStringList{"a", "b", "c", "", " "}}) {
        write_lines(path("save/a.txt"), quiet);
        EXPECT_TRUE(folder.load_lines("save/a.txt", 3, lines));
        EXPECT_EQ(lines, quiet.mid(0, 3));
    }
    EXPECT_THAT(problems, testing::IsEmpty());

    const QStringList long_file{"a", "", "c", "d", "", "f"};
    write_lines(path("save/a.txt"), long_file);
    for (int start = 0; start < 2; ++start) {
        EXPECT_TRUE(folder.load_lines("save/a.txt", 3, lines));
        EXPECT_EQ(lines, long_file.mid(0, 3));
    }
    EXPECT_THAT(problems, ElementsAre("文件 save/a.txt 已损坏（第4行起的3行：超出了3行；其余照常使用），已改名为 "
                                      "save/a.txt.bad 保留。"));
    EXPECT_EQ(read_lines(path("save/a.txt.bad")), long_file);
    EXPECT_EQ(read_lines(path("save/a.txt")), long_file.mid(0, 3));
}

TEST_F(Files, WhatTakesTheDamagedFilesPlaceIsReadAgainAndAFaultInItIsSaid) {
    // Lines of "x" are damage; the writers put back the good lines, or by mistake every line.
    QStringList kept, read;
    const auto parse = [&](const QString& file, DamagedItems& damaged) {
        kept.clear();
        read = read_lines(file);
        for (const QString& line : read) line == "x" ? damaged.add("x", "坏") : void(kept << line);
    };
    const auto write_kept = [&](const QString& file) { write_lines(file, kept); };
    const auto write_all = [&](const QString& file) { write_lines(file, read); };
    for (const auto& [write, said] :
         {std::pair{std::function(write_kept), ""},
          std::pair{std::function(write_all), "文件 save/a.txt 重写后仍不能完整读取（x：坏；其余照常使用）。"}}) {
        write_lines(path("save/a.txt"), {"a", "x", "b"});
        problems.clear();
        EXPECT_TRUE(folder.load_keeping_good("save/a.txt", parse, write));
        EXPECT_EQ(problems.value(0), "文件 save/a.txt 已损坏（x：坏；其余照常使用），已改名为 save/a.txt.bad 保留。");
        EXPECT_EQ(problems.value(1), said);
        EXPECT_EQ(kept, (QStringList{"a", "b"}));
        QFile::remove(path("save/a.txt.bad"));
    }
}

TEST_F(Files, IniKeepsOrderAndOddValues) {
    IniFile written;
    written.write("z", "list", "甲\\乙,丙;=\\");
    written.write("z", "a", 7);
    written.write("a", "lines", "x\n[y]");
    written.save(path("a.ini"));
    EXPECT_TRUE(read_text(path("a.ini")).startsWith("[z]\nlist=甲\\乙,丙;=\\\na=7\n"));

    const IniFile ini = IniFile::load(path("a.ini"));
    EXPECT_THAT(ini.sections(), ElementsAre("z", "a"));
    EXPECT_EQ(ini.read_string("Z", "LIST"), "甲\\乙,丙;=\\");
    EXPECT_EQ(ini.read_int("z", "list", -1), -1);
    EXPECT_EQ(ini.read_string("a", "lines"), "x [y]");
}

TEST_F(Files, IniRefusesALineThatItWouldLoseOrRepeat) {
    for (const char* text : {"", "\n \t\n", "; note\n# note\n[a]\nk=", " [ b c ] \r\n k = v \r\n", "[a[b]\nk==v",
                             "[a] ; note\nk=1", "[a]\t# note", "[a]\nk=1\x1A", "[a]\nk=1\n\x1A"}) {
        EXPECT_EQ(error_of([&] { IniFile::parse(text); }), "") << text;
    }
    const std::pair<const char*, const char*> refused[] = {
        {"[tdsh\ni_hmsh_fa=1", "第1行“[tdsh”无法识别"},
        {"[a]\nx=1\ni_fqtd_lbxs]", "第3行“i_fqtd_lbxs]”无法识别"},
        {"[a]\rkey", "第2行“key”无法识别"},
        {"[]", "第1行“[]”无法识别"},
        {"[a]]", "第1行“[a]]”无法识别"},
        {"[a] note", "第1行“[a] note”无法识别"},
        {"=1", "第1行“=1”无法识别"},
        {"[a]\n  = 1\n", "第2行“  = 1”无法识别"},
        {"[a]\nk=1\n\x1A\n", "第3行有控制字符"},
        {"[a]\nk=1\x1A\n", "第2行有控制字符"},
        {"; \x01\n", "第1行有控制字符"},
    };
    for (const auto& [text, said] : refused) {
        EXPECT_EQ(error_of([&] { IniFile::parse(text); }), QString("不是有效的设置文件：") + said) << text;
    }
    const std::string nul("[a]\nk=1\n\0", 9);
    EXPECT_EQ(error_of([&] { IniFile::parse(QString::fromStdString(nul)); }), "不是有效的设置文件：第3行有控制字符");
}

TEST_F(Files, IniOfTheProgramsOwnKeepsAllButTheLinesItCannotRead) {
    const QString text =
        "[a] ; 甲\nk=1\nstray\nn=x1\n[]\nlost=1\n\nlost2=2\n[b]\nk=2\n[c\n" + QString(50, u'长') + "\n";
    DamagedItems damaged;
    const IniFile ini = IniFile::parse(text, damaged);
    EXPECT_THAT(ini.sections(), ElementsAre("a", "b"));
    EXPECT_THAT(ini.keys("a"), ElementsAre("k", "n"));
    EXPECT_EQ(ini.read_int("b", "k", 0, damaged), 2);
    EXPECT_EQ(ini.read_int("a", "missing", 7, damaged), 7);
    EXPECT_EQ(damaged.count(), 5);
    EXPECT_EQ(ini.read_int("a", "n", 7, damaged), 7);
    EXPECT_EQ(damaged.count(), 6);
    EXPECT_EQ(damaged.summary(),
              "第3行“stray”：无法识别；第5行“[]”：无法识别；第6行起的2个设置项：所在的节无法识别等，共6项；"
              "其余照常使用");
    DamagedItems last;
    IniFile::parse("[c\n" + QString(50, u'长') + "\n", last);
    EXPECT_EQ(last.summary(), "第1行“[c”：无法识别；第2行“" + QString(40, u'长') + "……”：无法识别；其余照常使用");
    DamagedItems number;
    EXPECT_EQ(IniFile::parse("[a]\nn=x1\n", number).read_int("a", "n", 7, number), 7);
    EXPECT_EQ(number.summary(), "[a] n=x1：不是整数，按7读入；其余照常使用");
}

TEST_F(Files, IniNamesWhatItsReaderDoesNotKnow) {
    const IniFile ini = IniFile::parse("top=1\n[A]\nKnown=1\nmisspelt=2\n[b]\nknown=3\n[c]\n");
    const auto is_known = [](const QString& section, const QString& key) {
        return section.compare("a", Qt::CaseInsensitive) == 0 &&
               (key.isEmpty() || key.compare("known", Qt::CaseInsensitive) == 0);
    };
    DamagedItems damaged;
    ini.note_unknown_names(is_known, damaged);
    EXPECT_EQ(damaged.count(), 4);
    EXPECT_EQ(
        damaged.summary(),
        "top：不在任何节之下，无法识别；[A] misspelt：无法识别的设置项；[b]：无法识别的节等，共4项；其余照常使用");
}

TEST_F(Files, XmlIsWrittenInTheCodePage) {
    pugi::xml_document document;
    write_xml_attribute(document.append_child("root"), "name", "彩<\"");
    save_xml(path("a.xml"), document);
    EXPECT_EQ(read_bytes(path("a.xml")),
              "<?xml version=\"1.0\" encoding=\"GB2312\"?>\r\n<root name=\"\xB2\xCA&lt;&quot;\" />\r\n");
    EXPECT_EQ(read_xml_attribute(load_xml(path("a.xml")).child("root"), "name"), "彩<\"");

    write_text(path("a.xml"), "<root><cut");
    EXPECT_THROW(load_xml(path("a.xml")), Error);
}

// Text is damage in the elements that a file names as its own, "#" standing for a number, and outside the root; an
// element of another name keeps its text, and nothing in it is looked at.
TEST_F(Files, TextWhereOnlyElementsBelongIsNamedByItsLine) {
    write_text(path("a.xml"),
               "<?xml version=\"1.0\" encoding=\"GB2312\"?>\n"
               "<a><b1/>甲\n"
               "<b12 x=\"&gt;\">\n  乙  丙\n</b12><b/><bx>丁</bx><c><a>戊</a></c>\n"
               "<b2><![CDATA[己]]></b2></a>\n"
               "庚\n");
    constexpr std::string_view own[] = {"a", "b#"};
    EXPECT_EQ(error_of([&] { load_xml(path("a.xml"), own); }), "第2行的文本“甲”：此处只应有元素（另有3处）");

    DamagedItems damaged;
    const pugi::xml_document document = load_xml(path("a.xml"), own, damaged);
    EXPECT_EQ(damaged.summary(),
              "第2行的文本“甲”：此处只应有元素；第4行的文本“乙 丙”：此处只应有元素；第6行的文本“己”：此处只应有元素等，"
              "共4项；其余照常使用");
    EXPECT_EQ(document.select_nodes("//text()").size(), 2);
    EXPECT_STREQ(document.child("a").child("bx").text().get(), "丁");
    EXPECT_STREQ(document.child("a").child("c").child("a").text().get(), "戊");

    // Where no element is named, text is damage in all of them; a file of text alone is no XML file.
    write_text(path("b.xml"), "<a><b>1</b></a>");
    EXPECT_EQ(error_of([&] { load_xml(path("b.xml")); }), "第1行的文本“1”：此处只应有元素");
    write_text(path("b.xml"), "甲");
    EXPECT_EQ(error_of([&] { load_xml(path("b.xml")); }), "不是有效的XML文件");
    // The file's last byte is read as every other is.
    for (const char* last : {"x", "xyz", "x\n", "<", "<b"}) {
        SCOPED_TRACE(last);
        write_text(path("b.xml"), QString("<a/>\n") + last);
        const std::string said = std::string(last).substr(0, std::string_view(last).find_first_of("\n<"));
        EXPECT_EQ(
            error_of([&] { load_xml(path("b.xml")); }),
            said.empty() ? "不是有效的XML文件" : "第2行的文本“" + QString::fromStdString(said) + "”：此处只应有元素");
    }
}

// A character reference that the parser would read as a character other than the one it names, or as one that no
// save of the program writes, is damage by its line: the character 0 ends the text there, and one beyond Unicode or
// half of a pair is no character at all. A control character is read back as the writer writes it.
TEST_F(Files, AReferenceToACharacterThatNoFileCanHoldIsNamedByItsLine) {
    const struct {
        const char* reference;
        const char* read;  ///< when it is read as it stands
    } references[] = {
        {"&#0;", nullptr},          {"&#x0;", nullptr},    {"&#000;", nullptr},   {"&#4294967296;", nullptr},
        {"&#4294967297;", nullptr}, {"&#xD800;", nullptr}, {"&#xFFFE;", nullptr}, {"&#x110000;", nullptr},
        {"&#9;", "x\ty"},           {"&#x4e59;", "x乙y"},  {"&#1;", "x\x01y"},    {"&#X0;", "x&#X0;y"},
        {"&#0 ;", "x&#0 ;y"},
    };
    constexpr std::string_view own[] = {"a", "b"};
    for (const auto& [reference, read] : references) {
        SCOPED_TRACE(reference);
        // An earlier value that holds what would open a comment, a section or a declaration elsewhere opens nothing,
        // and a comment may begin with its own dashes.
        write_text(path("a.xml"), QString("<a><b w=\"<!--<![CDATA[<?\"/>\n<b v=\"x%1y\"/><d>x%1y</d>\n"
                                          "<b/><!-->%1--><!--->%1--><!-- %1 --><d><![CDATA[%1]]></d></a>")
                                      .arg(reference));
        DamagedItems damaged;
        if (read) {
            const pugi::xml_document document = load_xml(path("a.xml"), own, damaged);
            EXPECT_TRUE(damaged.empty());
            EXPECT_EQ(document.select_nodes("/a/*").size(), 5);
            EXPECT_STREQ(document.child("a").child("b").next_sibling().attribute("v").value(), read);
            EXPECT_STREQ(document.child("a").child("d").text().get(), read);
            continue;
        }
        const QString item = QString("第2行的“%1”：不是XML允许的字符").arg(reference);
        EXPECT_EQ(error_of([&] { load_xml(path("a.xml"), own); }), item + "（另有1处）");
        // The attribute that holds it is left out, and so is the text, even in an element that is not the file's
        // own; neither a comment nor CDATA holds a reference.
        const pugi::xml_document document = load_xml(path("a.xml"), own, damaged);
        EXPECT_EQ(damaged.summary(), item + "；" + item + "；其余照常使用");
        EXPECT_EQ(document.select_nodes("/a/*").size(), 5);
        EXPECT_FALSE(document.select_node("//@v"));
        EXPECT_STREQ(document.child("a").child("b").attribute("w").value(), "<!--<![CDATA[<?");
        EXPECT_EQ(document.select_nodes("//text()").size(), 1);
        EXPECT_EQ(document.child("a").last_child().text().get(), std::string(reference));
    }

    // What the program writes reads back as it was.
    pugi::xml_document written;
    write_xml_attribute(written.append_child("a"), "v", "x\x01\t\ny");
    save_xml(path("b.xml"), written);
    DamagedItems damaged;
    EXPECT_EQ(read_xml_attribute(load_xml(path("b.xml"), {}, damaged).child("a"), "v"), "x\x01\t\ny");
    EXPECT_TRUE(damaged.empty());
}

// Every value and text reads its references as the parser itself reads them: the five named ones, "&#" with
// decimal and "&#x" with hexadecimal digits up to ";", and any other "&" as it stands.
TEST_F(Files, ValuesAndTextsReadTheirReferencesAsTheParserDoes) {
    const char* const values[] = {
        "&#x;&#;&#x41;&#X41;&#65;&#6a;&#x4g;&#65",
        "&lt;&gt;&amp;&apos;&quot;",
        "&lt &amp &Amp; &nbsp; &am; &ampx; &quo; &aposx; &LT;",
        "&&amp;&#&#65;&#x&#x41;&amp;#0;",
        "&#00000000000000000065;&#x000000000000041;&#x4e59;&#20057;&#xFFFD;&#x10FFFF;",
        "&#13;&#10;&#9;\t\r\n x\ry",
        "&#32;",
        "x&",
    };
    constexpr std::string_view own[] = {"c"};  // so that the texts are kept
    for (const char* value : values) {
        SCOPED_TRACE(value);
        write_text(path("a.xml"), QString("<a v=\"%1\" w='%1'>%1<b>%1</b></a>\n").arg(value));
        const auto written = [](const pugi::xml_document& document) {
            std::ostringstream text;
            document.save(text, "", pugi::format_raw, pugi::encoding_utf8);
            return text.str();
        };
        const QByteArray text = read_text(path("a.xml")).toUtf8();
        pugi::xml_document parsed;
        ASSERT_TRUE(parsed.load_buffer(text.constData(), std::size_t(text.size()),
                                       pugi::parse_default | pugi::parse_fragment, pugi::encoding_utf8));
        EXPECT_EQ(written(load_xml(path("a.xml"), own)), written(parsed));
    }
}

// The count that refuses a file of too many elements before it is parsed reads a document type as the parser does:
// in a section, what opens a literal, a comment or a declaration elsewhere opens nothing, and sections nest; where
// the parser refuses the document type, nothing after it counts. A count that passed over the rest of the file would
// let any number of elements through to the parser.
TEST_F(Files, TheElementCountReadsADocumentTypeAsTheParserDoes) {
    const struct {
        const char* type;
        bool is_read;
    } document_types[] = {
        // sections, and what opens nothing in them
        {"<!DOCTYPE zhgl [<![IGNORE[ ' ]]>]>", true},
        {"<!DOCTYPE zhgl [<![IGNORE[ \" ]]>]>", true},
        {"<!DOCTYPE zhgl [<![IGNORE[ <!-- ]]>]>", true},
        {"<!DOCTYPE zhgl [<![IGNORE[ <? ]]>]>", true},
        {"<!DOCTYPE zhgl [<![INCLUDE[ ' <!ENTITY x '>'> ]]>]>", true},
        {"<!DOCTYPE zhgl [<![IGNORE[ <![ ' ]]> \" <!-- ]]>]>", true},
        {"<!DOCTYPE zhgl [<![IGNORE[ ]]> ]]> ]>", true},
        // literals, comments and declarations, which hold what would end the document type
        {"<!DOCTYPE zhgl SYSTEM \"a>b\" [<!ENTITY x '<e/>'><!ATTLIST zhgl v CDATA \"]>\">]>", true},
        {"<!DOCTYPE zhgl [<!-- ' > --><?x ' > ?>]>", true},
        {"<!DOCTYPE zhgl [<!-->]>--><?>]>?>]>", true},
        {"<!DOCTYPE zhgl [<!ELEMENT zhgl (cpstyle)><!>]>", true},
        {"<!DOCTYPEzhgl>", true},
        // what the parser refuses
        {"<!DOCTYPE zhgl [<![IGNORE[ <![ ]]> ]]> ' ]>", false},
        {"<!DOCTYPE zhgl [<![IGNORE[ ]>", false},
        {"<!DOCTYPE zhgl [<!ENTITY x '>]>", false},
        {"<!DOCTYPE zhgl [<!-- ]>", false},
        {"<!DOCTYPE zhgl [<? ]>", false},
        {"<!DOCTYPE zhgl [<!-x ]>", false},
        {"<!DOCTYPE zhgl [<x ]>", false},
        {"<!DOCTYPE zhgl [<!ELEMENT zhgl>", false},
        {"<!doctype zhgl>", false},
        {"<!ENTITY x '>", false},
    };
    for (const auto& [type, is_read] : document_types) {
        SCOPED_TRACE(type);
        const std::string text = std::string("<?xml version=\"1.0\" encoding=\"GB2312\"?>\n") + type +
                                 "\n<zhgl><e/><e></e><e v=\"'\"/></zhgl>\n";
        pugi::xml_document parsed;
        EXPECT_EQ(bool(parsed.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_fragment,
                                          pugi::encoding_utf8)),
                  is_read);
        EXPECT_EQ(opened_xml_elements(text), qint64(parsed.select_nodes("//*").size()));
    }
}

TEST_F(Files, AnXmlFileIsMeasuredAsWrittenAndNoneBeyondTheLimitsIsWritten) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("root");
    write_xml_attribute(root.append_child("a"), "name", "彩<\"\n");
    pugi::xml_node part = root.append_child("b").append_child("c");
    write_xml_attribute(part.append_child("d"), "name", "票");
    const XmlSize elsewhere = xml_size(document) - xml_size(part);
    write_xml_attribute(part.append_child("e"), "name", "彩票x");
    const XmlSize written = save_xml(path("a.xml"), document);
    EXPECT_EQ(written.bytes, read_bytes(path("a.xml")).size());
    EXPECT_EQ(written.nodes, 6);
    EXPECT_EQ(written.bytes, xml_size(document).bytes);
    EXPECT_EQ(written.nodes, xml_size(document).nodes);
    EXPECT_EQ((elsewhere + xml_size(part)).bytes, written.bytes);

    // The largest file loads; one node or one byte more is neither written nor read.
    const QByteArray kept = read_bytes(path("a.xml"));
    const auto expect_refused = [&](const pugi::xml_document& beyond, const QString& reason) {
        EXPECT_EQ(error_of([&] { require_xml_room("a.xml", xml_size(beyond)); }),
                  "此项操作未执行：文件 a.xml 将" + reason + "，程序将无法再读入。");
        EXPECT_EQ(error_of([&] { save_xml(path("a.xml"), beyond); }),
                  "无法保存文件 " + path("a.xml") + "：保存后的文件" + reason + "，程序将无法再读入；文件保持原样。");
        EXPECT_EQ(read_bytes(path("a.xml")), kept);
    };
    pugi::xml_document many;
    pugi::xml_node list = many.append_child("root");
    for (int node = 1; node < max_xml_nodes; ++node) list.append_child("x");
    save_xml(path("many.xml"), many);
    EXPECT_EQ(xml_size(load_xml(path("many.xml"))).nodes, max_xml_nodes);
    // What opens no element to the parser counts for none: a value, a comment that begins with its own dashes, a
    // declaration and what its values hold.
    QString most = read_text(path("many.xml"));
    most.insert(most.indexOf("<root>") + 6, "<!--><x/>--><!---><x/>--><?x <x/> ?>");
    most.insert(most.indexOf("<root>") + 5, " v=\"<x/>\" w='<x/>'");
    most.insert(most.indexOf("?>") + 2, "<!DOCTYPE root [<!ENTITY x \"<x/>\"><!-- > <x/> -->]>");
    write_text(path("many.xml"), most);
    EXPECT_EQ(xml_size(load_xml(path("many.xml"))).nodes, max_xml_nodes);
    list.append_child("x");
    expect_refused(many, QString("超过%1个节点").arg(max_xml_nodes));

    pugi::xml_document large;
    pugi::xml_node value = large.append_child("root");
    const qint64 frame = xml_size(large).bytes + std::strlen(" v=\"\"");
    value.append_attribute("v").set_value(std::string(max_xml_file_bytes - frame, 'x').c_str());
    EXPECT_EQ(save_xml(path("large.xml"), large).bytes, max_xml_file_bytes);
    EXPECT_EQ(QFileInfo(path("large.xml")).size(), max_xml_file_bytes);
    EXPECT_NO_THROW(load_xml(path("large.xml")));
    value.attribute("v").set_value(std::string(max_xml_file_bytes - frame + 1, 'x').c_str());
    expect_refused(large, QString("大于%1MB").arg(max_xml_file_bytes >> 20));
}

}  // namespace
}  // namespace lumora
