#include "formula/quick/program.h"

#include <array>

#include "formula/checked.h"

namespace lumora {
namespace {

/// Takes `b` off `a` for as long as `a` is the greater.
std::int32_t fold(std::int32_t a, std::int32_t b) {
    if (a <= b) return a;
    if (b < 0) throw_overflow();
    return checked_mod(a - 1, b) + 1;
}

std::int32_t apply(std::int32_t a, char16_t joint, std::int32_t b) {
    switch (joint) {
        case '+': return checked_add(a, b);
        case '-': return checked_sub(a, b);
        case '*': return checked_mul(a, b);
        case '/': return checked_div(a, b);
        case '%': return checked_mod(a, b);
        case '!': return fold(a, b);
        case '&': return checked_mul(a, b) != 0;
        case '#': return a != 0 || b != 0;
        case '>': return a > b;
        case '<': return a < b;
        case '=': return a == b;
        default: return b;
    }
}

}  // namespace

std::int32_t tgs::Program::run(DrawRef at) const {
    std::array<std::pair<std::int32_t, char16_t>, max_open_parentheses> suspended;
    int open = 0;
    std::int32_t value = 0;
    for (const QuickStep& step : steps) {
        switch (step.kind) {
            case QuickStep::Kind::operand: value = apply(value, step.joint, step.operand(at)); break;
            case QuickStep::Kind::open: suspended[open++] = {std::exchange(value, 0), step.joint}; break;
            case QuickStep::Kind::close:
                --open;
                value = apply(suspended[open].first, suspended[open].second, value);
                break;
        }
    }
    if (raised) throw *raised;
    return value;
}

}  // namespace lumora
