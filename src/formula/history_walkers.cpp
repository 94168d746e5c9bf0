#include "formula/history_walkers.h"

#include <algorithm>

namespace lumora {
namespace {

/// The omission of a number that passes `test` among the `count` that follow the first `skipped` of a draw.
std::int32_t gap(DrawRef at, int count, int skipped, auto test) {
    const auto draws = at.earlier_draws();
    const auto match = std::find_if(draws.rbegin(), draws.rend(), [&](const draw_record& draw) {
        return std::ranges::any_of(draw.numbers(count, skipped), test);
    });
    return std::int32_t(match - draws.rbegin());
}

}  // namespace

std::int32_t main_number_gap(DrawRef at, std::int32_t number) {
    return gap(at, at.game().playway_main_count, 0, [=](std::int32_t n) { return n == number; });
}

std::int32_t extra_number_gap(DrawRef at, std::int32_t number) {
    const Game& game = at.game();
    return gap(at, game.playway_extra_count, game.playway_main_count, [=](std::int32_t n) { return n == number; });
}

std::int32_t main_tail_gap(DrawRef at, std::int32_t tail) {
    return gap(at, at.game().playway_main_count, 0, [=](std::int32_t n) { return n % 10 == tail; });
}

std::int32_t f_num1yl_toall(DrawRef at) {
    return extra_number_gap(at, f_num1(at));
}

std::int32_t f_num2yl_toall(DrawRef at) {
    return extra_number_gap(at, f_num2(at));
}

std::int32_t z_ylhz(DrawRef at) {
    std::int32_t sum = 0;
    for (const std::int32_t number : at.main_numbers()) sum += main_number_gap(at, number);
    return sum;
}

}  // namespace lumora
