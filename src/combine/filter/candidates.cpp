#include "combine/filter/candidates.h"

#include <algorithm>
#include <array>

#include "core/combinations.h"
#include "platform/error.h"

namespace lumora {
namespace {

using BetBuffer = std::array<std::int32_t, max_bet_width>;

bool holds_all(BetNumbers numbers, const std::vector<std::int32_t>& wanted) {
    return std::ranges::all_of(wanted, [&](int number) { return std::ranges::count(numbers, number) > 0; });
}

bool has_one_pair(BetNumbers non_falling) {
    int repeats = 0;
    for (std::size_t i = 1; i < non_falling.size(); ++i) repeats += non_falling[i] == non_falling[i - 1];
    return repeats == 1;
}

/// Calls `visit(place, indices)` for a stretch of the combinations of `size` indices below `count`.
template <typename Visit>
void walk_combinations(int count, int size, std::int64_t first, std::int64_t end, Visit visit) {
    std::vector<std::int32_t> indices = combination_at(first + 1, 0, count - 1, size);
    for (std::int64_t place = first; place < end; ++place) {
        visit(place, indices);
        next_combination(indices, count - 1);
    }
}

}  // namespace

NumberFlags usable_numbers(const Combine& combine) {
    NumberFlags usable = combine.main_pool_flags;
    for (const int banker : combine.main_banker_flags.numbers()) usable.set(banker);
    return usable;
}

bool is_equally_spaced(BetNumbers numbers) {
    const auto step = [&](std::size_t to) { return std::int64_t(numbers[to]) - numbers[to - 1]; };
    for (std::size_t i = 2; i < numbers.size(); ++i) {
        if (step(i) != step(1)) return false;
    }
    return numbers.size() >= 3;
}

EnumeratedBets::EnumeratedBets(const Game& game)
    : type_(game.is_lotto ? BetType::all_different : BetType::straight),
      width_(game.playway_main_count),
      choices_(NumberFlags::range(game.number_min, game.number_max).numbers()) {}

EnumeratedBets::EnumeratedBets(const Combine& combine)
    : type_(combine.core.game.is_lotto ? BetType::all_different : combine.bet_type),
      width_(combine.bet_size()),
      bankers_(combine.main_banker_flags.numbers()),
      choices_(usable_numbers(combine).numbers()) {
    check_possible();
    if (type_ == BetType::all_different) {
        std::erase_if(choices_, [&](int number) { return combine.main_banker_flags.contains(number); });
    }
}

void EnumeratedBets::check_possible() const {
    if (type_ == BetType::one_pair && width_ < 2) throw Error("每注只有一个号码，无法组成组三。");
    const int most_different = type_ == BetType::one_pair ? width_ - 1 : width_;
    if (std::ssize(bankers_) > most_different) {
        throw Error(
            QString("胆码有%1个，而每注最多只有%2个不同的号码，无法组号。").arg(bankers_.size()).arg(most_different));
    }
    const int needed = type_ == BetType::all_different || type_ == BetType::one_pair ? most_different : 1;
    if (std::ssize(choices_) < needed) {
        throw Error(QString("可选号码和胆码共%1个，至少需要%2个才能组号。").arg(choices_.size()).arg(needed));
    }
}

std::int64_t EnumeratedBets::place_count() const {
    const int count = int(choices_.size());
    if (type_ == BetType::all_different) return countcombos(count, width_ - int(bankers_.size()));
    if (type_ != BetType::straight) return countcombos(count + width_ - 1, width_);
    std::int64_t tuples = 1;
    for (int position = 0; position < width_; ++position) {
        if (qMulOverflow(tuples, std::int64_t(count), &tuples)) throw_overflow();
    }
    return tuples;
}

void EnumeratedBets::walk(std::int64_t first, std::int64_t end, const Visit& visit) const {
    if (type_ == BetType::all_different) return walk_sets(first, end, visit);
    if (type_ == BetType::straight) return walk_tuples(first, end, visit);
    walk_non_falling(first, end, visit);
}

void EnumeratedBets::walk_sets(std::int64_t first, std::int64_t end, const Visit& visit) const {
    BetBuffer bet{};
    const auto fill = [&](std::int64_t place, BetNumbers indices) {
        auto banker = bankers_.begin();
        auto out = bet.begin();
        for (const int index : indices) {
            while (banker != bankers_.end() && *banker < choices_[index]) *out++ = *banker++;
            *out++ = choices_[index];
        }
        std::copy(banker, bankers_.end(), out);
        visit(place, BetNumbers(bet).first(width_));
    };
    walk_combinations(int(choices_.size()), width_ - int(bankers_.size()), first, end, fill);
}

void EnumeratedBets::walk_tuples(std::int64_t first, std::int64_t end, const Visit& visit) const {
    const int base = int(choices_.size());
    BetBuffer indices{};
    std::int64_t rest = first;
    for (int position = width_ - 1; position >= 0; --position, rest /= base) indices[position] = int(rest % base);

    BetBuffer bet{};
    const BetNumbers numbers = BetNumbers(bet).first(width_);
    for (std::int64_t place = first; place < end; ++place) {
        for (int position = 0; position < width_; ++position) bet[position] = choices_[indices[position]];
        if (holds_all(numbers, bankers_)) visit(place, numbers);
        for (int position = width_ - 1; position >= 0 && ++indices[position] == base; --position) indices[position] = 0;
    }
}

void EnumeratedBets::walk_non_falling(std::int64_t first, std::int64_t end, const Visit& visit) const {
    BetBuffer bet{};
    const BetNumbers numbers = BetNumbers(bet).first(width_);
    // Taking its position off each index turns the rising combinations into the non-falling ones.
    const auto fill = [&](std::int64_t place, BetNumbers indices) {
        for (int position = 0; position < width_; ++position) bet[position] = choices_[indices[position] - position];
        if (type_ == BetType::one_pair && !has_one_pair(numbers)) return;
        if (holds_all(numbers, bankers_)) visit(place, numbers);
    };
    walk_combinations(int(choices_.size()) + width_ - 1, width_, first, end, fill);
}

StoredBets::StoredBets(const Combine& combine, const BetList& bets)
    : bets_(bets),
      is_lotto_(combine.core.game.is_lotto),
      usable_(usable_numbers(combine)),
      bankers_(combine.main_banker_flags.numbers()) {}

void StoredBets::walk(std::int64_t first, std::int64_t end, const Visit& visit) const {
    std::vector<std::int32_t> bet(bets_.width);
    for (std::int64_t place = first; place < end; ++place) {
        std::ranges::copy(bets_.numbers(int(place)), bet.begin());
        if (is_lotto_) std::ranges::sort(bet);
        const bool in_pool = std::ranges::all_of(bet, [&](int number) { return usable_.contains(number); });
        if (in_pool && holds_all(bet, bankers_)) visit(place, bet);
    }
}

}  // namespace lumora
