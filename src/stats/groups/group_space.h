#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace lumora::stats {

/// All groups of `size` distinct numbers out of low..high in lexicographic order, counted from 0. There can be
/// billions, so they are computed and never stored.
struct GroupSpace {
    int low = 1;
    int high = 0;
    int size = 0;
    bool ordered = true;  ///< 直选: every order is a group of its own; 组选: the numbers ascend

    std::int64_t count() const;
    std::vector<std::int32_t> group_at(std::int64_t index) const;
    /// Nothing for numbers that are no group.
    std::optional<std::int64_t> index_of(std::span<const std::int32_t> numbers) const;

    /// The groups that `size` drawn numbers hit. Where a number repeats, no ordered group is hit, but every unordered
    /// one that holds them all.
    std::vector<std::int64_t> groups_hit_by(std::vector<std::int32_t> drawn) const;
};

}  // namespace lumora::stats
