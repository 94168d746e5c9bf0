#include "plans/recommend/seed_search.h"

#include <algorithm>

namespace lumora::plans {

bool recommendation_condition::counts(std::int32_t draw, ZoneHits hits, const Game& game) const {
    return draw >= first_draw && draw <= last_draw && (main_hits == any_hits || main_hits == hits.main) &&
           (game.playway_extra_count == 0 || extra_hits == any_hits || extra_hits == hits.extra);
}

QString recommendation_condition::line(const Core& core) const {
    QString text = QString("%1期至%2期（共%3期内），").arg(first_draw).arg(last_draw).arg(draw_count);
    if (main_hits != any_hits) text += "中出" + core.type().main_label + QString::number(main_hits) + "个，";
    if (core.game.playway_extra_count > 0 && extra_hits != any_hits) {
        text += "而且" + core.type().extra_label + "中出" + QString::number(extra_hits) + "个，";
    }
    return text + QString("符合条件的%1%2注").arg(at_most ? "<=" : ">=").arg(threshold);
}

SeedSearch::SeedSearch(Recommender recommender, recommendation_scheme start, const RecommendationKind& kind,
                       std::vector<recommendation_condition> conditions)
    : recommender_(std::move(recommender)),
      scheme_(start),
      kind_(kind),
      conditions_(std::move(conditions)),
      counters_(conditions_.size()),
      tries_left_(recommender_.seed_count() - 1) {
    if (!kind.multiple) recommender_.store_rows();
    for (int target = 0; target < recommender_.next_draw(); ++target) {
        const auto covers = [draw = recommender_.draws()[target].id()](const recommendation_condition& condition) {
            return draw >= condition.first_draw && draw <= condition.last_draw;
        };
        if (std::ranges::any_of(conditions_, covers)) targets_.push_back(target);
    }
}

bool SeedSearch::step() {
    if (tries_left_ == 0) return true;
    if (judged_ == targets_.size()) return conclude_seed();
    count_hits(targets_[judged_++]);
    return false;
}

void SeedSearch::count_hits(int target) {
    const std::int32_t draw = recommender_.draws()[target].id();
    for (const RecommendedBet& bet : recommender_.recommend(scheme_, kind_, target)) {
        const ZoneHits hits = recommender_.hits(bet, kind_, target);
        for (std::size_t i = 0; i < conditions_.size(); ++i)
            counters_[i] += conditions_[i].counts(draw, hits, recommender_.game());
    }
}

bool SeedSearch::conclude_seed() {
    if (std::ranges::equal(conditions_, counters_, &recommendation_condition::is_met_by)) {
        found_ = scheme_.seed_row;
        return true;
    }
    scheme_.seed_row = scheme_.seed_row % recommender_.seed_count() + 1;
    std::ranges::fill(counters_, 0);
    judged_ = 0;
    return --tries_left_ == 0;
}

}  // namespace lumora::plans
