#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "combine/combine.h"

namespace lumora {

using BetNumbers = std::span<const std::int32_t>;

/// The bets that a run judges, in their order. They are numbered, so that several threads can each take a stretch.
class Candidates {
public:
    using Visit = std::function<void(std::int64_t place, BetNumbers numbers)>;

    virtual ~Candidates() = default;

    /// How many numbers a bet has.
    virtual int width() const = 0;
    /// Not every place needs to hold a candidate.
    virtual std::int64_t place_count() const = 0;
    /// Visits the candidates at the places from `first` up to, but not including, `end`.
    virtual void walk(std::int64_t first, std::int64_t end, const Visit& visit) const = 0;
    /// How the bet list stores a candidate that `walk` gave.
    virtual bet_row row(std::int64_t, BetNumbers numbers) const { return bet_row::of(numbers); }
};

/// All bets that can be made of some numbers, in ascending order.
class EnumeratedBets : public Candidates {
public:
    /// Every bet of the game.
    explicit EnumeratedBets(const Game& game);
    /// The bets of the pool, the bankers and the bet type. Throws the reason when there can be none.
    explicit EnumeratedBets(const Combine& combine);

    int width() const override { return width_; }
    std::int64_t place_count() const override;
    void walk(std::int64_t first, std::int64_t end, const Visit& visit) const override;

private:
    void check_possible() const;
    void walk_sets(std::int64_t first, std::int64_t end, const Visit& visit) const;
    void walk_tuples(std::int64_t first, std::int64_t end, const Visit& visit) const;
    void walk_non_falling(std::int64_t first, std::int64_t end, const Visit& visit) const;

    /// A combination game's bets are all different.
    BetType type_;
    int width_;
    std::vector<std::int32_t> bankers_;
    /// What the places are filled from: without the bankers where no number may repeat.
    std::vector<std::int32_t> choices_;
};

/// The bets of a list that fit the pool and the bankers. Those of a combination game are judged in ascending
/// order, however they were entered.
class StoredBets : public Candidates {
public:
    StoredBets(const Combine& combine, const BetList& bets);

    int width() const override { return bets_.width; }
    std::int64_t place_count() const override { return bets_.bet_count(); }
    void walk(std::int64_t first, std::int64_t end, const Visit& visit) const override;
    bet_row row(std::int64_t place, BetNumbers) const override { return {.numbers = bets_.rows[place].numbers}; }

private:
    const BetList& bets_;
    bool is_lotto_;
    NumberFlags usable_;
    std::vector<std::int32_t> bankers_;
};

/// The pool and the bankers together.
NumberFlags usable_numbers(const Combine& combine);
/// Whether there are three or more numbers, with the same step from each to the next.
bool is_equally_spaced(BetNumbers numbers);

}  // namespace lumora
