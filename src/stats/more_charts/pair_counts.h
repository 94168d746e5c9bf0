#pragma once

#include <QStringList>
#include <span>
#include <vector>

#include "core/game.h"

namespace lumora::stats {

/// Says which pairs come together often (相生) and which rarely (相克).
struct PairThresholds {
    enum Verdict { ordinary, often, rarely };

    int often_above = 22;
    int rarely_below = 14;

    Verdict judge(int count) const { return count > often_above ? often : count < rarely_below ? rarely : ordinary; }
};

/// How often every two main numbers were drawn together.
class PairCounts {
public:
    PairCounts(const Game& game, std::span<const draw_record> draws);

    /// Both numbers must lie in the game's range.
    int count(int first, int second) const { return counts_[place(first, second)]; }

    /// The pairs with that verdict as "3:12==>25次", by the larger number and then the smaller. Over no draws, none.
    QStringList lines(const PairThresholds& thresholds, PairThresholds::Verdict verdict) const;

private:
    int place(int first, int second) const {
        return (first - game_.number_min) * game_.number_count() + second - game_.number_min;
    }

    Game game_;
    bool has_draws_;
    std::vector<int> counts_;
};

}  // namespace lumora::stats
