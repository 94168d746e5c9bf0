#include "core/bet_list.h"

#include "platform/error.h"

namespace lumora {

bet_row bet_row::of(std::span<const std::int32_t> numbers) {
    if (numbers.size() > max_bet_width) throw_range_error();
    bet_row bet;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (numbers[i] < 0 || numbers[i] > 255) throw_range_error();
        bet.numbers[i] = std::uint8_t(numbers[i]);
    }
    return bet;
}

void BetList::add(const bet_row& bet) {
    if (is_full()) throw Error(QString("投注结果列表已满（最多%1注）").arg(max_bets));
    rows.push_back(bet);
}

}  // namespace lumora
