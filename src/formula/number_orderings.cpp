#include "formula/number_orderings.h"

#include <algorithm>
#include <numeric>
#include <ranges>

#include "formula/checked.h"

namespace lumora {
namespace {

/// A key for each main number, or for each last digit, and the order that the keys give.
class KeyedValues {
public:
    KeyedValues(const Game& game, bool tails, std::int32_t start_key)
        : game_(game),
          tails_(tails),
          low_(tails ? 0 : game.number_min),
          count_(checked_range(tails ? 10 : game.number_count(), 0, int(keys_.size()))) {
        keys_.fill(start_key);
    }

    int count() const { return count_; }

    /// Calls `update` with the key of each main number. The zeros of a blank prediction row may have none.
    template <typename Update>
    void update_keys(const draw_record& draw, Update update) {
        for (const std::int64_t number : game_.main_numbers(draw)) {
            const std::int64_t index = (tails_ ? number % 10 : number) - low_;
            if (index >= 0 && index < count_) update(keys_[index]);
        }
    }

    NumberOrdering ordering(bool descending) const {
        NumberOrdering values;
        values.fill(99);
        const auto ranked = std::span(values).first(count_);
        std::iota(ranked.begin(), ranked.end(), low_);
        std::ranges::sort(ranked, {}, [&](std::int32_t value) {
            return std::pair(descending ? -keys_[value - low_] : keys_[value - low_], value);
        });
        return values;
    }

private:
    NumberOrdering keys_;
    const Game& game_;
    bool tails_;
    int low_;
    int count_;
};

}  // namespace

NumberOrdering numbers_by_recent_frequency(DrawRef at, bool descending, int window, bool tails) {
    KeyedValues counts(at.game(), tails, 0);
    for (const draw_record& draw : at.earlier_draws(window)) counts.update_keys(draw, [](auto& count) { ++count; });
    return counts.ordering(descending);
}

NumberOrdering numbers_by_omission(DrawRef at, bool descending, bool tails) {
    constexpr std::int32_t never_seen = -1;
    KeyedValues omissions(at.game(), tails, never_seen);
    int unseen = omissions.count();
    std::int32_t passed = 0;
    for (const draw_record& draw : at.earlier_draws() | std::views::reverse) {
        omissions.update_keys(draw, [&](auto& omission) {
            if (omission != never_seen) return;
            omission = passed;
            --unseen;
        });
        if (unseen == 0) break;
        ++passed;
    }
    return omissions.ordering(descending);
}

}  // namespace lumora
