#include <QDirIterator>
#include <filesystem>

#include "app/good_files.h"
#include "app/program_test.h"
#include "maintenance/archive.h"
#include "platform/files.h"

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
    QMap<QString, QByteArray> saved_files() const {
        QMap<QString, QByteArray> files;
        for (QDirIterator walk(path("save"), QDir::Files, QDirIterator::Subdirectories); walk.hasNext();) {
            const QString file = walk.next();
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
    QDir().mkpath(elsewhere.filePath("many"));
    for (int file = 0; file < 20'000; ++file) {
        QFile one(elsewhere.filePath("many/" + QString::number(file)));
        ASSERT_TRUE(one.open(QIODevice::WriteOnly) && one.write("x") == 1);
    }
    maintenance::sst_pack(elsewhere.filePath("many"), elsewhere.filePath("many.sst"));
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

}  // namespace
}  // namespace lumora::app
