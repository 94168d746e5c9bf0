#include "core/draw_table.h"

#include "core/combinations.h"
#include "core/store_file.h"
#include "platform/error.h"
#include "platform/files.h"
#include "support/game_test.h"

namespace lumora {
namespace {

using testing::ElementsAre;
using DrawTable = GameTest;

t_s_dm table_of(int count) {
    t_s_dm table;
    for (int id = 1; id <= count; ++id) table.append(draw_record::of(id * 10));
    return table;
}

TEST_F(DrawTable, MovesStopAtTheEnds) {
    const struct {
        int from, by, moved;
        bool bof, eof;
    } cases[] = {{5, -12, -4, true, false},
                 {99, 3, 1, false, true},
                 {1, 0, 0, false, false},
                 {99, 1, 1, false, false},
                 {100, INT_MAX, 0, false, true}};
    t_s_dm table = table_of(100);
    for (const auto& move : cases) {
        table.setrecno(move.from);
        EXPECT_EQ(table.moveby(move.by), move.moved);
        EXPECT_EQ(std::tuple(table.recno(), table.bof(), table.eof()),
                  std::tuple(move.from + move.moved, move.bof, move.eof));
    }
    table.setrecno(101);
    EXPECT_TRUE(table.eof());

    t_s_dm empty;
    empty.first();
    EXPECT_TRUE(empty.eof());
    EXPECT_EQ(empty.getfield(0), 0);
}

TEST_F(DrawTable, TheModeDecidesWhatSetfieldDoes) {
    t_s_dm table = table_of(5);
    table.setkeymode();
    table.setfield(0, 35);
    EXPECT_FALSE(table.gotokey());
    table.setfield(0, 10);
    EXPECT_TRUE(table.gotokey());
    table.setfield(1, 9);
    EXPECT_EQ(table.getfield(1), 0);
    table.seteditmode();
    table.setfield(1, 9);
    EXPECT_EQ(table.at(1).fields[1], 9);
    EXPECT_THROW(table.setfield(51, 0), Error);
    table.save();
    EXPECT_EQ(error_of([&] { table.setfield(1, 2); }), "现在不是修改状态，不能修改字段值");
}

TEST_F(DrawTable, RemovingMovesWholeRecords) {
    t_s_dm table = table_of(5);
    table.at(4).fields[20] = 7;
    table.setrecno(3);
    table.remove(3);
    EXPECT_EQ(table.getfield(0), 40);
    EXPECT_EQ(table.getfield(20), 7);
}

TEST_F(DrawTable, ATemporaryRowGivesBackThePredictionRowAndTheCursor) {
    t_s_dm table = table_of(2);
    table.append(draw_record::of(PREDICTION_DRAW_ID, Numbers{4}));
    table.first();
    {
        const TemporaryRow row(table, draw_record::of(CANDIDATE_DRAW_ID));
        EXPECT_EQ(table.find(CANDIDATE_DRAW_ID), 3);
    }
    EXPECT_EQ(table.recordcount(), 3);
    EXPECT_EQ(table.at(3), draw_record::of(PREDICTION_DRAW_ID, Numbers{4}));
    EXPECT_EQ(table.recno(), 1);
}

TEST_F(DrawTable, TheFileHoldsSortedRecordsOf248Bytes) {
    t_s_dm table;
    table.setfilename(path("a.rec"));
    table.assign({draw_record::of(5), draw_record::of(0x0103, Numbers{7}), draw_record::of(1)});
    table.at(2).set_text("开奖");
    table.save();

    const QByteArray bytes = read_bytes(path("a.rec"));
    ASSERT_EQ(bytes.size(), 3 * 248);
    EXPECT_EQ(bytes.mid(496, 8), QByteArray("\x03\x01\0\0\x07\0\0\0", 8));
    EXPECT_EQ(bytes.mid(496 + 204, 5), "\x04\xBF\xAA\xBD\xB1");

    write_bytes(path("a.rec"), bytes.left(620));
    EXPECT_TRUE(table.open());
    EXPECT_EQ(table.recordcount(), 2);
    EXPECT_EQ(table.getfield(0), 5);
}

TEST_F(DrawTable, ADamagedStoreKeepsItsGoodDraws) {
    start(SampleGame::three_digits, {{1, 2, 3}, {4, 5, 6}});
    const QString file = path(draw_store_file(core().current_type_index));
    const QByteArray damaged = read_bytes(file).replace(4, 4, "junk");
    write_bytes(file, damaged);
    restart();
    EXPECT_EQ(core().draw_store.recordcount(), 1);
    EXPECT_EQ(read_bytes(file + ".bad"), damaged);
    EXPECT_EQ(problems.size(), 1);
}

TEST(Combinations, RowsAreComputedInTheOrderOfTheEnumeration) {
    std::vector<Numbers> rows;
    enumcombos(1, 5, 3, [&](auto numbers) { rows.push_back(to_vector(numbers)); });
    EXPECT_EQ(rows, (std::vector<Numbers>{{1, 2, 3},
                                          {1, 2, 4},
                                          {1, 2, 5},
                                          {1, 3, 4},
                                          {1, 3, 5},
                                          {1, 4, 5},
                                          {2, 3, 4},
                                          {2, 3, 5},
                                          {2, 4, 5},
                                          {3, 4, 5}}));
    for (int row = 1; row <= 10; ++row) {
        EXPECT_EQ(findcombo(rows[row - 1], 1, 5), row);
        EXPECT_EQ(combination_at(row, 1, 5, 3), rows[row - 1]);
    }
    EXPECT_EQ(findcombo(Numbers{2, 2, 3}, 1, 5), 0);
    EXPECT_EQ(findcombo(Numbers{0, 1}, 0, 9), 1);
    EXPECT_EQ(countcombos(20, 8), 125970);
    EXPECT_THAT(combination_at(1107568, 1, 33, 6), ElementsAre(28, 29, 30, 31, 32, 33));
    enumcombos(1, 2, 3, [](auto) { FAIL(); });
}

}  // namespace
}  // namespace lumora
