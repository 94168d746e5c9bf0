#include <QDirIterator>

#include "app/mounts.h"
#include "app/program_test.h"
#include "platform/files.h"
#include "support/workbook.h"

namespace lumora::app {
namespace {

using namespace testing;
using KillWorkbench = ProgramTest;

TEST_F(KillWorkbench, AnEditedSchemeIsJudgedSortedFilteredWithExportedAndKept) {
    install(SampleGame::five_of_eleven, {{1, 2, 3, 4, 5}, {2, 5, 7, 9, 11}, {3, 4, 6, 8, 10}, {4, 5, 6, 7, 11}});
    launch();
    click(window(), "n_tdsh");
    QWidget& workbench = find<QWidget>(window(), "f_tdsh");
    choose(workbench, "cb_hmsh_fa", "方案三");
    choose(workbench, "cb_hmsh_gsgs", "2");
    for (const auto& [number, formula] : {std::pair("1", "5"), {"2", "ref(z_num1,1)"}}) {
        choose(workbench, "cb_hmsh_shgs", number);
        type_into(workbench, "e_hmsh", formula);
        click(workbench, "b_hmsh_save");
    }
    choose(workbench, "cb_hmsh_qsq", "2024002");
    EXPECT_THAT(column_of(workbench, "sg_hmsh", 3), ElementsAre("05", "05    正确", "05", "05", "公式1", "33.3"));
    EXPECT_THAT(column_of(workbench, "sg_hmsh", 4),
                ElementsAre("01    正确", "02    正确", "03    正确", "04", "公式2", "100"));
    click_row(workbench, "sg_hmsh", 3);
    EXPECT_EQ(text_of(workbench, "m_hmsh_hm"), "04 05 ");

    user.will_answer(Answer::yes);
    click(workbench, "n_gszqlsort");
    user.will_answer(Answer::no);
    click(workbench, "b_hmsh_convtocond");
    click(workbench, "b_hmsh_dcshsj");
    EXPECT_THAT(text_cells(take_workbook(user)), IsSupersetOf({"D2 01", "E2 05", "D7 100"}));
    EXPECT_EQ(user.take_messages().size(), 3);
    screenshot(window(), "main_tdsh");

    click(window(), "n_zh");
    click(find<QWidget>(window(), "f_zh"), "b_filter");
    EXPECT_EQ(core().bet_list.bet_count(), 126) << "five of the nine numbers that are left";

    const auto expect_scheme = [&] {
        click(window(), "n_tdsh");
        EXPECT_EQ(text_of(window(), "cb_hmsh_fa"), "方案三");
        EXPECT_EQ(text_of(window(), "e_hmsh"), "ref(z_num1,1)");
        EXPECT_THAT(row_of(window(), "sg_hmsh", 4).mid(3, 3), ElementsAre("04", "05", " 04 05"));
    };
    relaunch();
    expect_scheme();

    user.will_choose_file(path("kept.sst"));
    click(window(), "n_saveset");
    type_into(window(), "e_hmsh", "9");
    click(window(), "b_hmsh_save");
    user.will_choose_file(path("kept.sst"));
    click(window(), "n_loadset");
    expect_scheme();
}

// The save folder moved elsewhere, to another disk or a watched folder, and linked back is still the save folder: the
// indicators' schemes are made, read and chosen there, and an indicator taken off the list takes its file with it.
TEST_F(KillWorkbench, ASaveFolderMovedElsewhereAndLinkedBackKeepsTheIndicatorsSchemes) {
    install(SampleGame::five_of_eleven, {{1, 2, 3, 4, 5}, {2, 5, 7, 9, 11}, {3, 4, 6, 8, 10}});
    const QTemporaryDir elsewhere;
    const QString save = elsewhere.filePath("save");
    ASSERT_TRUE(QDir().rename(path("save"), save));
    ASSERT_TRUE(QFile::link(save, path("save")));
    launch();
    EXPECT_THAT(user.take_messages(), IsEmpty());
    const auto scheme_file = [&](const QString& caption) {
        return QString("%1/tdsh/杀%2%3.txt").arg(save, caption).arg(core().current_type_index);
    };
    EXPECT_THAT(read_lines(scheme_file("百位")), SizeIs(1000));

    click(window(), "n_tdsh");
    QWidget& workbench = find<QWidget>(window(), "f_tdsh");
    open_page(workbench, "ts_xtjs");
    EXPECT_EQ(text_of(workbench, "e_xtjs"), read_lines(scheme_file("百位")).first());
    choose(workbench, "combo_xtjs_zb", "十位    z_num2");
    EXPECT_THAT(user.take_messages(), IsEmpty());
    EXPECT_EQ(text_of(workbench, "e_xtjs"), read_lines(scheme_file("十位")).value(0, "none"));

    user.in_dialog("f_zbcollect", [&](QDialog& dialog) {
        click_row(dialog, "lb_zb", 0);
        click(dialog, "b_delete");
        click(dialog, "b_ok");
    });
    click(workbench, "b_xtjs_zbchoose");
    EXPECT_THAT(user.take_messages(), IsEmpty());
    EXPECT_FALSE(QFile::exists(scheme_file("百位")));
    EXPECT_TRUE(QFile::exists(scheme_file("十位")));
    EXPECT_THAT(read_lines(save + "/tdsh/xtjs_zb.txt"), ElementsAre("十位    z_num2", "个位    z_num3"));
}

// The folder that the program makes for the workbench's schemes, moved alone elsewhere or to another disk and linked
// back, is still the program's: the start is quiet and clears what a cut save left there, the schemes load from it,
// and a scheme saved lands in it.
TEST_F(KillWorkbench, ItsSchemeFolderMovedElsewhereAndLinkedBackIsStillItsOwn) {
    install(SampleGame::five_of_eleven, {{1, 2, 3, 4, 5}, {2, 5, 7, 9, 11}, {3, 4, 6, 8, 10}});
    launch();
    // So is every folder that the program has made or ships.
    QStringList own;
    for (const FolderPlace& place : core().program_folder.places()) own << place.name;
    for (QDirIterator walk(path(""), QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
         walk.hasNext();) {
        const QString folder = QDir(path("")).relativeFilePath(walk.next());
        EXPECT_TRUE(own.contains(folder)) << qPrintable(folder);
    }
    quit();
    const QTemporaryDir elsewhere;
    const auto moved_to = [&](const QString& tdsh) {
        ASSERT_TRUE(QDir().mkpath(tdsh));
        for (const QString& name : QDir(path("save/tdsh")).entryList(QDir::Files)) {
            ASSERT_TRUE(QFile::rename(path("save/tdsh/") + name, tdsh + '/' + name) ||
                        (QFile::copy(path("save/tdsh/") + name, tdsh + '/' + name) &&
                         QFile::remove(path("save/tdsh/") + name)));
        }
        ASSERT_TRUE(QDir().rmdir(path("save/tdsh")) && QFile::link(tdsh, path("save/tdsh")));
        const QString cut = tdsh + "/hmsh4.txt.Ab12Cd.lumora-tmp", chosen = tdsh + "/杀百位4.txt";
        write_bytes(cut, "cut");
        launch();
        EXPECT_THAT(user.take_messages(), IsEmpty());
        EXPECT_FALSE(entry_exists(cut));

        click(window(), "n_tdsh");
        QWidget& workbench = find<QWidget>(window(), "f_tdsh");
        EXPECT_EQ(text_of(workbench, "e_hmsh"), read_lines(tdsh + "/hmsh4.txt").value(0, "none"));
        open_page(workbench, "ts_xtjs");
        EXPECT_EQ(text_of(workbench, "e_xtjs"), read_lines(chosen).value(0, "none"));
        type_into(workbench, "e_xtjs", "ref(z_num1,2)");
        click(workbench, "b_xtjs_save");
        EXPECT_THAT(user.take_messages(), IsEmpty());
        EXPECT_EQ(read_lines(chosen).value(0), "ref(z_num1,2)");
        quit();
        EXPECT_TRUE(QFileInfo(path("save/tdsh")).isSymLink());
    };
    {
        SCOPED_TRACE("moved elsewhere");
        moved_to(elsewhere.filePath("tdsh"));
    }
    // Put back in place for the next move.
    ASSERT_TRUE(QFile::remove(path("save/tdsh")));
    ASSERT_TRUE(QDir().rename(elsewhere.filePath("tdsh"), path("save/tdsh")));
    SCOPED_TRACE("moved to a disk of its own");
    const QString disk = elsewhere.filePath("disk");
    QDir().mkpath(disk);
    with_mounts([&] { return mount_small_disk(disk); }, [&] { moved_to(disk + "/tdsh"); });
}

}  // namespace
}  // namespace lumora::app
