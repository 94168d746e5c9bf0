#include "stats/groups/group_space.h"

#include <algorithm>
#include <numeric>

#include "core/combinations.h"

namespace lumora::stats {
namespace {

/// In how many ways `size` of `count` numbers can be lined up.
std::int64_t arrangements(int count, int size) {
    std::int64_t ways = 1;
    for (int placed = 0; placed < size; ++placed) ways *= std::max(count - placed, 0);
    return ways;
}

std::vector<std::int32_t> all_numbers(const GroupSpace& space) {
    std::vector<std::int32_t> numbers(space.high - space.low + 1);
    std::iota(numbers.begin(), numbers.end(), space.low);
    return numbers;
}

}  // namespace

std::int64_t GroupSpace::count() const {
    if (size == 0) return 0;
    return ordered ? arrangements(high - low + 1, size) : countcombos(high - low + 1, size);
}

std::vector<std::int32_t> GroupSpace::group_at(std::int64_t index) const {
    if (!ordered) return combination_at(index + 1, low, high, size);
    std::vector<std::int32_t> unused = all_numbers(*this);
    std::vector<std::int32_t> group;
    for (int remaining = size - 1; remaining >= 0; --remaining) {
        const std::int64_t groups_per_number = arrangements(int(unused.size()) - 1, remaining);
        const auto number = unused.begin() + index / groups_per_number;
        group.push_back(*number);
        unused.erase(number);
        index %= groups_per_number;
    }
    return group;
}

std::optional<std::int64_t> GroupSpace::index_of(std::span<const std::int32_t> numbers) const {
    if (size == 0 || std::ssize(numbers) != size) return std::nullopt;
    if (!ordered) {
        const std::int64_t row = findcombo(numbers, low, high);
        return row > 0 ? std::optional(row - 1) : std::nullopt;
    }
    std::int64_t index = 0;
    for (int place = 0; place < size; ++place) {
        const std::int32_t number = numbers[place];
        const auto used = numbers.first(place);
        if (number < low || number > high || std::ranges::count(used, number) > 0) return std::nullopt;
        const auto smaller_unused = number - low - std::ranges::count_if(used, [&](int n) { return n < number; });
        index = index * (high - low + 1 - place) + smaller_unused;
    }
    return index;
}

std::vector<std::int64_t> GroupSpace::groups_hit_by(std::vector<std::int32_t> drawn) const {
    std::vector<std::int64_t> hit;
    if (!ordered) {
        std::ranges::sort(drawn);
        drawn.erase(std::ranges::unique(drawn).begin(), drawn.end());
    }
    if (std::ssize(drawn) == size) {
        if (const auto index = index_of(drawn)) hit.push_back(*index);
        return hit;
    }
    std::vector<std::int32_t> group(size);
    enumcombos(low, high, size - int(drawn.size()), [&](std::span<const std::int32_t> others) {
        std::ranges::merge(drawn, others, group.begin());
        if (const auto index = index_of(group)) hit.push_back(*index);
    });
    return hit;
}

}  // namespace lumora::stats
