#include "formula/compiler/operators.h"

#include <array>
#include <functional>

#include "formula/checked.h"

namespace lumora {
namespace {

/// Subtracts b until a is no greater, and gives b for 0: a positive number lands in 1..b.
std::int32_t fold(std::int32_t a, std::int32_t b) {
    if (a <= b) return a != 0 ? a : b;
    if (b < 0) throw_overflow();
    return checked_mod(a - 1, b) + 1;
}

template <auto apply>
class OperatorNode final : public tbtreenode {
public:
    OperatorNode(const Operand& left, const Operand& right)
        : tbtreenode(travel_of(std::array{left, right})), left_(left), right_(right) {}

    std::int32_t value(DrawRef at) const override {
        const std::int32_t left = left_.value(at);
        return apply(left, right_.value(at));
    }

    Operand prepared(const Operand&, Preparation& preparation) const override {
        return make_node<OperatorNode>(left_.prepared(preparation), right_.prepared(preparation));
    }

private:
    Operand left_;
    Operand right_;
};

template <auto apply>
Operand operation(const Operand& left, const Operand& right) {
    if (left.is_constant() && right.is_constant()) {
        try {
            return Operand(apply(left.constant(), right.constant()));
        } catch (const Error&) {
            // The error belongs to the evaluation, which may never come this way.
        }
    }
    return make_node<OperatorNode<apply>>(left, right);
}

}  // namespace

std::optional<Operand> make_operation(char symbol, const Operand& left, const Operand& right) {
    switch (symbol) {
        case '&': return operation<std::bit_and<>{}>(left, right);
        case '#': return operation<std::bit_or<>{}>(left, right);
        case '^': return operation<std::bit_xor<>{}>(left, right);
        case '>': return operation<std::greater<>{}>(left, right);
        case '<': return operation<std::less<>{}>(left, right);
        case '=': return operation<std::equal_to<>{}>(left, right);
        case '+': return operation<checked_add>(left, right);
        case '-': return operation<checked_sub>(left, right);
        case '*': return operation<checked_mul>(left, right);
        case '/': return operation<checked_div>(left, right);
        case '%': return operation<checked_mod>(left, right);
        case '!': return operation<fold>(left, right);
        default: return std::nullopt;
    }
}

}  // namespace lumora
