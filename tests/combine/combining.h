#pragma once

#include <optional>

#include "combine/combine.h"
#include "support/game_test.h"

namespace lumora {

/// Adds the combining state to a fixture.
template <typename Fixture>
class WithCombine : public Fixture {
protected:
    template <typename Draws = std::vector<Numbers>>
    void begin(SampleGame game, const Draws& draws) {
        combine_.reset();
        this->start(game, draws);
        combine_.emplace(indicators_.emplace(this->core()));
    }

    Combine& combine() { return *combine_; }
    Indicators& lists() { return *indicators_; }

private:
    std::optional<Indicators> indicators_;
    std::optional<Combine> combine_;
};

inline std::vector<Numbers> numbers_of(const BetList& bets) {
    std::vector<Numbers> all;
    for (int index = 0; index < bets.bet_count(); ++index) {
        all.emplace_back(bets.numbers(index).begin(), bets.numbers(index).end());
    }
    return all;
}

inline NumberFlags flags_of(const Numbers& numbers) {
    return NumberFlags(numbers);
}

}  // namespace lumora
