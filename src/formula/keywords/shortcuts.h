#pragma once

#include "formula/keywords/keyword.h"

// Faster nodes for prepared calls. Each gives exactly the values and errors of the plain call, and leaves to that
// whatever it has no table for.
namespace lumora {

/// For a keyword that maps its first argument to a result, whatever the draw: a table of the results.
Operand by_first_argument(const PreparedCall& call);

/// For a keyword to which each main number adds a share that the other numbers do not affect: a table of the shares.
Operand by_number(const PreparedCall& call);
/// The same for a keyword whose shares are independent only while no number is repeated.
Operand by_distinct_number(const PreparedCall& call);

/// For `ylz` and `ylz_limit`: an index of where each value last occurred.
Operand by_last_occurrence(const PreparedCall& call);

/// For `e_same`: a row of bits for each number, with one bit for each draw.
Operand by_number_bits(const PreparedCall& call);

}  // namespace lumora
