#include "plans/magic/value_ranking.h"

#include <algorithm>

#include "platform/error.h"

namespace lumora::plans {

MagicRanking::MagicRanking(std::span<const std::int32_t> series, std::int32_t low, std::int32_t high, int follow_count)
    : series_(series), low_(low), high_(high), range_size_(std::int64_t(high) - low + 1), follow_count_(follow_count) {
    if (range_size_ < 1) throw_range_error();
}

std::int32_t MagicRanking::pick_ranked_formula_value(int target, std::int32_t selector_value) {
    while (counted_ < target - 1) count_follower(counted_++);
    const std::int64_t place = (selector_value % range_size_ + range_size_) % range_size_;
    return target < 3 ? ranked_at({}, place) : ranked_at(followers_[series_[target - 3]], place);
}

void MagicRanking::count_follower(int index) {
    const std::int32_t value = series_[index];
    if (value < low_ || value > high_) return;
    for (int match = std::max(index - follow_count_, 0); match < index; ++match) {
        Tallies& tallies = followers_[series_[match]];
        auto tally = std::ranges::lower_bound(tallies, value, {}, &Tally::value);
        if (tally == tallies.end() || tally->value != value) tally = tallies.insert(tally, {0, value});
        ++tally->count;
    }
}

std::int32_t MagicRanking::ranked_at(const Tallies& tallies, std::int64_t place) {
    const std::int64_t never_followed = range_size_ - std::ssize(tallies);
    if (place < never_followed) {
        std::int64_t value = low_ + place;
        for (const Tally& tally : tallies) value += tally.value <= value;
        return std::int32_t(value);
    }
    by_count_ = tallies;
    const auto picked = by_count_.begin() + (place - never_followed);
    std::ranges::nth_element(by_count_, picked);
    return picked->value;
}

}  // namespace lumora::plans
