#include "maintenance/ui/playway_dialogs.h"

#include "maintenance/ui/type_editor.h"
#include "platform/files.h"
#include "support/window_test.h"

namespace lumora::maintenance {
namespace {

using testing::ElementsAre;
using PlaywayDialogs = WindowTest;

TEST_F(PlaywayDialogs, TheListIsEditedAndSavedEvenOnCancel) {
    start(SampleGame::three_digits, 1);
    Tf_playway dialog(core(), nullptr);
    dialog.show();
    EXPECT_EQ(text_of(dialog, "e_site"), "123");
    click(dialog, "b_up");
    EXPECT_THAT(user.take_messages(), ElementsAre("请先在左边列表中选中要上移的条目！"));

    type_into(dialog, "e_name", " 后 二 ");
    type_into(dialog, "e_site", "23");
    click(dialog, "b_add");
    click_row(dialog, "lb_playways", 1);
    click(dialog, "b_down");
    click(dialog, "b_up");
    click(dialog, "b_up");
    screenshot(dialog, "playway");
    click(dialog, "b_cancel");
    EXPECT_THAT(read_lines(path("save/cpplaywayset.cps")), ElementsAre("后二      23", "原始玩法      123456"));
}

TEST_F(PlaywayDialogs, OnlyPositionsOfTheTypeAreAccepted) {
    start(SampleGame::double_colour, 1);
    Tf_playway dialog(core(), nullptr);
    dialog.show();
    for (const char* site : {"  ", "8", "0", "+7", "1+8", "12a", "123456123", "1+2+3"}) {
        type_into(dialog, "e_site", site);
        click(dialog, "b_ok");
        EXPECT_EQ(user.take_messages().size(), 1) << site;
    }
    double_click_row(dialog, "lb_playways", 0);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.playway().site, "123456");
}

TEST_F(PlaywayDialogs, ATypePickedInTheEditorWaitsForTheNextStart) {
    start(SampleGame::happy_ten, 1);
    {
        Tf_cpstyle editor(core(), nullptr);
        editor.show();
        click(editor, "b_apply");  // eight numbers, though the box offers only seven
        click(editor, "rb3");
        type_into(editor, "e_cpmm", QString(30, u'新'));
        click_hidden(editor, "cb_hasspec");
        click(editor, "b_apply");
        screenshot(editor, "type_editor");
        find<QComboBox>(editor, "combo_zh_to").setEditText("256");
        click(editor, "b_apply");
        EXPECT_THAT(user.take_messages(), ElementsAre("Range check error"));
    }
    EXPECT_EQ(core().type().name, "快乐十分");
    save_datainfo(folder, core().datainfo);
    restart();
    EXPECT_EQ(core().type(), (tcpstyle{QString(25, u'新'), 6, 1, 49, 0, 1, 49, false, true, "位", "特别号"}));
    EXPECT_EQ(core().lottery_types[0].main_count, 8);
}

}  // namespace
}  // namespace lumora::maintenance
