#include "formula/keywords/value_classes.h"

namespace lumora {

std::int32_t value_trend_class(const Operand& formula, DrawRef at) {
    const std::int32_t now = formula.value(at);
    const std::int32_t previous = formula.value(at.earlier(1));
    return (previous >= now) + (previous > now);
}

bool value_fell_or_held(const Operand& formula, DrawRef at) {
    return value_trend_class(formula, at) != 0;
}

std::int32_t neighbour_class(std::int32_t x, ValueSpan previous) {
    if (has_value(previous, x)) return 2;
    return std::ranges::none_of(previous, [x](std::int32_t value) { return checked_distance(x, value) == 1; });
}

std::int32_t repeat_class(std::int32_t x, ValueSpan previous, ValueSpan before_previous) {
    return has_value(previous, x) ? 0 : has_value(before_previous, x) ? 1 : 2;
}

DigitHeat::DigitHeat(Arguments list, const DrawWalk& walk, std::int32_t counting_mode) {
    for (const DrawRef draw : walk) {
        std::array<bool, 10> seen{};
        for (const Operand& formula : list) {
            const std::int32_t digit = tallied_digit(formula.value(draw));
            counts_[digit] += !std::exchange(seen[digit], true) || counting_mode == 1;
        }
    }
}

}  // namespace lumora
