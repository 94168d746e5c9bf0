#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

namespace lumora::plans {

/// The magic algorithm. It looks at what followed the earlier draws on which a formula had the value that it had two
/// draws before the target, and ranks the values of a range by how often they did, the rarest first.
///
/// The counts grow with the target, so a walk over the whole history counts each draw once.
class MagicRanking {
public:
    /// `series` holds the formula's value at every draw and must outlive this. `follow_count` draws after each match
    /// are counted. An empty range throws the range error.
    MagicRanking(std::span<const std::int32_t> series, std::int32_t low, std::int32_t high, int follow_count);

    /// Counts the draws before record `target`, which may lie one past the series. Targets must not descend.
    void advance_to(int target);
    /// Advances to `target`, and gives the value that `selector_value` picks for it.
    std::int32_t pick_ranked_formula_value(int target, std::int32_t selector_value);
    /// The picks for the targets from `first` on, one for each of the `selector_values`.
    std::vector<std::int32_t> pick_values(int first, std::span<const std::int32_t> selector_values);

private:
    struct Tally {
        int count;
        std::int32_t value;

        auto operator<=>(const Tally&) const = default;
    };
    /// What followed one value. Those that never did are left out, as the range may be vast.
    struct Followers {
        void add(std::int32_t value);

        std::vector<std::int32_t> values;  ///< ascending
        std::vector<Tally> ranking;        ///< ascending, and kept so: a pick costs no sorting
    };

    std::int32_t ranked_at(const Followers& followers, std::int64_t place) const;

    std::span<const std::int32_t> series_;
    std::int32_t low_;
    std::int32_t high_;
    std::int64_t range_size_;
    int follow_count_;
    int counted_ = 0;
    std::unordered_map<std::int32_t, Followers> followers_;
};

}  // namespace lumora::plans
