// Hostile names in the files that name the files they bring: the index of a workspace archive and an update list. A
// name is refused with a message and changes no file, or its file lands below the folder it belongs to; nothing is
// ever written elsewhere: not in the working folder, not in absolute places, not through links.

#include <sys/stat.h>
#include <unistd.h>

#include <QDirIterator>
#include <QtEndian>
#include <filesystem>

#include "app/mounts.h"
#include "app/program_test.h"
#include "maintenance/ui/update_dialog.h"
#include "platform/code_page.h"
#include "platform/files.h"
#include "platform/run_lock.h"
#include "support/build_paths.h"
#include "support/web_server.h"

namespace lumora::app {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

/// In a name, "@" stands for a folder outside the program's and "#" for the same with backslashes. Below the folder
/// that the name belongs to lie the links "out_dir" to that folder, "out_file" to a file in it, and "dangling" to a
/// file there that does not exist.
struct HostileName {
    QString name;
    QString lands = {};  ///< where the file lands below its folder; empty: the name is refused
};

const HostileName hostile_names[] = {
    // Qt resources, absolute names, drives
    {":x.txt"},
    {":\\dir\\y.txt"},
    {":/x.txt"},
    {":"},
    {".\\:x.txt"},
    {"@/abs.txt"},
    {"#\\abs.txt"},
    {"/"},
    {"\\"},
    {"C:x.txt"},
    {"c:\\x.txt"},
    // climbing out, or naming the folder itself
    {"..\\climbed.txt"},
    {"../climbed.txt"},
    {"a\\..\\..\\climbed.txt"},
    {"a/./../../climbed.txt"},
    {"a\\b\\..\\..\\..\\climbed.txt"},
    {".."},
    {""},
    {"."},
    {"a\\.."},
    {".\\"},
    // characters and lengths that no file of the program may have
    {"x\x01y.txt"},
    {"x\ny.txt"},
    {"\t"},
    {QString(256, 'x')},
    {QString("a/").repeated(2100) + "x.txt"},
    // links that lead out
    {"out_dir\\x.txt"},
    {"out_dir"},
    {"out_file"},
    {"dangling"},
    {"a\\..\\out_dir\\x.txt"},
    // odd spellings of names inside
    {"x.", "x."},
    {"...", "..."},
    {"a//b.txt", "a/b.txt"},
    {"a\\.\\b.txt", "a/b.txt"},
    {"a\\..\\b.txt", "b.txt"},
    {"dir\\:y.txt", "dir/:y.txt"},
    {"x.txt\\", "x.txt"},
    {QString(255, 'y'), QString(255, 'y')},
    // the program's own temporary files, which the next start deletes, and names not of that kind
    {"mine.Ab12Cd.lumora-tmp"},
    {"tdsh\\hmsh0.txt.x1Y2z3.lumora-tmp"},
    {"mine.Ab12C.lumora-tmp", "mine.Ab12C.lumora-tmp"},
    {"mine.Ab12Cd.LUMORA-TMP", "mine.Ab12Cd.LUMORA-TMP"},
};

class DamagedNames : public ProgramTest {
protected:
    DamagedNames() {
        QDir().mkpath(elsewhere.filePath("working"));
        QDir::setCurrent(elsewhere.filePath("working"));
    }
    ~DamagedNames() override { QDir::setCurrent(started_in); }

    void begin() {
        install(SampleGame::five_of_eleven, 12);
        write_bytes(elsewhere.filePath("target.txt"), "outside");
        launch();
    }

    void SetUp() override { server.serve("/files/new", "new"); }

    /// Puts the links below `folder`.
    void link_out_of(const QString& folder) {
        QDir().mkpath(folder);
        QFile::link(elsewhere.path(), folder + "/out_dir");
        QFile::link(elsewhere.filePath("target.txt"), folder + "/out_file");
        QFile::link(elsewhere.filePath("none.txt"), folder + "/dangling");
    }

    QString spelt(const QString& name) const {
        return QString(name).replace('@', elsewhere.path()).replace('#', QString(elsewhere.path()).replace('/', '\\'));
    }

