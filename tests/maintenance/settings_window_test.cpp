#include "maintenance/ui/settings_window.h"

#include "platform/files.h"
#include "support/window_test.h"

namespace lumora::maintenance {
namespace {

using testing::ElementsAre;

class SettingsWindow : public WindowTest {
protected:
    SettingsWindow() {
        start(SampleGame::happy_ten, 3);
        window = std::make_unique<Tf_set>(core(), nullptr);
        dock(*window);
    }

    void save_and_restart() {
        save_datainfo(folder, core().datainfo);
        window.reset();
        restart();
    }

    std::unique_ptr<Tf_set> window;
};

TEST_F(SettingsWindow, ExplainsZonesAndPatterns) {
    open_page(*window, "ts_fqsm");
    const QStringList zones = text_of(*window, "m_fqsm").split('\n');
    EXPECT_THAT(zones.mid(0, 3), ElementsAre("(二区的分区设定)", "小区<0..10>          大区<11..20>", ""));
    EXPECT_TRUE(
        zones.last().endsWith("          五区<9..10>         六区<11..12>         七区<13..14>         八区<15..16>    "
                              "     九区<17..18>         十区<19..20>"));

    open_page(*window, "ts_xtsm");
    const QStringList patterns = text_of(*window, "m_xtsm").split('\n');
    EXPECT_EQ(patterns.size(), 4 * 12 + 3);
    EXPECT_EQ(patterns[1], "      0=  奇奇      1=  奇偶      2=  偶奇      3=  偶偶");
    screenshot(*window, "settings_patterns");
}

TEST_F(SettingsWindow, SystemParametersSurviveARestart) {
    user.in_dialog("f_sysparamset", [&](QDialog& dialog) {
        type_into(dialog, "e_vidoz_interval", "9");
        click(dialog, "b_ok");
        click(dialog, "cb_auto_gxsjq");
        open_page(dialog, "ts_fs");
        click(dialog, "rb_fs_alts");
        for (const char* title : {" 甲 ", "乙"}) {
            user.in_dialog("f_edit", [title](QDialog& edit) {
                type_into(edit, "edit1", title);
                click(edit, "b_ok");
            });
            click(dialog, "b_fs_add");
        }
        screenshot(dialog, "system_parameters");
        click(dialog, "b_ok");
    });
    click(*window, "b_gx");
    EXPECT_THAT(user.take_messages(), ElementsAre("更新间隔不能少于10秒！"));

    save_and_restart();
    const tcpdatainfo& info = core().datainfo;
    EXPECT_EQ(std::tuple(info.i_interval, info.b_auto_gxsjq, info.b_deliver_button_set), std::tuple(10000, 1, 2));
    EXPECT_EQ(info.str_deliver_qqlist, "甲\\乙\\");
}

TEST_F(SettingsWindow, RulesAndYearTablesAreWrittenAtOnce) {
    open_page(*window, "ts_lwrset");
    EXPECT_FALSE(find<QWidget>(*window, "b_bluelwr").isVisible());
    user.in_dialog("f_coldhotset", [](QDialog& dialog) {
        type_into(dialog, "e_qsfield", "12");
        click(dialog, "b_ok");
    });
    click(*window, "b_whlwr");
    EXPECT_EQ(text_of(*window, "e_whlwr"),
              "统计期数:12期;    冷号定义:出现次数<=1;    热号定义:出现次数>=3;    温号出现次数介于冷号与热号之间");
    screenshot(*window, "settings_cold_hot");

    open_page(*window, "ts_whandsx");
    for (const char* text : {"[2030]\na=1,2\\3", "[2031]\na=x"}) {
        type_into(*window, "m_property_sx", text);
        click(*window, "b_save_sx");
    }
    EXPECT_THAT(user.take_messages(), ElementsAre("'x' is not a valid integer value"));

    save_and_restart();
    EXPECT_EQ(core().lwrset.lwr_tail, (ColdHotRule{12, 1, 3}));
    EXPECT_THAT(core().year_table_sx, ElementsAre(property_year{2030, {{1, 2}, {3}}}));
}

}  // namespace
}  // namespace lumora::maintenance
