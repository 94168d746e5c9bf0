#include "app/program_test.h"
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

}  // namespace
}  // namespace lumora::app
