#pragma once

#include <optional>

#include "plans/recommend/recommender.h"

namespace lumora::plans {

inline constexpr int max_recommendation_conditions = 20;

/// How many recommended bets must, or may, have had certain hits within a range of draws.
struct recommendation_condition {
    static constexpr std::int32_t any_hits = -1;

    std::int32_t first_draw = 0;
    std::int32_t last_draw = 0;
    std::int32_t draw_count = 0;  ///< only shown
    std::int32_t main_hits = any_hits;
    std::int32_t extra_hits = any_hits;
    bool at_most = false;  ///< "<=" in place of ">="
    std::int32_t threshold = 0;

    bool counts(std::int32_t draw, ZoneHits hits, const Game& game) const;
    bool is_met_by(std::int64_t count) const { return at_most ? count <= threshold : count >= threshold; }
    QString line(const Core& core) const;

    bool operator==(const recommendation_condition&) const = default;
};

/// Walks over the seed rows, from that of `start` on, until one meets every condition.
class SeedSearch {
public:
    SeedSearch(Recommender recommender, recommendation_scheme start, const RecommendationKind& kind,
               std::vector<recommendation_condition> conditions);

    /// Judges one draw under one seed; true when the search is over.
    bool step();
    std::optional<std::int32_t> found() const { return found_; }

private:
    void count_hits(int target);
    bool conclude_seed();

    Recommender recommender_;
    recommendation_scheme scheme_;
    RecommendationKind kind_;
    std::vector<recommendation_condition> conditions_;
    std::vector<std::int64_t> counters_;
    std::vector<int> targets_;  ///< the draws that lie in any condition's range
    std::size_t judged_ = 0;
    std::int32_t tries_left_;
    std::optional<std::int32_t> found_;
};

}  // namespace lumora::plans
