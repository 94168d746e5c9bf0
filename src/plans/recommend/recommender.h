#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/core.h"

namespace lumora::plans {

inline constexpr int max_lucky_number = 100;
inline constexpr int max_recommended_bets = 1000;
inline constexpr int max_recommended_numbers = 50;

struct recommendation_scheme {
    std::int32_t lucky_number = 8;
    std::int32_t seed_row = 1;

    bool operator==(const recommendation_scheme&) const = default;
};

/// A single bet, or the numbers of a multiple one; both zones ascend.
struct RecommendedBet {
    std::vector<std::int32_t> main;
    std::vector<std::int32_t> extra;

    bool operator==(const RecommendedBet&) const = default;
};

/// What a scheme is asked for.
struct RecommendationKind {
    bool multiple = false;
    int count = 1;        ///< single bets, or the main numbers of the multiple one
    int extra_count = 0;  ///< the special numbers of the multiple one
};

struct ZoneHits {
    int main = 0;
    int extra = 0;

    auto operator<=>(const ZoneHits&) const = default;
};

/// The table of all combinations of the main numbers, or of the special ones, and the row of each draw in it.
class RecommendationZone {
public:
    RecommendationZone(int low, int high, int size);

    std::int64_t row_count() const { return row_count_; }
    /// A draw that is no combination has row 0.
    void add_draw(std::span<const std::int32_t> numbers);
    std::int64_t row_of_draw(int index) const { return rows_[index]; }
    /// Keeps the rows at hand, unless there are very many.
    void store_rows();

    /// The combination that lies `shift` rows after that of a draw, counting on from the first row after the last.
    std::vector<std::int32_t> shifted(int index, std::int64_t shift) const;
    /// The first `count` numbers once the draws before `target` have shuffled them.
    std::vector<std::int32_t> shuffled(int target, std::int64_t shift, int count) const;

private:
    int low_;
    int high_;
    int size_;
    std::int64_t row_count_;
    std::vector<std::int64_t> rows_;
    std::vector<std::int32_t> stored_;
};

/// Derives recommendations from the real draws of the working set, of which it keeps a copy. A target is the index of
/// a draw, or the count of the draws for the next one.
class Recommender {
public:
    explicit Recommender(const Core& core);

    const Game& game() const { return game_; }
    const std::vector<draw_record>& draws() const { return draws_; }
    int next_draw() const { return int(draws_.size()); }
    /// The seed rows are 1 to this.
    std::int32_t seed_count() const;
    /// Makes single bets cheaper, for a search that forms millions.
    void store_rows() { main_.store_rows(); }

    /// A single bet for each of the `count` draws before the target, as far as they exist; or the one multiple bet.
    std::vector<RecommendedBet> recommend(recommendation_scheme scheme, const RecommendationKind& kind,
                                          int target) const;
    ZoneHits hits(const RecommendedBet& bet, const RecommendationKind& kind, int target) const;

private:
    Game game_;
    std::vector<draw_record> draws_;
    RecommendationZone main_;
    RecommendationZone extra_;
};

}  // namespace lumora::plans
