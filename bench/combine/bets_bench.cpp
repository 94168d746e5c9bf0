#include <benchmark/benchmark.h>

#include "combine/bets/bet_text.h"
#include "combine/bets/bet_tools.h"
#include "core/combinations.h"

namespace lumora {
namespace {

/// The first `count` bets of 6 of 33.
BetList first_bets(std::int64_t count) {
    BetList bets{.width = 6};
    enumcombos(1, 33, 6, [&](std::span<const std::int32_t> numbers) {
        if (bets.bet_count() < count) bets.add(bet_row::of(numbers));
    });
    return bets;
}

/// Times `tool(bets, their lines)` on 100,000 and on 1,000,000 bets.
void measure(const char* name, void (*tool)(BetList& bets, const QStringList& lines)) {
    const auto run = [tool](benchmark::State& state) {
        const BetList bets = first_bets(state.range(0));
        const QStringList lines = bet_lines(bets, true, 1);
        for (auto _ : state) {
            BetList copy = bets;
            tool(copy, lines);
        }
    };
    benchmark::RegisterBenchmark(name, run)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
}

const bool registered = [] {
    measure("bets/prizes", [](BetList& bets, const QStringList&) {
        check_prizes(bets, std::array{3, 9, 14, 20, 27, 33});
    });
    measure("bets/group", [](BetList& bets, const QStringList&) { group_bets(bets); });
    measure("bets/remove", remove_listed_bets);
    measure("bets/intersect", [](BetList&, const QStringList& lines) {
        QStringList result = lines;
        combine_lines(result, lines, SetOperation::intersection);
    });
    return true;
}();

}  // namespace
}  // namespace lumora
