// Hostile names in the files that name the files they bring: the index of a workspace archive and an update list. A
// name is refused with a message and changes no file, or its file lands below the folder it belongs to; nothing is
// ever written elsewhere: not in the working folder, not in absolute places, not through links.

#include <QDirIterator>
#include <QtEndian>

#include "app/program_test.h"
#include "maintenance/ui/update_dialog.h"
#include "platform/code_page.h"
#include "platform/files.h"
#include "support/web_server.h"

namespace lumora::app {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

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

    const QTemporaryDir elsewhere;
    const QString started_in = QDir::currentPath();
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

/// Names that an update may not take, as it would replace the user's work, and names of what it may replace.
const HostileName users_work[] = {
    {"database\\basedata0.rec"},
    {"database/basedata12.rec"},
    {"DATABASE\\BaseData0.REC"},
    {"database\\.\\basedata0.rec"},
    {"pic\\..\\database\\basedata0.rec"},
    {"database\\cps.typ"},
    {"save"},
    {"save\\datainfo.ini"},
    {"save\\tdsh\\新.txt"},
    {"Save\\new.txt"},
    {"database\\syszbcollect_p50.zbc", "database/syszbcollect_p50.zbc"},
    {"database\\basedata0.txt", "database/basedata0.txt"},
    {"pic\\pic1.bmp", "pic/pic1.bmp"},
    {"sound\\dingdong.wav", "sound/dingdong.wav"},
    {"help.htm", "help.htm"},
    {"saved.txt", "saved.txt"},
};

TEST_F(DamagedNames, AnUpdateWritesOnlyBelowTheProgramFolderAndLeavesTheUsersWork) {
    begin();
    link_out_of(path(""));
    WebServer server;
    server.serve("/files/new", "new");
    double version = core().procinfo.program_version;
    const auto update = [&](const QString& remote, const QString& installed) {
        const QString entry = QString("\"%1,%2,%3,n\"").arg(remote, installed).arg(++version);
        maintenance::Tf_updatefile dialog(core(), {entry, "http://" + server.host() + "/files/"}, &window());
        dialog.show();
        while (find<QPushButton>(dialog, "btn_next").isEnabled()) click(dialog, "btn_next");
        if (dialog.isVisible()) click(dialog, "btn_cancel");
        QStringList messages = user.take_messages();
        messages.removeAll("即将退出软件。待退出软件后，用户可使用新下载的文件进行安装。");
        return messages;
    };

    std::vector<HostileName> installed(std::begin(hostile_names), std::end(hostile_names));
    installed.insert(installed.end(), std::begin(users_work), std::end(users_work));
    for (const HostileName& row : installed) {
        SCOPED_TRACE("installed as " + row.name.left(100).toStdString());
        QMap<QString, QByteArray> before = files();
        const QStringList messages = update("new", spelt(row.name));
        if (!row.lands.isEmpty()) before[path("database/procinfo.ini")] = read_bytes(path("database/procinfo.ini"));
        expect_confined(row, path("").chopped(1), before, "new", messages);
    }
    for (const HostileName& row : hostile_names) {
        if (!row.lands.isEmpty()) continue;
        SCOPED_TRACE("downloaded as " + row.name.left(100).toStdString());
        link_out_of(path("updt"));
        QMap<QString, QByteArray> before = files();
        const QStringList messages = update(spelt(row.name), "new.bin");
        before.remove(path("updt/out_file"));
        before.remove(path("updt/dangling"));
        expect_confined(row, path("updt"), before, {}, messages);
    }
}

}  // namespace
}  // namespace lumora::app
