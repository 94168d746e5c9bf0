#include <QApplication>
#include <QClipboard>

#include "indicator_window_test.h"
#include "indicators/ui/condition_list_box.h"
#include "indicators/ui/indicator_chooser.h"
#include "indicators/ui/small_dialogs.h"
#include "indicators/ui/user_indicator_dialogs.h"

namespace lumora {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

class ChooserDialogs : public IndicatorWindowTest {
protected:
    ChooserDialogs() { open_with_first_digits({1, 2, 3}); }
};

TEST_F(ChooserDialogs, EachAreaOffersItsOwnIndicators) {
    const std::pair<IndicatorArea, QString> cases[] = {
        {IndicatorArea::all, "位置 一位 二位 和 和值 蓝 蓝号 我的 跨度 蓝路"},
        {IndicatorArea::main, "位置 一位 二位 和 和值 我的 跨度"},
        {IndicatorArea::special, "蓝 蓝号 我的 蓝路"},
    };
    for (const auto& [area, expected] : cases) {
        QStringList texts;
        user.in_dialog("f_zbchoose", [&](QDialog& dialog) {
            for (QTreeWidgetItemIterator node(&find<QTreeWidget>(dialog, "tv_zbzs")); *node; ++node) {
                texts << (*node)->text(0);
            }
            click(dialog, "b_cancel");
        });
        EXPECT_FALSE(choose_indicator(*indicators, nullptr, area));
        EXPECT_EQ(texts.join(' '), expected);
    }
}

TEST_F(ChooserDialogs, TheChooserNeedsACodeAndCleansWhatIsTyped) {
    user.in_dialog("f_zbchoose", [&](QDialog& dialog) {
        click(dialog, "b_ok");
        click_node(dialog, "tv_zbzs", 1, 0);
        EXPECT_EQ(text_of(dialog, "e_zbcode") + text_of(dialog, "e_zbname"), "z_hz和值");
        screenshot(dialog, "chooser");
        type_into(dialog, "e_zbcode", " Z_HZ + 1 ");
        type_into(dialog, "e_zbname", "和 加一");
        click(dialog, "b_ok");
    });
    EXPECT_EQ(choose_indicator(*indicators, nullptr), (IndicatorEntry{"z_hz+1", "和加一"}));
    EXPECT_THAT(user.take_messages(), ElementsAre("你尚未选择指标!"));
}

TEST_F(ChooserDialogs, TheCodeDialogCopiesOrSaves) {
    Tf_zbcode window(*indicators, nullptr);
    user.in_dialog("f_zbcode", [&](QDialog& dialog) {
        screenshot(dialog, "code");
        click(dialog, "b_ok");
    });
    EXPECT_FALSE(window.offer({" zf(z_hz) ", "振幅"}));
    EXPECT_EQ(QApplication::clipboard()->text(), "zf(z_hz)");
    EXPECT_THAT(user.take_messages(), ElementsAre("已复制到剪贴板。"));

    user.in_dialog("f_zbcode", [&](QDialog& dialog) { click(dialog, "b_save"); });
    EXPECT_TRUE(window.offer({"zf(z_hz)", ""}));
    EXPECT_THAT(indicators->user_group(0).lines(),
                ElementsAre("跨度    z_kd", "蓝路    f_num1%3", "zf(z_hz)    zf(z_hz)"));

    indicators->indicator_collection.user_groups.clear();
    user.in_dialog("f_zbcode", [&](QDialog& dialog) { click_each(dialog, {"b_save", "b_cancel"}); });
    EXPECT_FALSE(window.offer({"z_hz", ""}));
    EXPECT_THAT(user.take_messages(), SizeIs(1));
}

TEST_F(ChooserDialogs, AListBoxFollowsItsConditions) {
    tselfzb& list = indicators->custom_conditions;
    list.append({"和值", "z_hz", true, {30, 31}});
    const ConditionListBox box("box", list);
    list.append({"", "z_kd", false, {7}});
    list.append({"E|0-1,K-{[a]}", "1", false, {1}});
    EXPECT_THAT(lines_of(&box), ElementsAre("和值 容错 取值: 30 31 ", "z_kd 取值: 7 ", "E|0-1,K-{[a]}"));
    list.remove({2, 0});
    list.replace(0, {"跨度", "z_kd", false, {8}}, "own words");
    EXPECT_THAT(lines_of(&box), ElementsAre("own words"));
    list.refresh_lines();
    EXPECT_THAT(lines_of(&box), ElementsAre("跨度 取值: 8 "));
}

TEST_F(ChooserDialogs, TheZoneDialogReturnsTheRangeLastApplied) {
    user.in_dialog("f_fqfw", [&](QDialog& dialog) {
        EXPECT_THAT(text_of(dialog, "m_zones").split('\n'), SizeIs(14 * 3));
        screenshot(dialog, "zones");
        type_into(dialog, "me_zbqzfrom", "-1000");
        choose(dialog, "cb_zd_fq", "3");
        click(dialog, "rb_zd_fq");
        EXPECT_EQ(text_of(dialog, "m_zones"),
                  "(3分区的分区设定)\n第1分区<-1000..-661>;  第2分区<-660..-321>;  第3分区<-320..20>;  \n");
        type_into(dialog, "me_zbqzto", "5");
        click(dialog, "b_close");
    });
    EXPECT_EQ(Tf_fqfw(nullptr).ask_range(1, 20), std::pair(-1000, 20));
}

TEST_F(ChooserDialogs, ComponentsGetConsecutiveColumnsAndOneAlwaysStays) {
    Tf_zj1 window(*indicators, nullptr);
    window.show();
    click(window, "b_left");
    screenshot(window, "components");
    window.close();
    EXPECT_EQ(indicators->component_table.back(), (tzj_list_items{"五区", 5, 31}));

    window.show();
    for (int times = 0; times < 12; ++times) click(window, "b_right");
    click(window, "b_close");
    EXPECT_THAT(indicators->component_table, ElementsAre(tzj_list_items{"五区", 5, 1}));
}

TEST_F(ChooserDialogs, TheDisplayChoiceIsKeptBetweenUses) {
    using enum Tf_condchoice::Shown;
    Tf_condchoice window(nullptr);
    const std::pair<QStringList, Tf_condchoice::Shown> uses[] = {
        {{"b_ok"}, all}, {{"rb_2", "b_ok"}, right}, {{"b_ok"}, right}, {{"rb_3", "b_ok"}, wrong}};
    for (const auto& use : uses) {
        user.in_dialog("f_condchoice", [&](QDialog& dialog) { click_each(dialog, use.first); });
        EXPECT_TRUE(window.ask());
        EXPECT_EQ(window.choice(), use.second);
    }
}

TEST_F(ChooserDialogs, SmallDialogsStayOpenUntilTheirNumbersAreSound) {
    user.in_dialog("f_selfsh_set", [&](QDialog& dialog) {
        click(dialog, "b_ok");
        type_into(dialog, "cb_qzto", "1500");
        screenshot(dialog, "range");
        click(dialog, "b_ok");
    });
    EXPECT_EQ(Tf_selfsh_set(nullptr).ask_range(-3, -4), std::pair(-3, 1500));

    user.in_dialog("f_coldhotset", [&](QDialog& dialog) {
        type_into(dialog, "e_hot", "x");
        click(dialog, "b_ok");
        type_into(dialog, "e_hot", "4");
        screenshot(dialog, "cold_hot");
        click(dialog, "b_ok");
    });
    const auto limits = Tf_coldhotset(nullptr).ask_limits("冷热", {12, 1, 2}).value();
    EXPECT_THAT((Numbers{limits.window, limits.cold_max, limits.hot_min}), ElementsAre(12, 1, 4));
    EXPECT_THAT(user.take_messages(), SizeIs(2));
}

}  // namespace
}  // namespace lumora
