#include "plans/follow_fixture.h"
#include "platform/files.h"
#include "platform/xml_file.h"

namespace lumora::plans {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

class FollowFiles : public FollowPlansTest {
protected:
    FollowFiles() {
        start(SampleGame::three_digits, 5);
        load_plans();
    }

    tzhgl_ssjh_item& table() { return plans->plan_table; }
};

TEST_F(FollowFiles, PlansGoBackToTheTableTheyCameFrom) {
    plans->load_table();
    EXPECT_EQ(table(), tzhgl_ssjh_item());
    EXPECT_TRUE(load_xml(path(zhgl_xml_path)).select_node("/zhgl/cpstyle/cp20/ssjh/p8/zhgl_ssjh_items149"));

    table().items[0] = plan_item("和值 z_hz<9", 4, "", true);
    table().items[1] = plan_item("尾胆", 2);
    table().items[1].a_str_ssjh_gs[19] = "1~2$3";
    table().options.bln_ssjh_nolong = false;
    const tzhgl_ssjh_item saved = table();
    core().game.playway_main_count = 2;
    plans->save_table();
    EXPECT_THAT(read_text(path(zhgl_xml_path)).toStdString(),
                testing::HasSubstr(R"(<zhgl_ssjh_items0 str_ssjh_mm="和值" str_ssjh_item_type="和值 z_hz&lt;9" )"
                                   R"(b_ssjh_style="1" b_ssjh_fa="0" i_ssjh_qs="20" b_ssjh_fix_qsq="0" )"
                                   R"(i_ssjh_fix_qsq="1" i_ssjh_hmgs="4" i_ssjh_zq="3" a_str_ssjh_gs=")" +
                                   std::string(19, '\\') + '"'));
    plans->load_table();
    EXPECT_EQ(table().count(), 0);
    plans->save_table();

    core().game.playway_main_count = 3;
    plans->load_table();
    EXPECT_EQ(table(), saved);
    EXPECT_THAT(problems, testing::IsEmpty());
}

TEST_F(FollowFiles, ASparseFileTakesDefaultsAndADamagedOneIsSetAside) {
    const QString file =
        "<zhgl><cpstyle><cp5><ssjh><p3 bln_ssjh_sort='False'><a str_ssjh_mm='甲' "
        "%1/></p3></ssjh></cp5></cpstyle></zhgl>";
    write_text(path(zhgl_xml_path), file.arg("b_ssjh_fa='20' a_str_ssjh_gs='7" + QString(30, '\\') + "'"));
    plans->load_table();
    EXPECT_EQ(table().items[0], (tzhgl_ssjh_item_data{"甲", "", 0, 0, 1, 20, 3, 5, 1, {"7"}}));
    EXPECT_EQ(table().options, PlanOptions{.bln_ssjh_sort = false});

    for (const QString& damaged : {file.arg("i_ssjh_zq='x'"), file.left(30), QString("<other/>")}) {
        QFile::remove(path(zhgl_xml_path) + ".bad");
        write_text(path(zhgl_xml_path), damaged);
        plans->load_table();
        EXPECT_EQ(table().count(), 0);
        EXPECT_EQ(read_text(path(zhgl_xml_path) + ".bad"), damaged);
    }
}

TEST_F(FollowFiles, APlanSetReplacesOnlyAsManyItemsAsItHolds) {
    tzhgl_ssjh_item exported;
    exported.items[0] = plan_item("任选二", 4, "1$2", true);
    exported.items[0].b_ssjh_fa = 3;
    exported.items[0].set_formula("9");
    export_plan_set(path("set.ini"), exported);
    table().set_item_lines({"甲|尾胆", "", "乙|杀尾"});
    import_plan_set(path("set.ini"), table());
    EXPECT_EQ(table().items[0], exported.items[0]);
    EXPECT_THAT(table().names(), ElementsAre("任选二", "乙"));

    write_lines(path("set.ini"), {"[regular]", "i_items_count=1", "[items0]", "str_ssjh_mm=丙"});
    import_plan_set(path("set.ini"), table());
    EXPECT_EQ(std::tie(table().items[0].i_ssjh_qs, table().items[0].i_ssjh_hmgs), std::tuple(50, 3));
    write_lines(path("set.ini"), {"[regular]", "i_items_count=151"});
    EXPECT_EQ(error_of([&] { import_plan_set(path("set.ini"), table()); }), "计划项目最多只能有150个。");
    // A name that the plan file would refuse at the next start.
    const QString longest(max_plan_name_length, u'名');
    for (const QString& name : {longest, longest + 'x'}) {
        write_lines(path("set.ini"),
                    {"[regular]", "i_items_count=2", "[items0]", "str_ssjh_mm=丁", "[items1]", "str_ssjh_mm=" + name});
        const QString error = error_of([&] { import_plan_set(path("set.ini"), table()); });
        EXPECT_EQ(error, name == longest ? "" : "计划名称不能超过65536个字符");
        EXPECT_THAT(table().names(), ElementsAre("丁", longest));
    }
    // The plan file takes the longest name back.
    save_zhgl_xml(folder, {0, 3}, table());
    tzhgl_ssjh_item loaded;
    load_zhgl_xml(folder, {0, 3}, loaded);
    EXPECT_TRUE(loaded.names() == QStringList({"丁", longest}));
    EXPECT_THAT(problems, testing::IsEmpty());
}

TEST_F(FollowFiles, TheLibraryKeepsItsGoodLinesAndSetsTheFileAsideOnce) {
    const QStringList lines{R"(1 + 2\100\我的 计划\定码\福彩3D\3\5\历史)", R"(7\100\甲\定码\福彩3D\3\5)",
                            R"(8\100\甲\定码\福彩3D\三\5\历史)", R"(9\100\甲\杀码\双色球\2\4\)"};
    write_lines(path(plan_formula_library_file), lines);
    plans->load_library();
    EXPECT_THAT(problems, ElementsAre("文件 save/zhgl_ssjh_gs_library.txt 已损坏（第2行：不是完整的公式记录；"
                                      "第3行：不是完整的公式记录；其余照常使用），已改名为 "
                                      "save/zhgl_ssjh_gs_library.txt.bad 保留。"));
    const auto good = ElementsAre(tzhgl_ssjh_gs_library{"1 + 2", 100, "我的 计划", "定码", "福彩3D", "历史", 3, 5},
                                  tzhgl_ssjh_gs_library{"9", 100, "甲", "杀码", "双色球", "", 2, 4});
    EXPECT_THAT(plans->plan_formula_library.entries, good);
    EXPECT_THAT(read_lines(path(plan_formula_library_file) + ".bad"), ElementsAreArray(lines));
    EXPECT_THAT(read_lines(path(plan_formula_library_file)), ElementsAre(lines[0], lines[3]));
    EXPECT_NE(error_of([&] { plans->keep_formula({}, "1\\2", ""); }), "");

    problems.clear();
    plans->load_library();
    EXPECT_THAT(problems, testing::IsEmpty());
    EXPECT_THAT(plans->plan_formula_library.entries, good);
}

}  // namespace
}  // namespace lumora::plans
