#include "indicators/ui/management_window.h"

#include "indicator_window_test.h"
#include "indicators/ui/dissection/dissection_window.h"
#include "platform/files.h"

namespace lumora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class ManagementWindow : public IndicatorWindowTest {
protected:
    ManagementWindow() {
        open_with_first_digits({1, 2, 3});
        show_window();
    }

    void show_window() {
        window = std::make_unique<Tf_zbpx>(*indicators, nullptr);
        dock(*window);
    }

    void edit_text(const QString& button, const QString& text) {
        user.in_dialog("f_memo", [&](QDialog& dialog) {
            type_into(dialog, "m_content", text);
            click(dialog, "b_ok");
        });
        click(*window, button);
    }

    QStringList listed() const { return column_of(*window, "lb_save"); }

    std::unique_ptr<Tf_zbpx> window;
};

TEST_F(ManagementWindow, AnIndicatorIsBuiltExportedImportedDissectedAndFoundAfterARestart) {
    user.in_dialog("f_addselfzb", [&](QDialog& dialog) {
        click(dialog, "b_ok");
        click(dialog, "b_fzsr");
        type_into(dialog, "e_name", "两倍 和");
        screenshot(dialog, "add_indicator");
        click(dialog, "b_ok");
    });
    user.in_dialog("f_fzsr", [&](QDialog& dialog) {
        click_node(dialog, "tv_zbzs", 0, -1);
        click_node(dialog, "tv_zbzs", 1, 0);
        click_row(dialog, "lb_computor", 0);
        click_node(dialog, "tv_zbzs", 1, 0);
        screenshot(dialog, "formula_input");
        click(dialog, "b_ok");
    });
    click(*window, "b_add");
    EXPECT_THAT(user.take_messages(), ElementsAre("自定义公式不能为空"));

    user.will_choose_file(path("mine"));
    click(*window, "b_dcselfzb");
    edit_text("b_editfz", "新组\n我的");
    EXPECT_THAT(listed(), IsEmpty());
    user.will_choose_file(path("mine.txt"));
    click(*window, "b_drselfzb");
    EXPECT_THAT(listed(), ElementsAre("跨度    z_kd", "蓝路    f_num1%3", "两倍和    z_hz+z_hz"));

    click_row(*window, "lb_save", 2);
    screenshot(*window, "management");
    user.in_dialog("f_zbpxz", [&](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "两倍和");
        dialog.reject();
    });
    click(*window, "b_ok");

    indicators->save_user_indicator_groups();
    window.reset();
    indicators.reset();
    restart();
    indicators = std::make_unique<Indicators>(core());
    indicators->load_user_indicator_groups();
    show_window();
    open_page(*window, "ts_search");
    type_into(*window, "e_js_zbcode", " z_hz+z_hz ");
    click(*window, "b_js");
    EXPECT_EQ(text_of(*window, "m_js_result"), "指标所在分组：新组\n指标名称：两倍和\n指标代码：z_hz+z_hz");
    screenshot(*window, "management_search");
    click_each(*window, {"rb_js_zbcaption", "b_js"});
    EXPECT_EQ(text_of(*window, "m_js_result"), "未检索到相关指标信息！");
}

TEST_F(ManagementWindow, LinesAreModifiedAndDeleted) {
    click_row(*window, "lb_save", 1);
    user.in_dialog("f_addselfzb", [&](QDialog& dialog) {
        EXPECT_EQ(text_of(dialog, "e_formula"), "f_num1%3");
        type_into(dialog, "e_formula", "z_hz % 3");
        type_into(dialog, "e_name", "");
        click(dialog, "b_ok");
    });
    click(*window, "b_modify");
    EXPECT_THAT(listed(), ElementsAre("跨度    z_kd", "z_hz%3    z_hz%3"));
    click(*window, "b_delete");
    EXPECT_THAT(listed(), ElementsAre("跨度    z_kd"));
    click_each(*window, {"b_delete", "b_delete", "b_modify"});
    EXPECT_THAT(user.take_messages(), ElementsAre("请先在列表中点击你要删除的指标，再点击删除按钮。",
                                                  "请先在列表中点击你要修改的指标，再点击修改按钮。"));
}

TEST_F(ManagementWindow, AGroupIsReplacedAsFarAsItHasRoom) {
    write_text(path("in.txt"), "\nz_hz\n");
    user.will_choose_file(path("in.txt"));
    click(*window, "b_drselfzb");
    EXPECT_THAT(listed(), ElementsAre("    z_hz"));

    edit_text("b_simplemodify", QString("a z_hz\n\n").repeated(201));
    EXPECT_THAT(listed(), SizeIs(200));
    click(*window, "b_add");
    edit_text("b_editfz", "");
    click_each(*window, {"b_add", "b_simplemodify"});
    EXPECT_THAT(user.take_messages(), SizeIs(4));
}

// A line with "<<<" in it reads back as a group, so no caption may keep one.
TEST_F(ManagementWindow, ACaptionWithTheGroupMarkStaysAnIndicatorOverASave) {
    const auto groups = indicators->indicator_collection.user_groups.size();
    write_text(path("in.txt"), "甲<<<乙    z_hz\n");
    user.will_choose_file(path("in.txt"));
    click(*window, "b_drselfzb");
    EXPECT_THAT(listed(), ElementsAre("甲<<乙    z_hz"));
    edit_text("b_simplemodify", "丙<<<<丁 z_kd\n");
    EXPECT_THAT(listed(), ElementsAre("丙<<丁    z_kd"));

    indicators->save_user_indicator_groups();
    indicators->load_user_indicator_groups();
    EXPECT_EQ(indicators->indicator_collection.user_groups.size(), groups);
    window.reset();
    show_window();
    EXPECT_THAT(listed(), ElementsAre("丙<<丁    z_kd"));
}

TEST_F(ManagementWindow, TheSourceAndTheRangeDecideWhatIsDissected) {
    open_page(*window, "ts_syszb");
    EXPECT_EQ(text_of(*window, "e_yyzb") + text_of(*window, "e_zbmm"), "z_num1一位");
    screenshot(*window, "management_system");

    click(*window, "rb_selfzb");
    type_into(*window, "e_selfzb", "z_hz+");
    click(*window, "b_ok");
    EXPECT_THAT(user.take_messages(),
                ElementsAre("无权限使用该指标，或指标有误：运算符“+”后面缺少运算对象（第5个字符）"));

    type_into(*window, "e_selfzb", "z_hz");
    click_node(*window, "tv_syszb", 0, 1);
    EXPECT_TRUE(find<QRadioButton>(*window, "rb_yyzb").isChecked());
    user.in_dialog("f_zbpxz", [&](QDialog& dialog) {
        for (QWidget* child : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const Dissection& dissection = dynamic_cast<Tf_zbpxz&>(*child).dissection();
            EXPECT_EQ(dissection.caption + " " + dissection.dissection_formula, "二位 z_num2");
        }
        dialog.reject();
    });
    click(*window, "b_ok");

    user.in_dialog("f_zbpxz", [&](QDialog& dialog) {
        open_page(dialog, "ts_dgqzylzs");
        EXPECT_EQ(find<QComboBox>(dialog, "cb_dgqzylzs").count(), 16);
        dialog.reject();
    });
    window->dissect({" Z_HZ", "和值"}, {{5, 20}});
}

}  // namespace
}  // namespace lumora
