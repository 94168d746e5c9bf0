#include "plans/magic/value_ranking.h"

#include <algorithm>

#include "platform/arithmetic.h"
#include "platform/error.h"

namespace lumora::plans {

MagicRanking::MagicRanking(std::span<const std::int32_t> series, std::int32_t low, std::int32_t high, int follow_count)
    : series_(series), low_(low), high_(high), range_size_(std::int64_t(high) - low + 1), follow_count_(follow_count) {
    if (range_size_ < 1) throw_range_error();
}

void MagicRanking::advance_to(int target) {
    for (; counted_ < target - 1; ++counted_) {
        const std::int32_t value = series_[counted_];
        if (value < low_ || value > high_) continue;
        for (int match = std::max(counted_ - follow_count_, 0); match < counted_; ++match)
            followers_[series_[match]].add(value);
    }
}

std::int32_t MagicRanking::pick_ranked_formula_value(int target, std::int32_t selector_value) {
    advance_to(target);
    const std::int64_t place = floor_mod(selector_value, range_size_);
    return target < 3 ? ranked_at({}, place) : ranked_at(followers_[series_[target - 3]], place);
}

std::vector<std::int32_t> MagicRanking::pick_values(int first, std::span<const std::int32_t> selector_values) {
    std::vector<std::int32_t> picks;
    picks.reserve(selector_values.size());
    for (int target = first; const std::int32_t value : selector_values)
        picks.push_back(pick_ranked_formula_value(target++, value));
    return picks;
}

void MagicRanking::Followers::add(std::int32_t value) {
    auto tally = std::ranges::find(ranking, value, &Tally::value);
    if (tally == ranking.end()) {
        values.insert(std::ranges::lower_bound(values, value), value);
        tally = ranking.insert(ranking.begin(), {0, value});
    }
    const Tally raised{tally->count + 1, value};
    for (; tally + 1 != ranking.end() && tally[1] < raised; ++tally) *tally = tally[1];
    *tally = raised;
}

std::int32_t MagicRanking::ranked_at(const Followers& followers, std::int64_t place) const {
    const std::int64_t never_followed = range_size_ - std::ssize(followers.values);
    if (place >= never_followed) return followers.ranking[place - never_followed].value;
    // Counts up from the lowest value, passing over those that did follow.
    std::int64_t value = low_ + place;
    for (const std::int32_t follower : followers.values) value += follower <= value;
    return std::int32_t(value);
}

}  // namespace lumora::plans
