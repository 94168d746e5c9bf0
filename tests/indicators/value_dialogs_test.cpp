#include "indicator_window_test.h"
#include "indicators/ui/choose_values.h"
#include "indicators/ui/number_picker.h"
#include "platform/files.h"

namespace lumora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// Controls to click, and fields to fill as "name=text", or as "name=text\n" to press Enter in them afterwards.
struct CriteriaCase {
    QStringList steps;
    Numbers expected;
    QStringList messages;
};

class ValueDialogs : public IndicatorWindowTest {
protected:
    ValueDialogs() { open_with_first_digits({2, 8, 5}); }

    void will_do(const QString& name, const QStringList& steps) {
        user.in_dialog(name, [steps](QDialog& dialog) {
            for (const QString& step : steps) {
                if (step.contains('=')) {
                    const QString name = step.section('=', 0, 0);
                    type_into(dialog, name, step.section('=', 1).remove('\n'));
                    if (step.endsWith('\n')) press_enter(find<QWidget>(dialog, name));
                } else {
                    click(dialog, step);
                }
            }
            screenshot(dialog, dialog.objectName());
            if (dialog.isVisible()) click(dialog, "b_ok");  // Enter may have closed it
        });
    }

    static void press_enter(QWidget& field) {
        field.setFocus();
        QTest::keyClick(&field, Qt::Key_Return);
    }

    Numbers chosen(const ValueRequest& request, const QStringList& steps) {
        will_do("f_getchoiceextend_plus", steps);
        return choose_values(*indicators, nullptr, request).value().values;
    }

    QStringList labels(const QString& name, int from, int to) {
        QStringList texts;
        user.in_dialog("f_getchoiceextend_plus", [&](QDialog& dialog) {
            texts = column_of(dialog, "clb_values");
            screenshot(dialog, "labels_" + name);
            click(dialog, "b_cancel");
        });
        EXPECT_FALSE(choose_values(*indicators, nullptr, {.name = name, .range = {{from, to}}}));
        return texts;
    }
};

TEST_F(ValueDialogs, ThePickerSelectsByCriteria) {
    const CriteriaCase cases[] = {
        {{"cb_zh", "cb_qzfw", "me_qzfwfrom=0", "me_qzfwto=5"}, {1, 2, 3, 5}},
        {{"cb_change", "me_changefrom=2", "me_changeto=3"}, {7, 8, 12, 13}},
        {{"cb_twojz", "me_twojzfrom=10", "me_twojzto=10.5"}, {10, 11}},
        {{"cb_change", "me_changefrom=2"}, {}, {"变化量未输入数据"}},
        {{"cb_twojz"}, {}, {"二期均值未输入数据"}},
        {{"cb_jo", "cb_c3ys", "cb_c3y0"}, {3, 9, 15, 21}},
    };
    Tf_getchoiceextend picker(nullptr);
    picker.prepare_value_choice(1, 24, 10);
    for (const auto& [steps, expected, messages] : cases) {
        will_do("f_getchoiceextend", steps + QStringList{"b_tjxz"});
        EXPECT_EQ(picker.pick({20}), expected);
        EXPECT_EQ(user.take_messages(), messages);
    }
}

TEST_F(ValueDialogs, TypingGoesOnAfterTheValuesAlreadyChosen) {
    user.in_dialog("f_quickqz", [&](QDialog& dialog) {
        QTest::keyClicks(dialog.focusWidget(), "7");
        click(dialog, "b_ok");
    });
    EXPECT_EQ(quick_values(*indicators, nullptr, {"z_hz", "和值"}, {1, 2}), (Numbers{1, 2, 7}));
}

TEST_F(ValueDialogs, ThePickerPreselectsOverItsWholeRange) {
    will_do("f_getchoiceextend", {"square1", "b_reverse"});
    EXPECT_EQ(pick_numbers(nullptr, 0, 4, {0, 4, 7}), (Numbers{2, 3}));
}

TEST_F(ValueDialogs, TheValueChoiceTicksByAttributes) {
    write_text(path("values.txt"), "9,-2\n77 4\n");
    user.will_choose_file(path("values.txt"));
    const CriteriaCase cases[] = {
        {{"cb_textsr", "b_textsr_load"}, {-2, 4, 9}},
        {{"cb_jo", "cb_sj", "rb_sj_j"}, {-3, -1, 1, 3, 5}},
        {{"cb_change", "me_changefrom=0", "me_changeto=1"}, {4, 5, 6}},
        {{"cb_ws", "e_ws=1 2", "cb_zh", "rb_hs"}, {12}},
        {{"cb_c9ys", "cb_c9y8", "cb_c9y0", "cb_qzfw", "me_qzfwto=8"}, {-1, 0, 8}},
        {{"cb_c3ys"}, {}},
        {{"cb_qzfw", "me_qzfwfrom= "}, {}, {"取值范围未输入数据"}},
    };
    core().working_set.first();
    for (const auto& [steps, expected, messages] : cases) {
        EXPECT_EQ(chosen({.formula = "z_num1", .range = {{-3, 12}}}, steps + QStringList{"b_tjxz"}), expected);
        EXPECT_EQ(user.take_messages(), messages);
    }
    EXPECT_THAT(chosen({.range = {{0, 3}}}, {"cb_sj", "b_tjxz"}), IsEmpty());
    EXPECT_THAT(user.take_messages(), SizeIs(1));
}