    /// Every file below the program folder and the outside one, with its contents.
    QMap<QString, QByteArray> files() const {
        QMap<QString, QByteArray> found;
        for (const QString& top : {path(""), elsewhere.path() + '/'}) {
            for (QDirIterator walk(top, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
                 walk.hasNext();) {
                const QString file = walk.next();
                found[file] = QFileInfo(file).isSymLink() ? QFileInfo(file).symLinkTarget().toUtf8() : read_bytes(file);
            }
        }
        return found;
    }

    /// The files that one of the two has and the other lacks, or has with other contents.
    static QStringList changes(const QMap<QString, QByteArray>& before, const QMap<QString, QByteArray>& after) {
        QStringList changed;
        for (const auto& [file, bytes] : before.asKeyValueRange()) {
            if (after.value(file) != bytes || !after.contains(file)) changed << file;
        }
        for (const QString& file : after.keys()) {
            if (!before.contains(file)) changed << file;
        }
        return changed;
    }

    /// Checks what became of the row's name, which belongs below `folder`, given the files from before and the
    /// messages.
    void expect_confined(const HostileName& row, const QString& folder, QMap<QString, QByteArray> before,
                         const QByteArray& contents, const QStringList& messages) {
        QMap<QString, QByteArray> after = files();
        if (row.lands.isEmpty()) {
            EXPECT_THAT(messages.join('\n').toStdString(), HasSubstr("不允许的文件名："));
        } else {
            EXPECT_THAT(messages, IsEmpty());
            EXPECT_EQ(after.take(folder + '/' + row.lands), contents);
            before.remove(folder + '/' + row.lands);
        }
        EXPECT_THAT(changes(before, after), IsEmpty());
        // Where the name climbs out to lies beside the program folder, where the test looks at no other file.
        const QString climbed = QDir::cleanPath(folder + '/' + spelt(row.name).replace('\\', '/'));
        if (!(climbed + '/').startsWith(path(""))) {
            EXPECT_FALSE(QFileInfo(climbed).isFile()) << climbed.toStdString();
        }
    }

    /// Runs the update dialog on one entry that installs the server's file `remote` as `installed`, to its end; the
    /// messages that it showed, but for the one that every update ends with.
    QStringList update(const QString& remote, const QString& installed) { return update({{remote, installed}}); }
    /// The same for an update of several files.
    QStringList update(const QList<std::pair<QString, QString>>& files) {
        version = std::max(version, core().procinfo.program_version) + 1;
        QStringList entries;
        for (const auto& [remote, installed] : files) {
            entries << QString("\"%1,%2,%3,n\"").arg(remote, installed).arg(version);
        }
        maintenance::Tf_updatefile dialog(core(), {entries.join('|'), "http://" + server.host() + "/files/"},
                                          &window());
        dialog.show();
        while (find<QPushButton>(dialog, "btn_next").isEnabled()) click(dialog, "btn_next");
        if (dialog.isVisible()) click(dialog, "btn_cancel");
        QStringList messages = user.take_messages();
        messages.removeAll("即将退出软件。待退出软件后，用户可使用新下载的文件进行安装。");
        return messages;
    }

    const QTemporaryDir elsewhere;
    const QString started_in = QDir::currentPath();
    WebServer server;
    double version = 0;
};

QByteArray archive_of(const QList<std::pair<QString, QByteArray>>& files) {
    QByteArray index, data, length(4, '\0');
    for (const auto& [name, bytes] : files) {
        const QByteArray stream = qCompress(bytes, 9).mid(4);
        index += encode_936(name) + '|' + QByteArray::number(stream.size()) + "\r\n";
        data += stream;
    }
    qToLittleEndian(qint32(index.size()), length.data());
    return "\x03zsf\x01" + length + index + data;
}

TEST_F(DamagedNames, AnArchiveWritesOnlyBelowSave) {
    begin();
    link_out_of(path("save"));
    // The load saves the present state first, which writes some files the first time.
    write_bytes(elsewhere.filePath("hostile.sst"), archive_of({{"aaa.txt", "first"}}));
    user.will_choose_file(elsewhere.filePath("hostile.sst"));
    click(window(), "n_loadset");
    QFile::remove(path("save/aaa.txt"));
    for (const HostileName& row : hostile_names) {
        SCOPED_TRACE(row.name.left(100).toStdString());
        write_bytes(elsewhere.filePath("hostile.sst"), archive_of({{"aaa.txt", "first"}, {spelt(row.name), "mine"}}));
        const QMap<QString, QByteArray> before = files();
        user.will_choose_file(elsewhere.filePath("hostile.sst"));
        click(window(), "n_loadset");
        QMap<QString, QByteArray> expected = before;
        if (!row.lands.isEmpty()) expected[path("save/aaa.txt")] = "first";
        expect_confined(row, path("save"), expected, "mine", user.take_messages());
        QFile::remove(path("save/aaa.txt"));
        if (!row.lands.isEmpty()) QFile::remove(path("save/" + row.lands));
    }
}

// The file dialog takes a typed name that begins with ":" for a Qt resource, and hands it back unjoined.
TEST_F(DamagedNames, ANameTypedIntoAFileDialogIsNoResource) {
    begin();
    const QMap<QString, QByteArray> before = files();
    user.will_choose_file(":mine");
    click(window(), "n_saveset");
    EXPECT_THAT(user.take_messages(), testing::ElementsAre("不允许的文件名：:mine"));
    QStringList changed = changes(before, files());
    changed.removeIf([&](const QString& file) { return file.startsWith(path("save/")); });  // saved before it asks
    EXPECT_THAT(changed, IsEmpty());
}

/// Names that an update may not take, as the program reads or writes them for the user, sets them aside, or the user
/// saved a file under them; names of what it may replace, what ships beside the program; and new names, which it may
/// add.
const HostileName update_names[] = {
    {"database\\basedata0.rec"},
    {"database/basedata12.rec"},
    {"DATABASE\\BaseData0.REC"},
    {"database\\.\\basedata0.rec"},
    {"pic\\..\\database\\basedata0.rec"},
    {"database\\basedata4.rec.bad"},
    {"database\\basedata4.rec.2.bad"},
    {"database\\cps.typ"},
    {"database\\procinfo.ini"},
    {"database\\procinfo.ini.bad"},
    {"database\\installed.lst"},          // the record of the program's own files
    {"database\\update.lumora-journal"},  // what an update is doing, which the next start carries out
    {"database\\syszbcollect_p50.zbc.bad"},
    {"database\\tyzsd3.txt"},
    {"database\\showcond.txt"},
    {"database\\condlcgs.txt"},
    {"exitset.zh"},
    {"hfset1.zh"},
    {"temppadnote.txt"},
    {"Exitset.ZH"},
    {"saved.txt"},  // the user's, as are the next three
    {"mine.sst"},
    {"database\\mine.txt"},
    {"l_saved.txt"},
    {"updt\\new"},
    {"save"},
    {"save\\datainfo.ini"},
    {"save\\tdsh\\新.txt"},
    {"Save\\new.txt"},
    {"save.lumora-new\\datainfo.ini"},
    {"save.lumora-old\\datainfo.ini"},
    {"help.htm.Ab12Cd.lumora-tmp"},
    {"pic\\pic1.bmp.bad"},
    {"pic\\pic1.bmp.Ab12Cd.lumora-tmp"},
    {"pic\\draws.bmp"},  // a link to the draws
    {"l_pic\\draws.bmp"},
    {"lumora.bad"},
    {"lumora", "lumora"},
    {"modules\\browser.so", "modules/browser.so"},
    {"help.htm", "help.htm"},
    {"help.htm\\", "help.htm"},
    {"pic\\pic1.bmp", "pic/pic1.bmp"},
    {"pic\\.\\new.png", "pic/new.png"},
    {"sound\\..\\sound\\dingdong.wav", "sound/dingdong.wav"},
    {"skins\\00.skn", "skins/00.skn"},
    {"database\\syszbcollect_p50.zbc", "database/syszbcollect_p50.zbc"},
    {"database\\zhzbcollect_prx.zbc", "database/zhzbcollect_prx.zbc"},
    {"database\\funcpart.fp", "database/funcpart.fp"},
    {"lumora_setup_1.6.run", "lumora_setup_1.6.run"},
    {"help\\more.htm", "help/more.htm"},
    {"pic\\x.jpg", "pic/x.jpg"},
    {"PIC\\PIC1.BMP", "PIC/PIC1.BMP"},
    {"pic\\new\\pic1.bmp", "pic/new/pic1.bmp"},
    {"database\\vidoz.so", "database/vidoz.so"},
    {"database\\basedata0.txt", "database/basedata0.txt"},
    {"readme.txt", "readme.txt"},
};

TEST_F(DamagedNames, AnUpdateWritesBelowTheProgramFolderAndNothingOfTheUsers) {
    begin();
    link_out_of(path(""));
    QFile::link(path("database/basedata4.rec"), path("pic/draws.bmp"));
    QFile::link(path("pic"), path("l_pic"));
    for (const char* name : {"saved.txt", "mine.sst", "database/mine.txt"}) write_bytes(path(name), "the user's");
    QFile::link(path("saved.txt"), path("l_saved.txt"));
    std::vector<HostileName> installed(std::begin(hostile_names), std::end(hostile_names));
    installed.insert(installed.end(), std::begin(update_names), std::end(update_names));
    for (const HostileName& row : installed) {
        SCOPED_TRACE("installed as " + row.name.left(100).toStdString());
        QMap<QString, QByteArray> before = files();
        const QStringList messages = update("new", spelt(row.name));
        if (!row.lands.isEmpty()) {
            // The update stores its version, and puts the file on the record of the program's own.
            for (const char* name : {"database/procinfo.ini", "database/installed.lst"}) {
                before[path(name)] = read_bytes(path(name));
            }
            EXPECT_THAT(read_lines(path("database/installed.lst")), Contains(QString(row.lands).replace('/', '\\')));
        }
        expect_confined(row, path("").chopped(1), before, "new", messages);
        if (!row.lands.isEmpty() && !before.contains(path(row.lands))) QFile::remove(path(row.lands));
    }
    for (const HostileName& row : hostile_names) {
        // updt/ is the update's own, and goes when it ends.
        if (!row.lands.isEmpty() || row.name.endsWith(".lumora-tmp")) continue;
        SCOPED_TRACE("downloaded as " + row.name.left(100).toStdString());
        link_out_of(path("updt"));
        QMap<QString, QByteArray> before = files();
        const QStringList messages = update(spelt(row.name), "help.htm");
        before.remove(path("updt/out_file"));
        before.remove(path("updt/dangling"));
        expect_confined(row, path("updt"), before, {}, messages);
    }
}

/// The files below the program folder, by their names there.
QMap<QString, QByteArray> files_below(const QString& folder) {
    QMap<QString, QByteArray> found;
    for (QDirIterator walk(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
         walk.hasNext();) {
        const QString file = walk.next();
        found[QDir(folder).relativeFilePath(file)] = read_bytes(file);
    }
    return found;
}

/// The files that `cmake --install` puts only where there is none, as the user changes them: its `user_files`.
QRegularExpression users_files_of_the_install_step() {
    const QString script = read_text(source_dir() + "/cmake/InstallShipped.cmake");
    const QRegularExpressionMatch set =
        QRegularExpression(R"re(set\(user_files "((?:[^"\\]|\\.)*)"\))re").match(script);
    EXPECT_TRUE(set.hasMatch());
    return QRegularExpression(set.captured(1).replace("\\\\", "\\"));
}

// A program folder as the install step makes it, started on damaged files and closed: an update may replace each file
// that ships and that neither the program nor the install step counts as the user's, and no file that the program
// wrote or set aside.
TEST_F(DamagedNames, AnUpdateReplacesNoFileThatTheProgramWrites) {
    install(SampleGame::five_of_eleven, 12);
    write_bytes(path("database/procinfo.ini"), "[basic]\nf_proc_bbh=1\nnonsense\n");
    write_bytes(path("database/basedata4.rec"), read_bytes(path("database/basedata4.rec")) + "cut");
    launch();
    user.take_messages();
    quit();
    launch();

    const QMap<QString, QByteArray> shipped = files_below(build_dir() + "/shipped"), now = files_below(path(""));
    const QRegularExpression users_files = users_files_of_the_install_step();
    QStringList refused, replaceable;
    for (const auto& [name, bytes] : now.asKeyValueRange()) {
        const bool as_shipped = shipped.contains(name) && shipped[name] == bytes;
        (as_shipped && !name.contains(users_files) ? replaceable : refused) << name;
    }
    for (const char* name : {"exitset.zh", "database/procinfo.ini.bad", "database/basedata4.rec.bad",
                             "save/datainfo.ini", "save/zhgl_xml_file.xml"}) {
        EXPECT_TRUE(refused.contains(name)) << name;
    }
    EXPECT_TRUE(replaceable.contains("database/syszbcollect_p50.zbc"));

    for (const QString& name : refused) {
        SCOPED_TRACE(name.toStdString());
        const QMap<QString, QByteArray> before = files();
        EXPECT_THAT(update("new", QString(name).replace('/', '\\')).join('\n').toStdString(),
                    HasSubstr("不允许的文件名：" + QString(name).replace('/', '\\').toStdString()));
        EXPECT_THAT(changes(before, files()), IsEmpty());
    }
    for (const QString& name : replaceable) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_THAT(update("new", QString(name).replace('/', '\\')), IsEmpty());
        EXPECT_EQ(read_bytes(path(name)), "new");
        write_bytes(path(name), now[name]);
    }
}

QString backslashed(QString name) {
    return name.replace('/', '\\');
}

/// Files that the user made beside the program's own, under names like theirs.
const QString users_own_files[] = {"skins/mine.skn", "sound/mine.wav", "pic/mine.png", "modules/mine.so",
                                   "database/syszbcollect_p99.zbc"};

/// A folder made by the installation, which keeps the record of the program's own files (true), or as one was made
/// before that record was kept (false).
class AnUpdateOfAFolder : public DamagedNames, public testing::WithParamInterface<bool> {};

// An update may replace what the installation and the updates before it put into the folder, also after the program
// is installed anew over it, and no file that the user made there, whatever its name looks like: that one is refused
// by name and stays as it is.
TEST_P(AnUpdateOfAFolder, ReplacesWhatTheProgramPutThereAndNothingOfTheUsers) {
    const bool by_installation = GetParam();
    if (by_installation) {
        run_the_installation(path(""));
        start(SampleGame::five_of_eleven, 12);
    } else {
        install(SampleGame::five_of_eleven, 12);
    }
    launch();
    server.serve("/files/newer", "newer");
    for (const QString& name : users_own_files) write_bytes(path(name), "the user's");
    const auto refuses_the_users_files = [&] {
        for (const QString& name : users_own_files) {
            SCOPED_TRACE(name.toStdString());
            const QMap<QString, QByteArray> before = files();
            EXPECT_THAT(update("new", backslashed(name)), ElementsAre("不允许的文件名：" + backslashed(name)));
            EXPECT_THAT(changes(before, files()), IsEmpty());
        }
    };
    refuses_the_users_files();

    // One update adds pages to the help, and the next brings them again with the manual and a skin that ships.
    EXPECT_THAT(update({{"new", "help.htm"}, {"new", "help\\more.htm"}, {"new", "help\\图解.htm"}}), IsEmpty());
    EXPECT_EQ(read_bytes(path("help/more.htm")), "new");
    EXPECT_THAT(update({{"newer", "help.htm"},
                        {"newer", "help\\more.htm"},
                        {"newer", "help\\图解.htm"},
                        {"newer", "skins\\05.skn"}}),
                IsEmpty());
    for (const QString name : {"help.htm", "help/more.htm", "help/图解.htm", "skins/05.skn"}) {
        EXPECT_EQ(read_bytes(path(name)), "newer");
    }
    EXPECT_EQ(load_procinfo(core().program_folder).program_version, version);

    // Installed anew, as run.sh does before every start.
    quit();
    run_the_installation(path(""));
    launch();
    EXPECT_THAT(update({{"new", "help\\more.htm"}, {"new", "help\\图解.htm"}}), IsEmpty());
    for (const QString name : {"help/more.htm", "help/图解.htm"}) EXPECT_EQ(read_bytes(path(name)), "new");
    refuses_the_users_files();
}

INSTANTIATE_TEST_SUITE_P(ByTheInstallationOrBeforeItKeptARecord, AnUpdateOfAFolder, testing::Bool());

/// What stands at `path`, told without following a link or opening what is no file: the bytes of a file, else its kind.
QByteArray standing_at(const QString& path) {
    const QFileInfo entry(path);
    if (entry.isSymLink()) return "a link to " + entry.symLinkTarget().toUtf8();
    if (entry.isDir()) return "a folder";
    if (entry.isFile()) return read_bytes(path);
    return entry.exists() ? "no file" : "nothing";
}

void remove_entry(const QString& path) {
    std::filesystem::remove_all(QFile::encodeName(path).toStdString());
}

/// A way in which the record of the program's own files comes to be no whole record.
struct RecordDamage {
    enum Kind { damaged_names, no_names, no_file };
    std::string what;
    Kind kind;
    std::function<void(const QString& record)> make;
};

/// The record's damage, for one whose lines were `recorded`; `outside` is a folder outside the program's.
std::vector<RecordDamage> record_damages(const QByteArray& recorded, const QString& outside) {
    const auto written = [](const QByteArray& bytes) {
        return [bytes](const QString& record) { write_bytes(record, bytes); };
    };
    const auto linked = [](const QString& target) {
        return [target](const QString& record) {
            QFile::remove(record);
            QFile::link(target, record);
        };
    };
    write_bytes(outside + "/listed.lst", recorded);
    return {
        {"a name that is no text", RecordDamage::damaged_names, written(recorded + "pic\\x\x81.png\r\n")},
        {"a name outside the folder", RecordDamage::damaged_names, written(recorded + "..\\climbed.txt\r\n")},
        {"no bytes", RecordDamage::no_names, written("")},
        {"blank lines", RecordDamage::no_names, written("\r\n  \r\n\r\n")},
        {"a link to a file outside", RecordDamage::no_file, linked(outside + "/listed.lst")},
        {"a link that leads outside to nothing", RecordDamage::no_file, linked(outside + "/none.lst")},
        {"a link to the user's settings", RecordDamage::no_file, linked("../save/datainfo.ini")},
        {"a folder", RecordDamage::no_file,
         [](const QString& record) {
             QFile::remove(record);
             QDir().mkpath(record + "/inside");
         }},
        {"a pipe", RecordDamage::no_file,
         [](const QString& record) {
             QFile::remove(record);
             ASSERT_EQ(mkfifo(QFile::encodeName(record), 0600), 0);
         }},
    };
}

// A damaged record of the program's own files, or whatever stands at its name that is no file, is told once, kept
// aside as it stands, and read as missing: what this version ships counts as on it, and nothing that only the damaged
// record names, so no file of the user's is replaced for its sake. The next record is a file in its place, and no
// write goes through a link, out of the folder or over the user's settings.
TEST_F(DamagedNames, ADamagedRecordOfTheProgramsFilesIsToldOnceAndReadAsMissing) {
    run_the_installation(path(""));
    start(SampleGame::five_of_eleven, 12);
    launch();
    server.serve("/files/newer", "newer");
    EXPECT_THAT(update("new", "help\\more.htm"), IsEmpty());
    write_bytes(path("skins/mine.skn"), "the user's");
    const QString record = path("database/installed.lst");
    const QByteArray recorded = read_bytes(record) + "skins\\mine.skn\r\n";
    for (const RecordDamage& damage : record_damages(recorded, elsewhere.path())) {
        SCOPED_TRACE(damage.what);
        damage.make(record);
        const QByteArray damaged = standing_at(record), settings = read_bytes(path("save/datainfo.ini"));
        const QMap<QString, QByteArray> outside = files_below(elsewhere.path());
        const QStringList messages = update({{"newer", "help.htm"}, {"newer", "skins\\mine.skn"}});
        EXPECT_THAT(messages.filter("database/installed.lst"), SizeIs(1)) << qPrintable(messages.join('\n'));
        EXPECT_THAT(messages, Contains("不允许的文件名：skins\\mine.skn"));
        EXPECT_EQ(standing_at(record + ".bad"), damaged);
        EXPECT_EQ(read_bytes(path("skins/mine.skn")), "the user's");

        EXPECT_THAT(update("new", "new.txt"), IsEmpty());
        EXPECT_THAT(update("newer", "help.htm"), IsEmpty());
        EXPECT_EQ(read_bytes(path("help.htm")), "newer");
        EXPECT_THAT(update("newer", "help\\more.htm"), ElementsAre("不允许的文件名：help\\more.htm"));
        EXPECT_EQ(read_bytes(path("help/more.htm")), "new");
        EXPECT_FALSE(QFileInfo(record).isSymLink());
        EXPECT_THAT(read_lines(record), testing::IsSupersetOf({"help.htm", "new.txt"}));
        EXPECT_EQ(files_below(elsewhere.path()), outside);
        EXPECT_EQ(read_bytes(path("save/datainfo.ini")), settings);
        remove_entry(record + ".bad");
        QFile::remove(path("new.txt"));
    }
}

// The installation writes the record beside it first, under a temporary name, and makes that file new whatever stood
// at its name: a link there, wherever it leads, is removed as it stands and never written through, so nothing outside
// the folder or of the user's changes, and the rename puts a file in the record's place, not the link. A folder there,
// which nothing of the program makes, is kept aside as it stands.
TEST_F(DamagedNames, TheInstallationWritesNothingThroughWhatStoodAtTheRecordsTemporaryName) {
    run_the_installation(path(""));
    const QString record = path("database/installed.lst"), temporary = record + ".instal.lumora-tmp";
    QFile::remove(record);
    run_the_installation(path(""));
    const QByteArray whole = read_bytes(record);
    const qsizetype first_line = whole.indexOf('\n') + 1;
    const auto linked = [](const QString& target) {
        return [target](const QString& at) { ASSERT_TRUE(QFile::link(target, at)); };
    };
    const struct {
        std::string what;
        std::function<void(const QString& at)> make;
        bool kept_aside = false;
    } standing[] = {
        {"a link to a file outside", linked(elsewhere.filePath("outside.txt"))},
        {"a link that leads outside to nothing", linked(elsewhere.filePath("none.txt"))},
        {"a link to the user's settings", linked("../save/datainfo.ini")},
        {"a link to a folder outside", linked(elsewhere.filePath("folder"))},
        {"a file that a cut installation left", [](const QString& at) { write_bytes(at, "lumora\r\nhel"); }},
        {"a pipe", [](const QString& at) { ASSERT_EQ(mkfifo(QFile::encodeName(at), 0600), 0); }},
        {"a folder", [](const QString& at) { write_bytes(at + "/inside.txt", "inside"); }, true},
    };
    for (const bool recorded : {false, true}) {
        for (const auto& [what, make, kept_aside] : standing) {
            SCOPED_TRACE(what + (recorded ? ", with a record that lacks a name" : ", with no record"));
            remove_entry(record);
            if (recorded) write_bytes(record, whole.sliced(first_line));
            write_bytes(elsewhere.filePath("outside.txt"), "outside");
            QFile::remove(elsewhere.filePath("none.txt"));
            write_bytes(elsewhere.filePath("folder/inside.txt"), "inside");
            make(temporary);
            const QByteArray stood = standing_at(temporary);
            const QMap<QString, QByteArray> outside = files_below(elsewhere.path()), saved = files_below(path("save"));
            run_the_installation(path(""));
            // The name that the record lacked is added at its end.
            EXPECT_EQ(standing_at(record), recorded ? whole.sliced(first_line) + whole.first(first_line) : whole);
            EXPECT_FALSE(entry_exists(temporary));
            EXPECT_EQ(files_below(elsewhere.path()), outside);
            EXPECT_EQ(files_below(path("save")), saved);
            if (kept_aside) {
                EXPECT_EQ(standing_at(temporary + ".bad"), stood);
                EXPECT_EQ(standing_at(temporary + ".bad/inside.txt"), "inside");
            } else {
                EXPECT_FALSE(entry_exists(temporary + ".bad"));
            }
            remove_entry(temporary);
            remove_entry(temporary + ".bad");
        }
    }
}

// The installation writes the record as a file in its place, whatever stood at its name: what is no file it keeps aside
// as it stands, without following a link or waiting on a pipe; a record that names nothing it completes.
TEST_F(DamagedNames, TheInstallationWritesItsRecordAsAFileWhateverStoodAtItsName) {
    run_the_installation(path(""));
    const QString record = path("database/installed.lst");
    QFile::remove(record);
    run_the_installation(path(""));  // what it names over a folder that holds the user's files
    const QStringList whole = read_lines(record);
    for (const RecordDamage& damage : record_damages(read_bytes(record) + "help\\more.htm\r\n", elsewhere.path())) {
        if (damage.kind == RecordDamage::damaged_names) continue;  // its lines are kept, for the program to judge
        SCOPED_TRACE(damage.what);
        damage.make(record);
        const QByteArray damaged = standing_at(record), settings = read_bytes(path("save/datainfo.ini"));
        const QMap<QString, QByteArray> outside = files_below(elsewhere.path());
        run_the_installation(path(""));
        EXPECT_FALSE(QFileInfo(record).isSymLink());
        EXPECT_THAT(read_lines(record), testing::IsSupersetOf(whole));
        if (damage.kind == RecordDamage::no_file) {
            EXPECT_EQ(standing_at(record + ".bad"), damaged);
            EXPECT_THAT(read_lines(record), Not(Contains("help\\more.htm")));
        } else {
            EXPECT_TRUE(read_bytes(record).startsWith(damaged));
            EXPECT_FALSE(QFileInfo(record + ".bad").exists());
        }
        EXPECT_EQ(files_below(elsewhere.path()), outside);
        EXPECT_EQ(read_bytes(path("save/datainfo.ini")), settings);
        remove_entry(record + ".bad");
    }
}

// The installation ends the record's lines where the program ends them, at LF, CR LF and a CR alone, as an editor may
// have saved it: it keeps the record's bytes as they are and adds, in CR LF, only the names that no line holds, so
// each name stands on it once.
TEST_F(DamagedNames, TheInstallationReadsTheRecordsLinesAsTheProgramDoes) {
    run_the_installation(path(""));
    const QString record = path("database/installed.lst");
    const QStringList names = read_lines(record);
    ASSERT_GT(names.size(), 3);
    const QByteArray lacking = names[0].toUtf8() + "\r\n";
    const struct {
        std::string what;
        QList<QByteArray> line_ends;  ///< taken in turn, line by line
        bool last_ended;
        bool lacks_first;
    } records[] = {
        {"CR alone, naming all", {"\r"}, true, false},
        {"CR alone, lacking a name", {"\r"}, true, true},
        {"CR alone, the last line unended", {"\r"}, false, true},
        {"mixed, naming all", {"\r", "\n", "\r\n"}, true, false},
        {"mixed, lacking a name", {"\n", "\r", "\r\n"}, true, true},
        {"mixed, the last line unended", {"\r\n", "\r", "\n"}, false, true},
    };
    for (const auto& [what, line_ends, last_ended, lacks_first] : records) {
        SCOPED_TRACE(what);
        QByteArray written;
        for (qsizetype line = lacks_first ? 1 : 0; line < names.size(); ++line) {
            written += names[line].toUtf8();
            if (last_ended || line + 1 < names.size()) written += line_ends[line % line_ends.size()];
        }
        write_bytes(record, written);
        run_the_installation(path(""));
        EXPECT_EQ(read_bytes(record), written + (last_ended ? "" : "\r\n") + (lacks_first ? lacking : ""));
        EXPECT_THAT(read_lines(record), testing::UnorderedElementsAreArray(names));
    }
}

// A folder that the program ships is still that folder when the user moved it elsewhere and linked it back, to another
// disk or within the program folder: the record and the version are kept where the database folder now is, and an
// update lands where each folder now is, as a new file or over one on the record. A link that leads on from there, out
// again or to the user's files, a folder of the user's that leads out, whatever the record names, and a moved folder
// whose disk is gone, take no file.
TEST_F(DamagedNames, AShippedFolderMovedElsewhereAndLinkedBackIsStillThatFolder) {
    run_the_installation(path(""));
    start(SampleGame::five_of_eleven, 12);
    const QString disk = elsewhere.filePath("disk"), database = disk + "/database", other = elsewhere.filePath("other");
    const auto move_and_link_back = [&](const QString& name, const QString& to) {
        QDir().mkpath(QFileInfo(to).path());
        ASSERT_TRUE(QDir().rename(path(name), to));
        ASSERT_TRUE(QFile::link(to, path(name)));
    };
    move_and_link_back("database", database);
    move_and_link_back("sound", path("media/sound"));
    move_and_link_back("skins", path("save/skins"));  // among the user's files, which no update may change
    move_and_link_back("modules", elsewhere.filePath("gone/modules"));
    remove_entry(elsewhere.filePath("gone"));
    write_bytes(elsewhere.filePath("target.txt"), "outside");
    QDir().mkpath(other);
    QFile::link(other, database + "/out_dir");
    QFile::link(elsewhere.filePath("target.txt"), database + "/out_file");
    QFile::link(path("save"), database + "/l_save");
    QFile::link(path("save/datainfo.ini"), database + "/l_settings.ini");
    QFile::link(database, path("l_database"));  // the user's, to where the database folder is now
    QFile::link(other, path("Sound"));          // the user's, though the record names a file in it
    write_bytes(database + "/installed.lst", read_bytes(database + "/installed.lst") + "Sound\\x.wav\r\n");
    launch();
    server.serve("/files/newer", "newer");

    EXPECT_THAT(update({{"new", "database\\new.txt"},
                        {"new", "sound\\chimes.wav"},
                        {"new", "help\\more.htm"},
                        {"new", "l_database\\new2.txt"}}),
                IsEmpty());
    for (const QString& file : {database + "/new.txt", path("media/sound/chimes.wav"), database + "/new2.txt"}) {
        EXPECT_EQ(read_bytes(file), "new") << qPrintable(file);
    }
    EXPECT_THAT(read_lines(database + "/installed.lst"),
                testing::IsSupersetOf({"database\\new.txt", "sound\\chimes.wav", "database\\new2.txt"}));
    EXPECT_EQ(load_procinfo(core().program_folder).program_version, version);
    EXPECT_THAT(update({{"newer", "database\\new.txt"}, {"newer", "sound\\chimes.wav"}}), IsEmpty());
    EXPECT_EQ(read_bytes(database + "/new.txt"), "newer");
    EXPECT_EQ(read_bytes(path("media/sound/chimes.wav")), "newer");

    for (const QString name : {"database\\out_dir\\x.txt", "database\\out_file", "database\\l_save\\x.txt",
                               "database\\l_settings.ini", "Sound\\x.wav", "skins\\new.skn", "modules\\new.so"}) {
        SCOPED_TRACE(name.toStdString());
        const QMap<QString, QByteArray> before = files();
        EXPECT_THAT(update("new", name), ElementsAre("不允许的文件名：" + name));
        EXPECT_THAT(changes(before, files()), IsEmpty());
    }
    EXPECT_FALSE(entry_exists(elsewhere.filePath("gone")));
    EXPECT_FALSE(entry_exists(database + "/installed.lst.bad"));
}

// The database folder linked to a disk that was since taken away, or up to the program folder or above it, cannot be
// used: the start goes on, and it and an update say so once, naming the folder and where it leads. Nothing is made
// where the disk was.
TEST_F(DamagedNames, AShippedFolderThatLeadsNowhereOrUpIsNamedAtTheStartAndByAnUpdate) {
    install(SampleGame::five_of_eleven, 12);
    const QString database = elsewhere.filePath("database"), parent = QFileInfo(QDir::cleanPath(path(""))).path();
    ASSERT_TRUE(QDir().rename(path("database"), database));
    const QString leads = "程序文件夹中的 database 是链接，指向 %1，";
    const std::pair<QString, QString> links[] = {
        {elsewhere.filePath("disk/database"),
         "但那里没有这个文件夹（所在的磁盘也许未接上），其中的文件无法读取或保存。"},
        {QDir::cleanPath(path("")), "即程序文件夹本身，不能用作 database 文件夹。"},
        {parent, "即程序文件夹的上层文件夹，不能用作 database 文件夹。"},
    };
    for (const auto& [target, why] : links) {
        SCOPED_TRACE(target.toStdString());
        ASSERT_TRUE(QFile::link(target, path("database")));
        const QString word = leads.arg(target) + why;
        launch();
        // Before what is missing from it, and in place of the files that could not be saved there.
        const QStringList messages = user.take_messages();
        ASSERT_THAT(messages, SizeIs(1));
        const QStringList lines = messages[0].split('\n');
        EXPECT_EQ(lines.first(), word);
        EXPECT_EQ(lines.count(word), 1);
        EXPECT_THAT(lines.filter("无法保存文件"), IsEmpty());
        const QMap<QString, QByteArray> before = files();
        EXPECT_THAT(update("new", "database\\new.txt"), ElementsAre(word));
        EXPECT_THAT(update("new", "help\\new.htm"), ElementsAre(word));
        EXPECT_THAT(changes(before, files()), IsEmpty());
        program.reset();
        EXPECT_FALSE(entry_exists(elsewhere.filePath("disk")));
        ASSERT_TRUE(QFile::remove(path("database")));
        for (const QString& name : QDir(path("")).entryList({"basedata*", "cps.typ", "procinfo.ini"}))
            QFile::remove(path(name));
    }
}

// The save folder linked to a disk that was since taken away is named at the start, and a save or load of the user's
// configuration, which would make the folder where the disk was, says the same and writes nothing.
TEST_F(DamagedNames, ASaveFolderThatLeadsNowhereIsNamedAndNeitherSavedNorLoaded) {
    install(SampleGame::five_of_eleven, 12);
    ASSERT_TRUE(QDir().rename(path("save"), elsewhere.filePath("save")));
    ASSERT_TRUE(QFile::link(elsewhere.filePath("disk/save"), path("save")));
    const QString word = "程序文件夹中的 save 是链接，指向 " + elsewhere.filePath("disk/save") +
                         "，但那里没有这个文件夹（所在的磁盘也许未接上），其中的文件无法读取或保存。";
    launch();
    const QStringList messages = user.take_messages();
    ASSERT_THAT(messages, SizeIs(1));
    EXPECT_EQ(messages[0].split('\n').first(), word);
    EXPECT_THAT(messages[0].split('\n').filter("无法保存文件"), IsEmpty());

    click(window(), "n_loadset");  // before the archive is chosen
    click(window(), "n_saveset");
    EXPECT_THAT(user.take_messages(), ElementsAre(word, word));
    EXPECT_FALSE(entry_exists(elsewhere.filePath("disk")));
}

// An update puts its files, the record of the program's files and its new version in place together, or none of them
// and says so, whatever room is left on the disk: it is never installed under the old version, to be offered again.
TEST_F(DamagedNames, AnUpdateOnAFullDiskIsInstalledWholeWithItsVersionOrNotAtAll) {
    install(SampleGame::five_of_eleven, 12);  // as before the record was kept, so that the update writes it anew
    launch();
    const QString database = path("database");
    const double installed = core().procinfo.program_version, offered = installed + 1;
    const qint64 page = sysconf(_SC_PAGESIZE);
    QStringList outcomes;
    // From a disk too full for any of them, a page more each time, until one takes them all.
    for (int pages = 0; outcomes.isEmpty() || outcomes.last() != "installed"; ++pages) {
        SCOPED_TRACE(pages);
        ASSERT_LT(pages, 100);
        const QString outcome = elsewhere.filePath(QString("outcome%1").arg(pages));
        maintenance::Tf_updatefile dialog(
            core(), {QString("\"new,database\\new.txt,%1,n\"").arg(offered), "http://" + server.host() + "/files/"},
            &window());
        dialog.show();
        click(dialog, "btn_next");  // downloads into updt/, on the program folder's own disk
        ASSERT_EQ(find<QPushButton>(dialog, "btn_next").text(), "打开文件");
        const QMap<QString, QByteArray> before = files_below(database);
        with_mounts([&] { return mount_small_disk(database); },
                    [&] {
                        for (const auto& [name, bytes] : before.asKeyValueRange()) {
                            write_bytes(database + '/' + name, bytes);
                        }
                        fill_all_but(database, pages * page);
                        click(dialog, "btn_next");
                        const QStringList messages = user.take_messages();
                        QMap<QString, QByteArray> after = files_below(database);
                        after.remove("filler");
                        if (after.contains("new.txt")) {
                            EXPECT_THAT(messages,
                                        ElementsAre("即将退出软件。待退出软件后，用户可使用新下载的文件进行安装。"));
                            EXPECT_THAT(read_lines(database + "/installed.lst"), Contains("database\\new.txt"));
                            EXPECT_EQ(load_procinfo(core().program_folder).program_version, offered);
                            write_bytes(outcome, "installed");
                        } else {
                            EXPECT_TRUE(messages.size() == 1 && messages[0].startsWith("无法保存文件 ") &&
                                        messages[0].endsWith("：磁盘已满\n更新未安装，软件的文件都保持原样。"))
                                << qPrintable(messages.join('\n'));
                            EXPECT_EQ(after, before);
                            write_bytes(outcome, "not installed");
                        }
                        EXPECT_EQ(core().procinfo.program_version, after.contains("new.txt") ? offered : installed);
                    });
        if (IsSkipped()) return;
        dialog.reject();  // which only the child installed from
        outcomes << QString(read_bytes(outcome));
    }
    EXPECT_EQ(outcomes.first(), "not installed");
}

/// The folders below `folder`, also those that hold nothing.
QStringList folders_below(const QString& folder) {
    QStringList found;
    const auto folders = QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    for (QDirIterator walk(folder, folders, QDirIterator::Subdirectories); walk.hasNext();) found << walk.next();
    found.sort();
    return found;
}

/// A journal of an update that no update wrote.
struct HostileJournal {
    std::string what;
    QByteArray steps;  ///< in the journal's words, by paths relative to the database folder
    QString reason;    ///< why it is damaged, as the message begins to give it
};

// A journal of an update that no update wrote, as one edited by hand or restored from a copy of another folder, is
// kept aside and told once by its name in the program folder, and nothing of it is done: not a step that lacks a word,
// nor one that names a place where no update writes (the user's files, a place outside the folder by an absolute path,
// by ".." spelt in percent or through a link), nor a rename of what is no temporary file beside its place, nor a
// journal larger than any update writes, nor the good steps before such a step. The start goes on.
TEST_F(DamagedNames, ADamagedJournalOfAnUpdateIsKeptAsideAndToldOnce) {
    begin();
    quit();
    link_out_of(path(""));
    write_bytes(path("save/datainfo.ini.Ab12Cd.lumora-tmp"), "no settings of the user's");
    write_bytes(path("pic/help.htm.Ab12Cd.lumora-tmp"), "no help");
    QDir().mkpath(path("save/mine"));
    const QString target = elsewhere.filePath("target.txt");
    const QString climbed = QDir(path("database")).relativeFilePath(target);
    const QString journal = "database/update.lumora-journal";
    const HostileJournal journals[] = {
        {"a step that lacks a word", "rename ../help.htm\r\n", "第1行"},
        {"a rename over the user's settings", "rename ../save/datainfo.ini.Ab12Cd.lumora-tmp ../save/datainfo.ini\r\n",
         "第1行：不允许的文件名：../save/datainfo.ini"},
        {"the draws removed", "remove basedata4.rec\r\n", "第1行：不允许的文件名：basedata4.rec"},
        {"an absolute path", "remove " + QFile::encodeName(target) + "\r\n", "第1行：不允许的文件名：" + target},
        {"a way out spelt in percent", "remove " + QFile::encodeName(climbed).replace(".", "%2E") + "\r\n",
         "第1行：不允许的文件名：" + climbed},
        {"a link that leads out", "remove ../out_dir/target.txt\r\n", "第1行：不允许的文件名：../out_dir/target.txt"},
        {"a rename of what is no temporary file", "rename ../help.htm ../pic/pic1.bmp\r\n",
         "第1行：不允许的文件名：../help.htm"},
        {"a rename from another folder", "rename ../pic/help.htm.Ab12Cd.lumora-tmp ../help.htm\r\n",
         "第1行：不允许的文件名：../pic/help.htm.Ab12Cd.lumora-tmp"},
        {"a folder of the user's", "folder ../save/mine\r\n", "第1行：不允许的文件名：../save/mine"},
        {"what is no record merged into a file", "merge ../help.htm.Ab12Cd.lumora-tmp ../help.htm\r\n",
         "第1行：不允许的文件名：../help.htm"},
        {"good steps before one that is not", "remove ../help.htm\r\nremove ../save/datainfo.ini\r\n",
         "第2行：不允许的文件名：../save/datainfo.ini"},
        {"more than any update writes", QByteArray("remove ../help.htm\r\n").repeated(2 << 20), "大于"},
    };
    // and without the locks of runs, which name the last one
    const auto without_temporary_files = [](QMap<QString, QByteArray> files) {
        files.removeIf([](const auto& file) {
            return file.key().endsWith(".lumora-tmp") || QFileInfo(file.key()).fileName() == run_lock_name;
        });
        return files;
    };
    const QMap<QString, QByteArray> before = without_temporary_files(files());
    const QStringList folders = folders_below(path(""));
    for (const auto& [what, steps, reason] : journals) {
        SCOPED_TRACE(what);
        write_bytes(path(journal), steps);
        launch();
        const QString message = user.take_messages().join('\n');
        EXPECT_TRUE(message.startsWith(QString("文件 %1 已损坏（%2").arg(journal, reason)) && !message.contains('\n') &&
                    message.endsWith(QString("），已改名为 %1.bad 保留。").arg(journal)))
            << qPrintable(message);
        EXPECT_FALSE(entry_exists(path(journal)));
        EXPECT_TRUE(entry_exists(path(journal + ".bad")) && read_bytes(path(journal + ".bad")) == steps);
        QFile::remove(path(journal + ".bad"));
        EXPECT_THAT(changes(before, without_temporary_files(files())), IsEmpty());
        EXPECT_EQ(folders_below(path("")), folders);
        launch();
        EXPECT_THAT(user.take_messages(), IsEmpty());
        program.reset();
    }
}

// An update refused for something in the way, found as its files are written beside their places or as they take
// them, changes no file and leaves no folder that it made, so that nothing of it stands in the way of a later update;
// the folders that were there stay, with what they hold.
TEST_F(DamagedNames, ARefusedUpdateLeavesNoFolderBehind) {
    begin();
    const QByteArray help = read_bytes(path("help.htm"));
    const auto refused = [&](const std::function<bool()>& mount) {
        version = std::max(version, core().procinfo.program_version) + 1;
        const QString list =
            QString("new,newdir\\sub\\first.txt,%1,n|new,pic\\new\\x.png,%1,n|new,help.htm,%1,n").arg(version);
        maintenance::Tf_updatefile dialog(core(), {list, "http://" + server.host() + "/files/"}, &window());
        dialog.show();
        click(dialog, "btn_next");
        ASSERT_EQ(find<QPushButton>(dialog, "btn_next").text(), "打开文件");
        const auto install = [&] {
            const QMap<QString, QByteArray> before = files();
            const QStringList folders = folders_below(path(""));
            click(dialog, "btn_next");
            const QStringList messages = user.take_messages();
            EXPECT_TRUE(messages.size() == 1 && messages[0].endsWith("\n更新未安装，软件的文件都保持原样。"))
                << qPrintable(messages.join('\n'));
            EXPECT_THAT(changes(before, files()), IsEmpty());
            EXPECT_EQ(folders_below(path("")), folders);
        };
        mount ? with_mounts(mount, install) : install();
        dialog.reject();
    };
    {
        SCOPED_TRACE("help.htm is a folder");
        QFile::remove(path("help.htm"));
        write_bytes(path("help.htm/mine.txt"), "the user's");
        refused({});
        remove_entry(path("help.htm"));
        write_bytes(path("help.htm"), help);
    }
    {
        SCOPED_TRACE("a file stands at pic/new");
        write_bytes(path("pic/new"), "the user's");
        refused({});
        QFile::remove(path("pic/new"));
    }
    for (const QString name : {"help.htm", "database", ""}) {
        SCOPED_TRACE("read-only: " + name.toStdString());
        refused([&] { return mount_read_only(path(name)); });
        if (IsSkipped()) return;
    }

    // A file and a name below it: the file cannot take its place, since the update made a folder there, which goes too,
    // and the file that took its place before it is put back.
    EXPECT_THAT(
        update({{"new", "help.htm"}, {"new", "x.txt"}, {"new", "x.txt\\y"}}),
        ElementsAre("无法保存文件 " + path("x.txt") + "：已有同名的文件夹\n更新未安装，软件的文件都保持原样。"));
    EXPECT_FALSE(entry_exists(path("x.txt")));
    EXPECT_EQ(read_bytes(path("help.htm")), help);
    EXPECT_THAT(update("new", "x.txt"), IsEmpty());
    EXPECT_EQ(read_bytes(path("x.txt")), "new");
}

}  // namespace
}  // namespace lumora::app
