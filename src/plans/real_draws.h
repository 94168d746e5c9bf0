#pragma once

#include "core/core.h"

namespace lumora::plans {

/// The working set without the prediction row that may end it.
inline std::span<const draw_record> real_draws(const Core& core) {
    const auto draws = core.working_set.records();
    return draws.empty() || draws.back().is_real() ? draws : draws.first(draws.size() - 1);
}

}  // namespace lumora::plans
