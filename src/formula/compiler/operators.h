#pragma once

#include <optional>

#include "formula/compiler/node.h"

namespace lumora {

/// The node of a two-operand operator; nothing for a character that is none.
std::optional<Operand> make_operation(char symbol, const Operand& left, const Operand& right);

}  // namespace lumora
