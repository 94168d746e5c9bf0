#include "combine/ui/advanced/advanced_page.h"

#include "combine/filter/filter_run.h"
#include "platform/files.h"
#include "support/window_test.h"
#include "widgets/check_list.h"

namespace lumora {
namespace {

using testing::ElementsAre;

class AdvancedConditions : public WindowTest {
protected:
    enum Kind { data_type, positional, free_match, two_numbers };

    AdvancedConditions() {
        copy_shipped("database/funcpart.fp");
        start(SampleGame::three_digits, 20);
        indicators.emplace(core());
        combine.emplace(*indicators);
        page.emplace(*combine);
        page->show();
    }

    /// Ticks the kind's row, does `work` in its dialog, and confirms.
    void edit(Kind kind, const std::function<void(QDialog&)>& work) {
        const QString name = QStringList{"f_adv_datastyle", "f_adv_dwpp", "f_adv_zypp", "f_adv_2mgl"}[kind];
        if (!combine->tfuncpart[kind].selected) click(*page, "cb_adv_sel" + QString::number(kind));
        user.in_dialog(name, [&](QDialog& dialog) {
            work(dialog);
            screenshot(dialog, name);
            click(dialog, "b_ok");
        });
        click(*page, "b_adv_set" + QString::number(kind));
    }

    static void tick(QDialog& dialog, const QString& list, const Numbers& values) {
        find<CheckList>(dialog, list).set_checked_values(values);
    }

    QStringList result(Kind kind) {
        return {text_of(*page, "e_adv_cond" + QString::number(kind)), combine->tfuncpart[kind].formula};
    }

    std::optional<Indicators> indicators;
    std::optional<Combine> combine;
    std::optional<AdvancedPage> page;
};

TEST_F(AdvancedConditions, OneOfEachKindFiltersAsBruteForceDoes) {
    edit(data_type, [](QDialog& dialog) {
        click(dialog, "b_add");
        tick(dialog, "clb_hm", {1, 2});
        click(dialog, "rb_delete");
        click(dialog, "b_add");
    });
    EXPECT_THAT(user.take_messages(), ElementsAre("添加条件前请先选择好取值!"));
    edit(positional, [](QDialog& dialog) {
        type_into(dialog, "e_bai", "3x0123");
        type_into(dialog, "e_shi", "456");
        type_into(dialog, "e_ge", "789");
        tick(dialog, "clb_gs", {1, 2});
        click(dialog, "b_add");
    });
    edit(free_match, [](QDialog& dialog) {
        tick(dialog, "clb_hm", {1, 5});
        tick(dialog, "clb_gs", {1});
        click(dialog, "rb_notlj");
        click(dialog, "b_add");
    });
    edit(two_numbers, [](QDialog& dialog) {
        choose(dialog, "combo_style", "组选二码");
        choose(dialog, "combo_pp", "3");
        tick(dialog, "clb_gs", {0});
        click(dialog, "b_add");
    });
    EXPECT_THAT(result(data_type),
                ElementsAre("D-基本类型:ABB,ABA;", "combine_cond(in(e_3zbtz(z_num1,z_num2,z_num3,0),1,2)=0,0,0)"));
    EXPECT_THAT(result(positional),
                ElementsAre("K-3x0123,456,789:1,2;",
                            "combine_cond(in(in(z_num1,0,1,2,3)+in(z_num2,4,5,6)+in(z_num3,7,8,9),1,2),0,0)"));
    EXPECT_THAT(result(free_match), ElementsAre("K-1|15:1;", "combine_cond(in(e_whzh(0,1,1,5),1),0,0)"));
    EXPECT_EQ(result(two_numbers)[0], "3|03,13,23,33,34,35,36,37,38,39:0;");

    int expected = 0;
    for (int bet = 0; bet < 1000; ++bet) {
        const int a = bet / 100, b = bet / 10 % 10, c = bet % 10;
        const auto has = [&](int digit) { return a == digit || b == digit || c == digit; };
        const int matches = (a <= 3) + (b >= 4 && b <= 6) + (c >= 7);
        expected += !(a != b && (b == c || a == c)) && (matches == 1 || matches == 2) && has(1) != has(5) && !has(3);
    }
    EXPECT_EQ(run_filter(*combine).bets.bet_count(), expected);
}

TEST_F(AdvancedConditions, AsManyBetsAreImportedAsARunCanTake) {
    QStringList bets;
    for (int line = 0; line < 2000; ++line) bets << QString::number(100 + line % 800);
    write_lines(path("bets.txt"), bets);
    edit(positional, [&](QDialog& dialog) {
        tick(dialog, "clb_gs", {3});
        click(dialog, "rb_delete");
        for (int time = 0; time < 2; ++time) {
            user.will_choose_file(path("bets.txt"));
            click(dialog, "b_dr");
        }
    });
    EXPECT_THAT(user.take_messages(), ElementsAre("列表中最多只能有2000个条件。"));
    EXPECT_EQ(run_filter(*combine).bets.bet_count(), 200);
}

TEST_F(AdvancedConditions, RowsComeBackIntoTheEditorsAndThroughFiles) {
    write_text(path("bets.txt"), "123 456\n\n7x9 780\n");
    edit(positional, [&](QDialog& dialog) {
        tick(dialog, "clb_gs", {3});
        user.will_choose_file(path("bets.txt"));
        click(dialog, "b_dr");
        click(dialog, "cb_rc");
        type_into(dialog, "e_rc_to", "2");
    });
    EXPECT_THAT(user.take_messages(), ElementsAre("有1注无法识别，已跳过。"));

    edit(positional, [&](QDialog& dialog) {
        click_row(dialog, "lb_rows", 1);
        click(dialog, "b_delete");
        EXPECT_EQ(text_of(dialog, "l_total") + text_of(dialog, "e_shi"), "2/28");
        click(dialog, "rb_delete");
        click(dialog, "b_replace");
        user.will_choose_file(path("rows"));
        click(dialog, "b_save");
    });
    EXPECT_THAT(read_lines(path("rows.fsf")),
                ElementsAre("2", "K-1,2,3:3;", "in(in(z_num1,1)+in(z_num2,2)+in(z_num3,3),3)", "D-7,8,0:3;",
                            "in(in(z_num1,7)+in(z_num2,8)+in(z_num3,0),3)=0", "1", "0", "2"));

    edit(free_match, [&](QDialog& dialog) {
        user.will_choose_file(path("rows.fsf"));
        click(dialog, "b_load");
        click_row(dialog, "lb_rows", 1);
        EXPECT_TRUE(find<QRadioButton>(dialog, "rb_retain").isChecked());
    });
    EXPECT_EQ(result(free_match), result(positional));
    EXPECT_EQ(result(positional)[0], "E|0-2,K-1,2,3:3;D-7,8,0:3;");
}

}  // namespace
}  // namespace lumora
