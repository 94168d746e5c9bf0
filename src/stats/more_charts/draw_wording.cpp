#include "stats/more_charts/draw_wording.h"

#include "platform/text.h"

namespace lumora::stats {

QStringList position_headings(const Core& core, const QString& suffix) {
    QStringList headings;
    for (int position = 1; position <= core.game.playway_main_count; ++position) {
        headings << core.type().main_label + QString::number(position) + suffix;
    }
    const int specials = core.game.playway_extra_count;
    for (int position = 1; position <= specials; ++position) {
        headings << core.type().extra_label + (specials > 1 ? QString::number(position) : QString()) + suffix;
    }
    return headings;
}

QString spaced_numbers(std::span<const std::int32_t> numbers) {
    return terminated(numbers, " ", inttostr2);
}

QString spaced_draw(const Game& game, const draw_record& draw, const QString& divider) {
    QString text = spaced_numbers(game.main_numbers(draw));
    if (game.playway_extra_count > 0) text += divider + spaced_numbers(game.extra_numbers(draw));
    return text;
}

}  // namespace lumora::stats
