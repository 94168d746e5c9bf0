#include <benchmark/benchmark.h>

#include <bit>
#include <numeric>

#include "bench_game.h"
#include "combine/filter/filter_run.h"
#include "core/combinations.h"

// 6 of 33 on 3,000 draws. filter/seven may take 4 times filter/hand_loop, and filter/ten 4 times filter/seven.
namespace lumora {
namespace {

constexpr int kept_by_seven = 485'474;

tselfzbnode between(const QString& formula, int low, int high) {
    std::vector<std::int32_t> values(high - low + 1);
    std::iota(values.begin(), values.end(), low);
    return {.formula = formula, .values = values};
}

std::vector<tselfzbnode> seven_conditions() {
    return {between("z_hz", 70, 140),
            between("z_jsgs", 2, 4),
            between("z_ac", 6, 10),
            {.formula = "(z_num1+z_num6)%10", .values = {0, 1, 2, 3, 5, 6, 7, 9}},
            between("e_hmzh(0,1,5,8,12,16,19,23,27,30,33)", 1, 3),
            between("combine(z_num1,z_num2,z_num3,z_num4,z_num5,z_num6,3)", 4, 6),
            between("combine_cond(in(e_fq(0,3,1),1,2,3),in(z_zsgs,1,2,3),range(z_kd,20,31),0,1)", 1, 1)};
}

int time_filter(benchmark::State& state, std::vector<tselfzbnode> conditions) {
    BenchGame game(SampleGame::double_colour, 3000);
    Indicators indicators(game.core);
    Combine combine(indicators);
    indicators.custom_conditions.assign(std::move(conditions));
    for (auto _ : state) combine.replace_bets(run_filter(combine).bets);
    state.counters["bets"] = game.core.bet_list.bet_count();
    return game.core.bet_list.bet_count();
}

void seven(benchmark::State& state) {
    if (time_filter(state, seven_conditions()) != kept_by_seven) state.SkipWithError("wrong number of bets");
}

void ten(benchmark::State& state) {
    std::vector<tselfzbnode> conditions = seven_conditions();
    conditions.insert(conditions.end(),
                      {between("z_cmgs", 0, 2), between("ylz(z_hw)", 0, 20), between("e_same(100,4)", 0, 1)});
    time_filter(state, std::move(conditions));
}

constexpr std::uint64_t mask_of(std::initializer_list<int> numbers) {
    std::uint64_t mask = 0;
    for (const int number : numbers) mask |= std::uint64_t(1) << number;
    return mask;
}

bool within(int value, int low, int high) {
    return value >= low && value <= high;
}

/// The seven conditions, written by hand.
bool passes_seven(const std::array<std::int32_t, 6>& bet) {
    constexpr std::uint64_t odd = 0xaaaa'aaaa'aaaa'aaaa;
    constexpr std::uint64_t group = mask_of({1, 5, 8, 12, 16, 19, 23, 27, 30, 33});
    constexpr std::uint64_t first_zone = mask_of({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    constexpr std::uint64_t primes = mask_of({1, 2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31});

    if (!within(std::accumulate(bet.begin(), bet.end(), 0), 70, 140)) return false;
    std::uint64_t numbers = 0;
    for (const int number : bet) numbers |= std::uint64_t(1) << number;
    if (!within(std::popcount(numbers & odd), 2, 4)) return false;
    std::uint64_t differences = 0;
    for (const int number : bet) differences |= numbers >> number;
    if (!within(std::popcount(differences) - 6, 6, 10)) return false;
    if (const int tail = (bet[0] + bet[5]) % 10; tail == 4 || tail == 8) return false;
    if (!within(std::popcount(numbers & group), 1, 3)) return false;
    unsigned tails = 0;
    for (const int number : bet) tails |= 1U << number % 10;
    if (!within(std::popcount(tails), 4, 6)) return false;
    return within(std::popcount(numbers & first_zone), 1, 3) + within(std::popcount(numbers & primes), 1, 3) +
               within(bet[5] - bet[0], 20, 31) >=
           2;
}

void hand_loop(benchmark::State& state) {
    std::vector<bet_row> kept;
    for (auto _ : state) {
        kept.clear();
        std::array<std::int32_t, 6> bet{1, 2, 3, 4, 0, 0};
        do {
            for (bet[4] = bet[3] + 1; bet[4] < 33; ++bet[4]) {
                for (bet[5] = bet[4] + 1; bet[5] <= 33; ++bet[5]) {
                    if (passes_seven(bet)) std::ranges::copy(bet, kept.emplace_back().numbers.begin());
                }
            }
        } while (next_combination(std::span(bet).first(4), 31));
        benchmark::DoNotOptimize(kept.data());
    }
    state.counters["bets"] = double(kept.size());
    if (std::ssize(kept) != kept_by_seven) state.SkipWithError("wrong number of bets");
}

BENCHMARK(hand_loop)->Name("filter/hand_loop")->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(seven)->Name("filter/seven")->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(ten)->Name("filter/ten")->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

}  // namespace
}  // namespace lumora
