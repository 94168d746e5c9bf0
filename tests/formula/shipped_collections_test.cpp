#include "formula/formula.h"
#include "indicators/collection.h"
#include "platform/program_folder.h"
#include "support/game_test.h"

namespace lumora {
namespace {

using ShippedCollections = GameTest;

TEST_F(ShippedCollections, EveryCodeCompilesAndEvaluates) {
    for (int main_count = 1; main_count <= 8; ++main_count) {
        for (int extra_count = 0; extra_count <= 2; ++extra_count) {
            const Game game{main_count, extra_count, main_count, extra_count, 1, 33, 1, 16};
            const auto draws = invent_draws({.main_count = main_count, .extra_count = extra_count}, 20);
            const History history(game, draws);
            const QString system_file = "database/syszbcollect_p" + game.counts_text() + ".zbc";
            SCOPED_TRACE(system_file.toStdString());
            std::vector<IndicatorGroup> groups;
            for (const QString& name :
                 QStringList{"save/selfzbcollect.zbc", "database/zhzbcollect_prx.zbc",
                             "database/zhzbcollect_p" + game.counts_text() + ".zbc", system_file}) {
                if (!QFile::exists(path(name))) copy_shipped(name);
                DamagedItems damaged;
                std::ranges::move(read_zbc_file(path(name), damaged), std::back_inserter(groups));
                EXPECT_TRUE(damaged.empty()) << damaged.summary().toStdString();
            }
            ASSERT_GT(groups.size(), 2u);
            EXPECT_EQ(groups.back().items.empty(), extra_count == 0);
            for (const IndicatorGroup& group : groups) {
                for (const IndicatorEntry& item : group.items) {
                    EXPECT_EQ(item.is_special(), &group == &groups.back()) << item.code.toStdString();
                    EXPECT_EQ(error_of([&] { Formula::require(item.code).series(history); }), "")
                        << item.code.toStdString();
                }
            }
        }
    }
}

}  // namespace
}  // namespace lumora
