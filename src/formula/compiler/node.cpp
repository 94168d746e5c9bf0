#include "formula/compiler/node.h"

#include <algorithm>

namespace lumora {

Travel travel_of(std::span<const Operand> operands) {
    Travel all;
    for (const Operand& operand : operands) {
        all.looks_ahead |= operand.travel().looks_ahead;
        all.visits = std::max(all.visits, operand.travel().visits);
    }
    return all;
}

Operand tbtreenode::prepared(const Operand& self, Preparation&) const {
    return self;
}

}  // namespace lumora
