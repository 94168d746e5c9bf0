#include "stats/more_charts/pair_counts.h"

#include <algorithm>

namespace lumora::stats {

PairCounts::PairCounts(const Game& game, std::span<const draw_record> draws)
    : game_(game), has_draws_(!draws.empty()), counts_(std::size_t(game.number_count()) * game.number_count()) {
    std::vector<int> present;
    for (const draw_record& draw : draws) {
        present.clear();
        for (const int number : game.main_numbers(draw)) {
            const bool in_range = number >= game.number_min && number <= game.number_max;
            if (in_range && std::ranges::count(present, number) == 0) present.push_back(number);
        }
        for (const int first : present) {
            for (const int second : present) ++counts_[place(first, second)];
        }
    }
}

QStringList PairCounts::lines(const PairThresholds& thresholds, PairThresholds::Verdict verdict) const {
    if (!has_draws_) return {};
    QStringList lines;
    for (int larger = game_.number_min; larger <= game_.number_max; ++larger) {
        for (int smaller = game_.number_min; smaller < larger; ++smaller) {
            const int times = count(smaller, larger);
            if (thresholds.judge(times) == verdict)
                lines << QString("%1:%2==>%3次").arg(smaller).arg(larger).arg(times);
        }
    }
    return lines;
}

}  // namespace lumora::stats
