#pragma once

#include <array>
#include <cstdint>

#include "formula/draw_ref.h"

// The orders in which the dynamic number matrices lay out the main numbers or, with `tails`, the last digits 0..9.
// Both look only at the draws before `at`, and put the smaller of two equally ranked values first.
namespace lumora {

/// The values in their order, then 99 in every slot that is left. More than 100 values throw the range error.
using NumberOrdering = std::array<std::int32_t, 100>;

/// By how often each came up in the last `window` draws.
NumberOrdering numbers_by_recent_frequency(DrawRef at, bool descending, int window, bool tails);

/// By omission: 0 for a value of the previous draw, and -1 for one that never came up.
NumberOrdering numbers_by_omission(DrawRef at, bool descending, bool tails);

}  // namespace lumora
