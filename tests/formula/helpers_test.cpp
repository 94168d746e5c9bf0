#include "formula/digit_numbers.h"
#include "formula/formula_texts.h"
#include "formula/number_lists.h"
#include "formula/pattern_names.h"
#include "formula/zones.h"
#include "support/game_test.h"

namespace lumora {
namespace {

TEST(NumberLists, RangesExpandBetweenTheirWrittenEnds) {
    EXPECT_EQ(parse_number_list("9-12 3"), (Numbers{3, 9, 10, 11, 12}));
    EXPECT_EQ(parse_number_list("07，5-5-"), (Numbers{5, 5, 7}));
    EXPECT_EQ(parse_number_list("0-2000").size(), 2001u);
    EXPECT_THROW(parse_number_list("1-2000000000"), Error);
    EXPECT_THROW(parse_number_list("99999999999"), Error);
}

TEST(NumberLists, Orderings) {
    EXPECT_EQ(order_values_by_frequency(Numbers{9, 5, 3, 5, 7}, FrequencyOrder::descending), (Numbers{5, 3, 7, 9}));
    Numbers seen;
    enumerate_permutations(Numbers{1, 2, 3}, [&](auto row) { seen.push_back(row[0] * 100 + row[1] * 10 + row[2]); });
    EXPECT_EQ(seen, (Numbers{123, 132, 213, 231, 321, 312}));
}

TEST(DigitNumbers, CountLeadingZeros) {
    EXPECT_EQ(sort_digits_ascending(90, 3), 9);
    EXPECT_TRUE(number_contains_digit_pair(30, 313, 4));
    EXPECT_FALSE(number_contains_digit_pair(33, 312, 4));
    EXPECT_EQ(digit_order_tables().with_pair.size(), 90u);
    EXPECT_EQ(digit_order_tables().rising.front(), 12);
    Numbers values{0, 10, 219};
    map_to_sorted_digit_numbers(values, 3);
    EXPECT_EQ(values, (Numbers{0, 11, 999}));
    EXPECT_EQ(pad_number(-5, 3), "0-5");
}

TEST(Zones, SplitAndClassARange) {
    EXPECT_EQ(split_range_into_zones(3, 1, 20), (Numbers{0, 6, 13, 20}));
    EXPECT_THROW(split_range_into_zones(0, 1, 20), Error);
    const auto table = build_value_classes(3, 1, 10);
    EXPECT_EQ(table.class_ordered_value(4), 1);
    EXPECT_EQ(table.class_ordered_value(10), 8);
    EXPECT_THROW(table.class_ordered_value(11), Error);
}

TEST(FormulaTexts, BracketsAreReportedBeforeBlanks) {
    EXPECT_EQ(error_of([] { check_custom_formula_text("(a b"); }), "\"(\"与\")\"不匹配");
    EXPECT_EQ(error_of([] { check_custom_formula_text("a b"); }), "不能有空格");
}

TEST(PatternNames, FollowTheirCodes) {
    EXPECT_EQ(pattern_names(PatternAttribute::oddeven, PatternForm::seq2).join(' '), "奇奇 奇偶 偶奇 偶偶");
    EXPECT_EQ(pattern_names(PatternAttribute::bigmidsmall, PatternForm::mix2).join(' '),
              "两大 一大一中 一大一小 两中 一中一小 两小");
    EXPECT_EQ(pattern_names(PatternAttribute::mod3, PatternForm::mix3).value(4), "一0路一1路一2路");
}

}  // namespace
}  // namespace lumora
