#pragma once

#include <QStringList>
#include <array>
#include <unordered_map>

#include "core/game.h"
#include "stats/groups/group_space.h"

namespace lumora::stats {

inline constexpr int max_group_positions = 5;

/// The omission statistics of every group of numbers at some positions. Only the groups that were drawn are stored:
/// all others share one set of figures.
class GroupQuery {
public:
    static constexpr int index_column = 0;
    static constexpr int group_column = 1;
    static QStringList headings();

    /// Has no groups.
    GroupQuery() = default;
    /// `positions` are fields of the draws, and too many throw. Without positions or draws there are no groups.
    GroupQuery(const Game& game, std::span<const draw_record> draws, std::span<const int> positions, bool ordered);

    std::int64_t group_count() const { return space_.count(); }
    /// The groups that were drawn, in no order.
    std::vector<std::int64_t> drawn_groups() const;
    /// The group that `text` names exactly as its column does.
    std::optional<std::int64_t> find(const QString& text) const;

    QString text(std::int64_t group, int column) const;
    /// Orders the groups as the column's texts do.
    std::int64_t key(std::int64_t group, int column) const;
    /// The key, in a column of figures, of every group that was never drawn.
    std::int64_t undrawn_key(int column) const { return hundredths(undrawn_, column); }

private:
    /// What a walk from the latest draw backwards has seen of a group.
    struct Tally {
        /// The group came up `age` draws before the latest.
        void hit(int age);
        /// Ends the gap that began after the previous hit.
        void close_gap(int age);

        int hits = 0;
        int run = 0;
        int longest_run = 0;
        int run_draws = 0;
        std::optional<int> run_omission;
        std::array<int, 3> gaps{};  ///< the latest first
        int largest_gap = 0;
        int gap_start = 0;
    };

    std::int64_t hundredths(const Tally& tally, int column) const;

    GroupSpace space_;
    int draw_count_ = 0;
    std::unordered_map<std::int64_t, Tally> drawn_;
    Tally undrawn_;
};

}  // namespace lumora::stats
