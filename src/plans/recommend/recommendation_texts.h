#pragma once

#include <QStringList>
#include <map>

#include "plans/recommend/recommender.h"

namespace lumora::plans {

/// "01 05 12 + 07"
QString recommended_bet_text(const RecommendedBet& bet, const Game& game);
/// The numbers of a draw, in the same form.
QString drawn_numbers_text(const draw_record& draw, const Game& game);
/// "3", or "3+1" in a game with special numbers.
QString zone_hits_text(ZoneHits hits, const Game& game);

/// How often each count of hits came about.
using HitTally = std::map<ZoneHits, int, std::greater<>>;
/// "中4个：2注，中3个：10注", the best first.
QString hit_tally_text(const HitTally& tally, const Game& game, const QString& unit);

/// 历史验证: how many single bets had each count of hits, draw by draw.
struct HistoryCheck {
    QStringList headings;
    QList<QStringList> rows;  ///< the last holds the totals
};
HistoryCheck check_recommendation_history(Recommender recommender, recommendation_scheme scheme,
                                          const RecommendationKind& kind, int first, int last);

}  // namespace lumora::plans
