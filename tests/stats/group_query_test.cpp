#include "stats/groups/group_rows.h"
#include "support/game_test.h"

namespace lumora::stats {
namespace {

using testing::ElementsAre;

class GroupQueries : public GameTest {
protected:
    GroupQuery query(const std::vector<int>& positions, bool ordered) {
        return {core().game, core().working_set.records(), positions, ordered};
    }
};

TEST(GroupSpaces, ListTheGroupsInLexicographicOrder) {
    for (const bool ordered : {true, false}) {
        const GroupSpace space{0, 4, 3, ordered};
        std::int64_t index = 0;
        for (int code = 0; code < 125; ++code) {
            const Numbers numbers{code / 25, code / 5 % 5, code % 5};
            if (std::set(numbers.begin(), numbers.end()).size() < 3 || !(ordered || std::ranges::is_sorted(numbers))) {
                EXPECT_FALSE(space.index_of(numbers));
                continue;
            }
            EXPECT_EQ(space.group_at(index), numbers);
            EXPECT_EQ(space.index_of(numbers), index++);
        }
        EXPECT_EQ(space.count(), index);
    }
}

TEST_F(GroupQueries, FiguresFollowThePatternOfHits) {
    // Oldest draw first; then hits, longest run, run draws, run omission, the three omissions and what they give.
    const std::pair<QString, QString> cases[] = {
        {"..........", "0 0 0 10 10 0 10 -10 5 3.33 10 1"},
        {".........x", "1 1 0 10 0 9 9 9 4.5 3 4.5 0"},
        {"........xx", "2 2 1 0 0 0 8 0 0 2.67 2.67 0"},
        {"xxx.xx...x..", "6 3 3 6 2 3 3 1 2.5 1.67 0.86 2.33"},
        {"xxxx", "4 4 3 0 0 0 0 0 0 0 0 0"},
        {"xxxxxxx.", "7 7 6 1 1 0 1 -1 0.5 0.33 0.12 8"},
        {"...xxxxxxx", "7 7 6 0 0 0 3 0 0 0 0.38 0"},
    };
    for (const auto& [pattern, figures] : cases) {
        std::vector<Numbers> draws;
        for (const QChar mark : pattern) draws.push_back({5, mark == 'x' ? 0 : 1, 5});
        start(SampleGame::three_digits, draws);
        const GroupQuery zero = query({2}, true);
        QStringList row;
        for (int column = 0; column < GroupQuery::headings().size(); ++column) row << zero.text(0, column);
        EXPECT_EQ(row.join(' '), "1 00 " + figures);
    }
}

TEST_F(GroupQueries, AnUnorderedGroupIsHitByEveryDrawThatItHolds) {
    start(SampleGame::three_digits, {{5, 2, 7}, {2, 2, 5}});
    const GroupQuery unordered = query({1, 2, 3}, false);
    EXPECT_EQ(unordered.drawn_groups().size(), 8);
    EXPECT_EQ(unordered.text(unordered.find("02,05,07").value(), 2), "2");
    EXPECT_EQ(unordered.text(unordered.find("00,02,05").value(), 2), "1");

    const GroupQuery ordered = query({1, 2, 3}, true);
    EXPECT_THAT(ordered.drawn_groups(), ElementsAre(ordered.find("05,02,07").value()));
    for (const char* text : {"5,2,7", "05,02", "05,05,02", "05,02,10", ""}) EXPECT_FALSE(ordered.find(text)) << text;
}

TEST_F(GroupQueries, ALongTableSortsAsIfEveryRowWereStored) {
    start(SampleGame::happy_ten, 800);
    const GroupQuery groups = query({1, 2, 3}, false);
    GroupRows rows(groups);
    ASSERT_EQ(rows.count(), 1140);
    for (int column = 0; column < GroupQuery::headings().size(); ++column) {
        for (const bool descending : {false, true}) {
            std::vector<std::pair<double, int>> expected;
            for (int group = 0; group < rows.count(); ++group) {
                const double value = groups.text(group, column).remove(',').toDouble();
                expected.emplace_back(descending ? -value : value, group + 1);
            }
            std::ranges::sort(expected);
            rows.sort(column, descending);
            for (int row = 0; row < rows.count(); ++row)
                ASSERT_EQ(rows.text(row, 0).toInt(), expected[row].second) << column;
        }
    }
}

}  // namespace
}  // namespace lumora::stats
