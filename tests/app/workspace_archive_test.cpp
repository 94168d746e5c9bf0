#include <QDirIterator>
#include <QtEndian>
#include <filesystem>

#include "app/good_files.h"
#include "app/mounts.h"
#include "app/program_test.h"
#include "maintenance/archive.h"
#include "platform/files.h"
#include "platform/run_lock.h"

namespace lumora::app {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Where a link leads, as it was written; empty for a file that is no link.
QString target_of(const QString& link) {
    std::error_code failure;
    const auto target = std::filesystem::read_symlink(QFile::encodeName(link).toStdString(), failure);
    return failure ? QString() : QString::fromStdString(target.string());
}

void link(const QString& target, const QString& link) {
    std::filesystem::create_symlink(target.toStdString(), QFile::encodeName(link).toStdString());
}

class WorkspaceArchive : public ProgramTest {
protected:
    /// Without the lock file of the run, which is no file of the user's.
    QMap<QString, QByteArray> saved_files() const {
        QMap<QString, QByteArray> files;
        for (QDirIterator walk(path("save"), QDir::Files, QDirIterator::Subdirectories); walk.hasNext();) {
            const QString file = walk.next();
            if (walk.fileName() == run_lock_name) continue;
            files[QDir(path("save")).relativeFilePath(file)] = read_bytes(file);
        }
        return files;
    }

    void use_archive(const QString& item, const QString& file) {
        user.will_choose_file(file);
        click(window(), item);
    }