TEST_F(ValueDialogs, EnterInACriterionFieldAppliesTheCriteriaAndKeepsTheDialogOpen) {
    const QStringList range{"cb_qzfw", "me_qzfwfrom=3", "me_qzfwto=5\n"};
    will_do("f_getchoiceextend", range);
    EXPECT_EQ(pick_numbers(nullptr, 1, 24, {}), (Numbers{3, 4, 5}));
    will_do("f_getchoiceextend", {"cb_qzfw", "me_qzfwfrom=2\n"});
    EXPECT_EQ(pick_numbers(nullptr, 1, 24, {}), Numbers{});
    EXPECT_THAT(user.take_messages(), ElementsAre("取值范围未输入数据"));
    EXPECT_EQ(chosen({.formula = "z_num1", .range = {{-3, 12}}}, range), (Numbers{3, 4, 5}));
    EXPECT_THAT(user.take_messages(), IsEmpty());
}

TEST_F(ValueDialogs, TheOfferFollowsTheFormulaAndKeepsStoredValues) {
    EXPECT_THAT(chosen({.formula = "z_num1"}, {"b_allsel"}), ElementsAre(2, 3, 4, 5, 6, 7, 8));
    EXPECT_THAT(chosen({.formula = "z_num1*100000000"}, {"b_allsel"}), ElementsAre(200000000, 500000000, 800000000));
    EXPECT_THAT(chosen({.formula = "z_num1", .values = {-5, 3, 40}}, {}), ElementsAre(-5, 3, 40));
    EXPECT_THAT(chosen({.formula = "z_num1"}, {"b_extend_field", "b_allsel"}), SizeIs(2001));
    EXPECT_EQ(error_of([&] { choose_values(*indicators, nullptr, {.formula = "nothing("}); }),
              "无权限使用该指标，或指标有误：“(”没有配对的“)”（第8个字符）");

    will_do("f_getchoiceextend_plus", {"e_zbmm=改名", "cb_selfzbrc"});
    EXPECT_EQ(choose_values(*indicators, nullptr, {.formula = "z_num1", .name = "一位", .values = {3}}),
              (tselfzbnode{"改名", "z_num1", true, {3}}));
}

TEST_F(ValueDialogs, TheNameSelectsTheLabels) {
    EXPECT_THAT(labels("单选号码", 9, 10), ElementsAre("009", "010"));
    EXPECT_THAT(labels("组选号码", 109, 112), ElementsAre("X", "X", "111", "112"));
    EXPECT_EQ(labels("组选号码", 0, 999).count("X"), 780);
    EXPECT_THAT(labels("前二码", 9, 10), ElementsAre("09", "10"));
    EXPECT_THAT(labels("组选奇偶形态", 2, 4), ElementsAre("2=  一奇两偶", "3=  三偶", "4"));
    core().game.playway_main_count = 2;
    EXPECT_THAT(labels("单选大中小", 1, 2), ElementsAre("1=  大中", "2=  大小"));
}

TEST_F(ValueDialogs, QuickValuesAreTypedOrARange) {
    const CriteriaCase cases[] = {
        {{}, {3, 7}},
        {{"e_qz=10,2    4--10 -3"}, {-3, 2, 4, 10, 10}},
        {{"e_qz="}, {}},
        {{"rb_setfw"}, {3, 4, 5, 6, 7}},
        {{"rb_setfw", "b_cgfw"}, {2, 3, 4, 5, 6, 7, 8}},
        {{"rb_setfw", "gb_to=2"}, {}},
        {{"rb_setfw", "gb_to=2004", "b_ok", "gb_to=3"}, {3}, {"一个条件最多只能有2001个取值。"}},
    };
    for (const auto& [steps, expected, messages] : cases) {
        will_do("f_quickqz", steps);
        EXPECT_EQ(quick_values(*indicators, nullptr, {"z_num1", "一位"}, {3, 7}), expected);
        EXPECT_EQ(user.take_messages(), messages);
    }
}

TEST_F(ValueDialogs, FilterHelpersDissectTheFormula) {
    QStringList captions;
    const auto will_dissect = [&](const QString& dialog, const QStringList& steps) {
        will_do(dialog, steps);
        user.in_dialog("f_zbpxz", [&](QDialog& dissection) {
            captions << dissection.windowTitle();
            dissection.reject();
        });
    };
    will_dissect("f_xtqz", {"b_glzs", "b_reverse", "cb_xtqz_rc"});
    EXPECT_EQ(tick_values(*indicators, nullptr, {"z_num1", "一位"}, {4, 6}),
              (tselfzbnode{"一位", "z_num1", true, {4, 6}}));
    will_dissect("f_quickqz", {"b_filterzs"});
    quick_values(*indicators, nullptr, {"z_num1", "一位"}, {});
    will_dissect("f_getchoiceextend_plus", {"b_filterzs"});
    choose_values(*indicators, nullptr, {"z_num1", "一位"});
    EXPECT_THAT(captions, ElementsAre("z_num1（过滤助手）", "一位（过滤助手）", "一位(过滤助手)"));
}

}  // namespace
}  // namespace lumora
