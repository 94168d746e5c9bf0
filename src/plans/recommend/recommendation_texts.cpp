#include "plans/recommend/recommendation_texts.h"

#include "platform/text.h"

namespace lumora::plans {
namespace {

QString zones_text(std::span<const std::int32_t> main, std::span<const std::int32_t> extra, const Game& game) {
    const auto number_text = [&](int number) { return game.number_text(number); };
    return join(main, " ", number_text) + (extra.empty() ? "" : " + " + join(extra, " ", number_text));
}

}  // namespace

QString recommended_bet_text(const RecommendedBet& bet, const Game& game) {
    return zones_text(bet.main, bet.extra, game);
}

QString drawn_numbers_text(const draw_record& draw, const Game& game) {
    return zones_text(game.main_numbers(draw), game.extra_numbers(draw), game);
}

QString zone_hits_text(ZoneHits hits, const Game& game) {
    return game.playway_extra_count > 0 ? QString("%1+%2").arg(hits.main).arg(hits.extra) : QString::number(hits.main);
}

QString hit_tally_text(const HitTally& tally, const Game& game, const QString& unit) {
    if (tally.empty()) return "没有推荐结果";
    return join(tally, "，", [&](const auto& entry) {
        return QString("中%1个：%2").arg(zone_hits_text(entry.first, game)).arg(entry.second) + unit;
    });
}

HistoryCheck check_recommendation_history(Recommender recommender, recommendation_scheme scheme,
                                          const RecommendationKind& kind, int first, int last) {
    recommender.store_rows();
    std::vector<HitTally> tallies;
    HitTally total;
    for (int target = first; target <= last; ++target) {
        HitTally& tally = tallies.emplace_back();
        for (const RecommendedBet& bet : recommender.recommend(scheme, kind, target))
            ++tally[recommender.hits(bet, kind, target)];
        for (const auto& [hits, count] : tally) total[hits] += count;
    }

    const Game& game = recommender.game();
    HistoryCheck check{.headings = {"期号", "开奖号"}};
    for (const auto& entry : total) check.headings << "中" + zone_hits_text(entry.first, game) + "个";
    const auto add_row = [&](QStringList row, const HitTally& tally) {
        for (const auto& entry : total)
            row << (tally.contains(entry.first) ? QString("%1注").arg(tally.at(entry.first)) : QString());
        check.rows << row;
    };
    for (int target = first; const HitTally& tally : tallies) {
        const draw_record& draw = recommender.draws()[target++];
        add_row({QString::number(draw.id()), drawn_numbers_text(draw, game)}, tally);
    }
    add_row({"合计", QString("%1期").arg(tallies.size())}, total);
    return check;
}

}  // namespace lumora::plans