    const QTemporaryDir elsewhere;
};

TEST_F(WorkspaceArchive, CarriesUnsavedWorkIntoAnotherInstallation) {
    install(SampleGame::happy_ten, 60);
    launch();
    type_into(window(), "e_ssjh_gs", "3570");
    click(window(), "b_ssjh_apply");
    click(window(), "b_ssjh_savegs");
    program->workspace().indicators.add_user_indicator(0, {"z_kd+1", "我的跨度"});
    program->workspace().alarms.alarm_conditions.push_back({"我的警报", "0"});
    core().type_settings().b_permstyle = 1;
    use_archive("n_saveset", elsewhere.filePath("mine"));
    const QMap<QString, QByteArray> packed = saved_files();
    quit();

    // The other installation has the draws and nothing else of the user's.
    delete_folder(path("save"));
    copy_shipped("save/selfzbcollect.zbc");
    launch();
    ASSERT_EQ(core().game.playway_main_count, 5);
    use_archive("n_loadset", elsewhere.filePath("mine.sst"));

    EXPECT_EQ(core().game.playway_main_count, 8);
    EXPECT_TRUE(std::ranges::is_sorted(core().game.main_numbers(core().working_set.at(1))));
    EXPECT_EQ(text_of(window(), "e_ssjh_gs"), "3570");
    click(window(), "n_set");
    EXPECT_THAT(column_of(window(), "lb_alarm_set"), ElementsAre("我的警报"));
    click_hidden(window(), "n_predict");
    EXPECT_FALSE(column_of(window(), "lb_mlszh").isEmpty());
    EXPECT_TRUE(program->workspace().indicators.indicator_collection.indicator_code_by_caption("我的跨度"));

    // Nothing of the old state is written over it at the close.
    quit();
    const QMap<QString, QByteArray> kept = saved_files();
    for (const auto& [name, bytes] : packed.asKeyValueRange()) EXPECT_EQ(kept.value(name), bytes) << name.toStdString();
}

TEST_F(WorkspaceArchive, KeepsTheLotteryTypeAndRefusesAForeignFile) {
    install(SampleGame::three_digits, 5);
    launch();
    use_archive("n_saveset", elsewhere.filePath("digits.sst"));
    quit();

    install(SampleGame::double_colour, 5);
    launch();
    use_archive("n_loadset", path("save/datainfo.ini"));
    EXPECT_THAT(user.take_messages(), ElementsAre("无法载入 datainfo.ini：不是用户配置文件"));
    use_archive("n_loadset", elsewhere.filePath("digits.sst"));
    relaunch();
    EXPECT_EQ(core().type().name, "双色球");
}

// Work that is not yet saved stays unsaved too: the archive is checked whole before anything is written.
TEST_F(WorkspaceArchive, ARefusedArchiveChangesNoFile) {
    install(SampleGame::happy_ten, 10);
    launch();
    use_archive("n_saveset", elsewhere.filePath("good.sst"));
    // Far more files than the program packs.
    QByteArray index, data, length(4, '\0');
    const QByteArray stream = qCompress("x", 9).mid(4);
    for (int file = 0; file < 20'000; ++file) {
        index += QByteArray::number(file) + '|' + QByteArray::number(stream.size()) + "\r\n";
        data += stream;
    }
    qToLittleEndian(qint32(index.size()), length.data());
    write_bytes(elsewhere.filePath("many.sst"), "\x03zsf\x01" + length + index + data);
    write_bytes(elsewhere.filePath("cut.sst"), read_bytes(elsewhere.filePath("good.sst")).chopped(1));
    core().type_settings().b_permstyle = 1;
    const QMap<QString, QByteArray> before = saved_files();

    const std::pair<QString, QString> refusals[] = {
        {"cut.sst", "无法载入 cut.sst：文件不完整"},
        {"many.sst", "无法载入 many.sst：文件过多（超过 5000 个）"},
    };
    for (const auto& [archive, message] : refusals) {
        use_archive("n_loadset", elsewhere.filePath(archive));
        EXPECT_THAT(user.take_messages(), ElementsAre(message));
        const QMap<QString, QByteArray> after = saved_files();
        EXPECT_EQ(after.keys(), before.keys());
        for (const QString& name : before.keys()) EXPECT_TRUE(after[name] == before[name]) << qPrintable(name);
    }
}

// The user's links inside save/ stay as they are, and an entry through one lands where it leads, in the new folder.
TEST_F(WorkspaceArchive, AnEntryThroughALinkLandsWhereTheLinkLeads) {
    install(SampleGame::happy_ten, 10);
    launch();
    write_text(elsewhere.filePath("packed/l_tdsh/hmsh0.txt"), good_files::formula_set);
    write_text(elsewhere.filePath("packed/l_mine.txt"), "新的");
    maintenance::sst_pack(elsewhere.filePath("packed"), elsewhere.filePath("linked.sst"));
    ASSERT_TRUE(QFile::exists(path("save/tdsh/hmsh0.txt")));
    link("tdsh", path("save/l_tdsh"));
    write_text(path("save/mine.txt"), "旧的");
    link("mine.txt", path("save/l_mine.txt"));

    use_archive("n_loadset", elsewhere.filePath("linked.sst"));
    EXPECT_THAT(user.take_messages(), IsEmpty());
    const auto expect_loaded = [this] {
        EXPECT_EQ(read_text(path("save/tdsh/hmsh0.txt")), good_files::formula_set);
        EXPECT_EQ(read_text(path("save/mine.txt")), "新的");
        EXPECT_EQ(target_of(path("save/l_tdsh")), "tdsh");
        EXPECT_EQ(target_of(path("save/l_mine.txt")), "mine.txt");
    };
    expect_loaded();

    // Two names for one file, with different contents.
    write_text(elsewhere.filePath("packed/tdsh/hmsh0.txt"), "z_hz\n");
    maintenance::sst_pack(elsewhere.filePath("packed"), elsewhere.filePath("twice.sst"));
    use_archive("n_loadset", elsewhere.filePath("twice.sst"));
    EXPECT_THAT(user.take_messages(),
                ElementsAre("无法载入 twice.sst：l_tdsh\\hmsh0.txt 与 tdsh\\hmsh0.txt 是同一个文件，内容却不同"));
    quit();
    expect_loaded();
}

/// What lies in save/ beside the program's own files when it is packed.
struct OddFile {
    const char* what;
    std::function<void(const QString& save, const QString& elsewhere)> make;
    QString refusal = {};  ///< how the save refuses; empty: the archive is written and loads
};

// Whatever 保存用户配置 writes, 载入用户配置 takes again; a save that the load would refuse says so, and writes
// nothing.
TEST_F(WorkspaceArchive, WhatASaveWritesLoadsAgain) {
    const OddFile odd_files[] = {
        {"a link that leads out of save/",
         [](const QString& save, const QString& out) {
             write_text(out + "/theirs.txt", "outside");
             link(out + "/theirs.txt", save + "/l_link");
         },
         "不允许的文件名：l_link"},
        {"a link to a file in save/ but outside it, in the program folder",
         [](const QString& save, const QString&) { link("../database/cps.typ", save + "/l_types"); },
         "不允许的文件名：l_types"},
        {"a name that Qt would take for a resource",
         [](const QString& save, const QString&) { write_text(save + "/:mine.txt", "mine"); }, "不允许的文件名："},
        {"a name with a control character",
         [](const QString& save, const QString&) { write_text(save + "/a\tb.txt", "mine"); }, "不允许的文件名："},
        {"a link to a file in save/",
         [](const QString& save, const QString&) {
             write_text(save + "/mine.txt", "mine");
             link("mine.txt", save + "/l_mine.txt");
         }},
        {"a link to a folder outside, which is not packed",
         [](const QString& save, const QString& out) { link(out, save + "/l_out"); }},
        {"a link that leads nowhere, which is not packed",
         [](const QString& save, const QString& out) { link(out + "/none.txt", save + "/l_none"); }},
    };
    install(SampleGame::happy_ten, 10);
    launch();
    for (const OddFile& odd : odd_files) {
        SCOPED_TRACE(odd.what);
        const QTemporaryDir out;
        odd.make(path("save"), out.path());
        const QString archive = out.filePath("mine.sst");
        use_archive("n_saveset", archive);
        const QStringList messages = user.take_messages();
        if (odd.refusal.isEmpty()) {
            EXPECT_THAT(messages, IsEmpty());
            const QMap<QString, QByteArray> packed = saved_files();
            use_archive("n_loadset", archive);
            EXPECT_THAT(user.take_messages(), IsEmpty());
            EXPECT_EQ(saved_files(), packed);
        } else {
            EXPECT_TRUE(messages.size() == 1 &&
                        messages[0].startsWith(QString("无法保存文件 %1：%2").arg(archive, odd.refusal)))
                << messages.join('\n').toStdString();
            EXPECT_FALSE(QFile::exists(archive));
        }
        // The next row starts from the program's own files.
        for (const QFileInfo& file :
             QDir(path("save")).entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
            if (file.isSymLink() || QStringList{"mine.txt", ":mine.txt", "a\tb.txt"}.contains(file.fileName())) {
                QFile::remove(file.filePath());
            }
        }
    }
}

// The most files that an archive holds: a save of one more says so and writes nothing; one of that many loads again.
TEST_F(WorkspaceArchive, TheMostFilesThatASaveWritesLoadAgain) {
    install(SampleGame::happy_ten, 10);
    launch();
    use_archive("n_saveset", elsewhere.filePath("first.sst"));
    const qsizetype own = saved_files().size();
    const auto add = [this](const QString& name) {
        QFile file(path("save/many/" + name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("x") == 1);
    };
    QDir().mkpath(path("save/many"));
    for (qsizetype file = own; file < 5000; ++file) add(QString::number(file));
    use_archive("n_saveset", elsewhere.filePath("most.sst"));
    EXPECT_THAT(user.take_messages(), IsEmpty());
    add("one more");
    use_archive("n_saveset", elsewhere.filePath("past.sst"));
    EXPECT_THAT(user.take_messages(),
                ElementsAre(QString("无法保存文件 %1：文件过多（超过 5000 个）").arg(elsewhere.filePath("past.sst"))));
    EXPECT_FALSE(QFile::exists(elsewhere.filePath("past.sst")));

    delete_folder(path("save/many"));
    use_archive("n_loadset", elsewhere.filePath("most.sst"));
    EXPECT_THAT(user.take_messages(), IsEmpty());
    EXPECT_EQ(saved_files().size(), 5000);
}

// A save of more than an archive may hold says so before it reads all, and writes nothing.
TEST_F(WorkspaceArchive, ASaveOfTooMuchSaysSo) {
    install(SampleGame::happy_ten, 10);
    launch();
    use_archive("n_saveset", elsewhere.filePath("first.sst"));
    qsizetype own = 0;
    for (const QByteArray& bytes : saved_files()) own += bytes.size();
    QFile big(path("save/big.txt"));  // sparse, so that it takes no room on the disk
    ASSERT_TRUE(big.open(QIODevice::WriteOnly) && big.resize((512 << 20) - own + 1));
    big.close();
    use_archive("n_saveset", elsewhere.filePath("big.sst"));
    EXPECT_THAT(user.take_messages(),
                ElementsAre(QString("无法保存文件 %1：内容过大（超过 512 MB）").arg(elsewhere.filePath("big.sst"))));
    EXPECT_FALSE(QFile::exists(elsewhere.filePath("big.sst")));
}

// The index of an archive separates folders with "\", so a name that holds one would come back as another file in
// another folder: the save refuses it by name, and the archive saved before stays as it was.
TEST_F(WorkspaceArchive, ANameWithABackslashIsRefusedByNameAndTheArchiveBeforeIsKept) {
    install(SampleGame::happy_ten, 10);
    launch();
    const QString archive = elsewhere.filePath("mine.sst");
    use_archive("n_saveset", archive);
    ASSERT_THAT(user.take_messages(), IsEmpty());
    const QByteArray before = read_bytes(archive);

    // Not through `path`, which takes "\" for a folder as the program does.
    const QString save = path("save") + '/';
    for (const QString name : {"mine\\a.txt", "tdsh/mine\\a.txt", "mine\\folder/a.txt"}) {
        SCOPED_TRACE(name.toStdString());
        QDir().mkpath(QFileInfo(save + name).path());
        write_text(save + name, "mine");
        user.will_answer(Answer::yes);
        use_archive("n_saveset", archive);
        EXPECT_THAT(user.take_messages(),
                    ElementsAre("文件 mine.sst 已存在，是否替换？",
                                QString("无法保存文件 %1：不允许的文件名：%2（名称中的“\\”载入时将成为文件夹分隔符）")
                                    .arg(archive, name)));
        EXPECT_EQ(read_bytes(archive), before);
        QFile::remove(save + name);
    }
    QDir(save).rmdir("mine\\folder");

    use_archive("n_loadset", archive);
    EXPECT_THAT(user.take_messages(), IsEmpty());
    EXPECT_FALSE(QFileInfo::exists(path("save/mine")));
}

/// The files below `folder`, in the folders linked into it too, by their names in it; without the locks of runs,
/// which name the last one.
QMap<QString, QByteArray> files_through_links(const QString& folder) {
    QMap<QString, QByteArray> files;
    for (QDirIterator walk(folder, QDir::Files, QDirIterator::Subdirectories | QDirIterator::FollowSymlinks);
         walk.hasNext();) {
        const QString file = walk.next();
        if (walk.fileName() == run_lock_name) continue;
        files[QDir(folder).relativeFilePath(file)] = read_bytes(file);
    }
    return files;
}

/// Moves what a folder holds into another, also on another disk, and the folder with it where it can.
void move_folder(const QString& from, const QString& to) {
    QDir().mkpath(to);
    for (const QString& name : QDir(from).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        std::filesystem::copy(QFile::encodeName(from + '/' + name).toStdString(),
                              QFile::encodeName(to + '/' + name).toStdString(),
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::copy_symlinks);
    }
    delete_folder(from);
}

// The folder that the program makes for the kill workbench's schemes, moved out of save/ elsewhere or to a disk of its
// own and linked back, is part of save/ for its archive: 保存用户配置 packs its files under their names in save/, and
// 载入用户配置 of that archive, or of one made before the move, puts them where the folder lies now, with save/, and
// keeps the link. Where the folder cannot be used, neither says that it did its work; where it cannot be set aside in
// one step, as the root of a disk, the load changes nothing.
TEST_F(WorkspaceArchive, TheSchemeFolderMovedOutOfTheSaveFolderIsPackedAndLoadedWhereItLies) {
    install(SampleGame::happy_ten, 10);
    launch();
    const QString before_the_move = elsewhere.filePath("before.sst"), archive = elsewhere.filePath("moved.sst");
    use_archive("n_saveset", before_the_move);
    quit();
    const QMap<QString, QByteArray> packed = files_through_links(path("save"));
    ASSERT_TRUE(std::ranges::any_of(packed.keys(), [](const QString& name) { return name.startsWith("tdsh/"); }));
    const auto move_to = [&](const QString& tdsh) {
        move_folder(path("save/tdsh"), tdsh);
        link(tdsh, path("save/tdsh"));
    };
    const auto put_back = [&](const QString& tdsh) {
        QFile::remove(path("save/tdsh"));
        move_folder(tdsh, path("save/tdsh"));
    };

    const auto moved_to = [&](const QString& tdsh) {
        move_to(tdsh);
        launch();
        QFile::remove(archive);
        use_archive("n_saveset", archive);
        EXPECT_THAT(user.take_messages(), IsEmpty());
        QStringList names;
        for (const auto& [file, bytes] : maintenance::sst_read(path("unpacked"), archive)) {
            names << QDir(path("unpacked")).relativeFilePath(file);
        }
        names.sort();
        EXPECT_EQ(names, packed.keys());

        for (const QString& loaded : {archive, before_the_move}) {
            SCOPED_TRACE(QFileInfo(loaded).fileName().toStdString());
            for (const QString& name : QDir(tdsh).entryList(QDir::Files)) write_bytes(tdsh + '/' + name, "changed");
            use_archive("n_loadset", loaded);
            EXPECT_THAT(user.take_messages(), IsEmpty());
            quit();
            EXPECT_EQ(target_of(path("save/tdsh")), tdsh);
            EXPECT_EQ(files_through_links(path("save")), packed);
            for (const char* beside : {".lumora-new", ".lumora-old"}) EXPECT_FALSE(entry_exists(tdsh + beside));
            launch();
        }
        quit();
        put_back(tdsh);
    };
    {
        SCOPED_TRACE("moved elsewhere");
        moved_to(elsewhere.filePath("moved/tdsh"));
    }

    // A disk that is not there: the link leads to nothing.
    move_to(elsewhere.filePath("gone/tdsh"));
    launch();
    user.take_messages();
    ASSERT_TRUE(QDir().rename(elsewhere.filePath("gone"), elsewhere.filePath("away")));
    const QString why = core().program_folder.why_unusable("save/tdsh");
    ASSERT_FALSE(why.isEmpty());
    for (const char* item : {"n_saveset", "n_loadset"}) {
        click(window(), item);  // before a file is chosen
        EXPECT_THAT(user.take_messages(), ElementsAre(why)) << item;
    }
    ASSERT_TRUE(QDir().rename(elsewhere.filePath("away"), elsewhere.filePath("gone")));
    quit();
    put_back(elsewhere.filePath("gone/tdsh"));

    const QString disk = elsewhere.filePath("disk");
    QDir().mkpath(disk);
    with_mounts([&] { return mount_small_disk(disk); },
                [&] {
                    {
                        SCOPED_TRACE("moved to a disk of its own");
                        moved_to(disk + "/tdsh");
                    }
                    SCOPED_TRACE("moved to be the whole of a disk of its own");
                    move_to(disk);
                    write_bytes(disk + "/mine.scs", "packed");
                    launch();
                    QFile::remove(archive);
                    use_archive("n_saveset", archive);
                    write_bytes(disk + "/mine.scs", "kept");
                    const QMap<QString, QByteArray> kept = files_through_links(path("save"));
                    use_archive("n_loadset", archive);
                    EXPECT_THAT(user.take_messages(),
                                ElementsAre(QString("无法将文件夹 %1 改名为 %1.lumora-old").arg(disk)));
                    EXPECT_EQ(files_through_links(path("save")), kept);
                    EXPECT_EQ(target_of(path("save/tdsh")), disk);
                    for (const QString& beside : {path("save"), disk}) {
                        EXPECT_FALSE(entry_exists(beside + ".lumora-new"));
                        EXPECT_FALSE(entry_exists(beside + ".lumora-old"));
                    }
                    quit();
                    QFile::remove(disk + "/mine.scs");
                    put_back(disk);
                });
}

}  // namespace
}  // namespace lumora::app
