#include "formula/number_statistics.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cmath>
#include <numeric>

#include "formula/checked.h"
#include "formula/primitives.h"

namespace lumora {
namespace {

std::int32_t countable(std::int32_t number) {
    return checked_range(number, 0, max_counted_number);
}

/// The main or the special numbers of a game.
struct NumberArea {
    std::span<const std::int32_t> (DrawRef::*numbers)() const;
    std::int32_t low;
    std::int32_t high;

    std::span<const std::int32_t> of(DrawRef at) const { return (at.*numbers)(); }
};

NumberArea main_area(const Game& game) {
    return {&DrawRef::main_numbers, countable(game.number_min), countable(game.number_max)};
}

NumberArea extra_area(const Game& game) {
    // A type without special numbers has the range 0..0, and no number 0.
    const std::int32_t low = game.extra_max > 0 ? game.extra_min : 1;
    return {&DrawRef::extra_numbers, countable(low), countable(game.extra_max)};
}

std::vector<int> omissions(DrawRef at, const NumberArea& area) {
    std::vector<int> distances(area.high + 1);
    std::bitset<max_counted_number + 1> missing;
    if (area.of(at).empty()) return distances;
    for (int number = area.low; number <= area.high; ++number) missing.set(number);
    for (int distance = 0; distance < at.recno() && missing.any(); ++distance) {
        for (const std::int32_t number : area.of(at.earlier(distance))) {
            if (missing[countable(number)]) distances[number] = distance;
            missing.reset(number);
        }
    }
    return distances;
}

/// The cold, the warm and the hot numbers.
std::array<std::vector<std::int32_t>, 3> classify(DrawRef at, const NumberArea& area, const ColdHotRule& rule) {
    for (const int setting : {rule.window, rule.cold_max, rule.hot_min}) checked_range(setting, 0, 255);
    std::array<int, max_counted_number + 1> counts{};
    for (int distance = 0; distance < std::min(rule.window, at.recno()); ++distance) {
        for (const std::int32_t number : area.of(at.earlier(distance))) ++counts[countable(number)];
    }
    std::array<std::vector<std::int32_t>, 3> classes;
    for (int number = area.low; number <= area.high; ++number) {
        const int count = counts[number];
        classes[count <= rule.cold_max ? 0 : count < rule.hot_min ? 1 : 2].push_back(number);
    }
    return classes;
}

auto classify_main(DrawRef at) {
    return classify(at, main_area(at.game()), at.history().lwrset().lwr_main);
}

}  // namespace

std::vector<int> main_number_omissions(DrawRef at) {
    return omissions(at, main_area(at.game()));
}

std::vector<int> extra_number_omissions(DrawRef at) {
    return omissions(at, extra_area(at.game()));
}

MeanAndDeviation mean_and_deviation(std::span<const std::int32_t> numbers) {
    if (numbers.empty()) throw_division_by_zero();
    const auto count = double(numbers.size());
    const double mean = std::accumulate(numbers.begin(), numbers.end(), 0.0) / count;
    double squares = 0;
    for (const std::int32_t number : numbers) squares += (number - mean) * (number - mean);
    return {float(mean), float(std::sqrt(squares / count))};
}

ColdWarmHotSplit split_cold_warm_hot(DrawRef at) {
    const auto main = classify_main(at);
    const auto extra = classify(at, extra_area(at.game()), at.history().lwrset().lwr_extra);
    return {main[0], main[1], main[2], extra[0], extra[1], extra[2]};
}

std::optional<ColdWarmHotSplit> split_cold_warm_hot(const History& history, std::int32_t draw_id) {
    const auto draws = history.draws();
    const auto draw = std::ranges::lower_bound(draws, draw_id, {}, &draw_record::id);
    if (draw == draws.end() || draw->id() != draw_id) return std::nullopt;
    return split_cold_warm_hot(history.at(draw - draws.begin() + 1));
}

QString cold_warm_hot_ratio_text(DrawRef at) {
    const auto [cold, warm, hot] = classify_main(at);
    return QString("%1:%2:%3").arg(cold.size(), 2).arg(warm.size(), 2).arg(hot.size(), 2);
}

}  // namespace lumora
