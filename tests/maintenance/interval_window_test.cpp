#include "maintenance/ui/interval_window.h"

#include "platform/files.h"
#include "support/window_test.h"
#include "widgets/colours.h"

namespace lumora::maintenance {
namespace {

using testing::ElementsAre;
using IntervalWindow = WindowTest;

TEST_F(IntervalWindow, StartsFromTheSettingsAndAppliesEveryChangeAtOnce) {
    start(SampleGame::double_colour, std::vector<Numbers>(5, {1, 2, 3, 4, 5, 16, 7}));
    core().type_settings().b_jgcl_style = by_last_digit;
    core().type_settings().b_jgcl_qwh = 3;
    Tf_jgcl window(core(), nullptr);
    window.show();
    EXPECT_THAT(column_of(window, "sg_bhdb"), ElementsAre("2024003", "选号区"));
    EXPECT_FALSE(find<QWidget>(window, "gb_jgqs").isEnabled());
    user.will_choose_file(path("out"));
    click_hidden(window, "b_dc");
    EXPECT_EQ(read_text(path("out.txt")), "2024003 010203040516\n");
    click_hidden(window, "rb_show_zhspec");
    EXPECT_EQ(row_of(window, "sg_bhdb", 0).back(), "01 02 03 04 05 16 | 07,");

    choose(window, "gb_qwh", "9");
    EXPECT_THAT(column_of(window, "sg_bhdb"), ElementsAre("选号区"));
    click(window, "rb_jgqs");
    EXPECT_THAT(column_of(window, "sg_bhdb"), ElementsAre("2024002", "2024004", "选号区"));
    EXPECT_EQ(core().type_settings().i_jgcl_qs, 1);
    click(window, "rb_nojg");
    EXPECT_EQ(core().working_set.recordcount(), 5);
}

TEST_F(IntervalWindow, PicksBecomeThePredictionRow) {
    start(SampleGame::happy_ten, 100);
    Tf_jgcl window(core(), nullptr);
    window.show();
    for (int number = 1; number <= 7; ++number) click_row(window, "sg_bhdb", 100, number);
    click(window, "n_xhtoyc");
    EXPECT_THAT(user.take_messages(), ElementsAre("选号区红号个数应为8个"));
    click_row(window, "sg_bhdb", 100, 20);
    click(window, "n_xhtoyc");
    click_row(window, "sg_bhdb", 101, 1);
    click_row(window, "sg_bhdb", 101, 9);
    click(window, "n_xhtoyc");
    screenshot(window, "jgcl");
    ASSERT_EQ(core().working_set.recordcount(), 101);
    EXPECT_EQ(core().working_set.at(101), draw_record::of(PREDICTION_DRAW_ID, Numbers{2, 3, 4, 5, 6, 7, 9, 20}));
    click(window, "n_clearyc");
    EXPECT_EQ(core().working_set.recordcount(), 100);

    const TableModel& table = find<TableView>(window, "sg_bhdb").contents();
    for (int number = 1; number <= 20; ++number) {
        EXPECT_EQ(table.cell(0, number).background,
                  number >= 7 && number <= 13 ? colours::pink_zone : colours::blue_zone);
    }
}

}  // namespace
}  // namespace lumora::maintenance
