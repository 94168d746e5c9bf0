#pragma once

#include <algorithm>
#include <cstdint>
#include <span>

namespace lumora::plans {

/// How many of `numbers` are among `others`; one that stands twice in `numbers` counts twice.
inline int count_among(std::span<const std::int32_t> numbers, std::span<const std::int32_t> others) {
    const auto is_among = [&](std::int32_t number) { return std::ranges::find(others, number) != others.end(); };
    return int(std::ranges::count_if(numbers, is_among));
}

}  // namespace lumora::plans
