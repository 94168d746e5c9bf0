#pragma once

#include <atomic>
#include <mutex>
#include <optional>

#include "formula/compiler/node.h"

namespace lumora {

/// The making of a tree that serves one history, and the means by which such a tree saves work.
class Preparation {
public:
    enum class Purpose { some_draws, most_draws, candidates };

    Preparation(const History& history, Purpose purpose) : history_(history), purpose_(purpose) {}

    const History& history() const { return history_; }
    bool is_for_candidates() const { return purpose_ == Purpose::candidates; }

    /// Whether the values of `operand` at the draws of the table stay the same for the whole run.
    bool is_settled(const Operand& operand) const { return !is_for_candidates() || !operand.travel().looks_ahead; }

    /// How many draws to walk before turning to a table of the whole history, which a short series would not repay.
    int short_walk() const { return purpose_ == Purpose::some_draws ? 64 : 0; }

    /// Claims memory for one entry per draw; false when the tree has had its share.
    bool claim_table();

    /// `operand`, evaluated at most once at each draw of the table.
    Operand remembered(const Operand& operand);

    /// For an operand to which each main number adds its own share: a candidate's shares are looked up.
    Operand summed_by_number(const Operand& operand) const;

private:
    const History& history_;
    Purpose purpose_;
    std::size_t entries_left_ = 16'000'000;
};

/// A table that is built when it is first needed, by whichever thread comes first.
template <typename Table>
class OnDemand {
public:
    template <typename... Sources>
    const Table& get(const Sources&... sources) const {
        if (!ready_.load(std::memory_order_acquire)) {
            const std::scoped_lock lock(mutex_);
            if (!table_) table_.emplace(sources...);
            ready_.store(true, std::memory_order_release);
        }
        return *table_;
    }

private:
    mutable std::atomic<bool> ready_ = false;
    mutable std::mutex mutex_;
    mutable std::optional<Table> table_;
};

/// For a pass through the history: the records lie too far apart for the processor to fetch them ahead by itself.
inline void prefetch_ahead(const History& history, int number) {
    const std::size_t index = std::size_t(number) + 24;
    if (index >= history.draws().size()) return;
    __builtin_prefetch(&history.draws()[index].fields[1]);
    __builtin_prefetch(&history.draws()[index].fields[max_positions]);
}

/// Nothing where the evaluation fails. Whoever needs that value later evaluates again, and so meets the same error.
std::optional<std::int32_t> value_unless_failing(const Operand& operand, DrawRef at);

}  // namespace lumora
