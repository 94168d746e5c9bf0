#include "core/working_set.h"

#include <algorithm>

namespace lumora {

Game game_of(const tcpstyle& type) {
    return {.type_main_count = type.main_count,
            .type_extra_count = type.extra_count,
            .playway_main_count = std::min(type.main_count, max_positions),
            .playway_extra_count = std::min(type.extra_count, max_positions),
            .number_min = type.main_min,
            .number_max = type.main_max,
            .extra_min = type.extra_min,
            .extra_max = type.extra_max,
            .type_has_extra = type.has_extra,
            .is_lotto = type.is_lotto};
}

Game game_of(const tcpstyle& type, const Positions& positions) {
    Game game = game_of(type);
    game.playway_main_count = int(positions.main.size());
    game.playway_extra_count = int(positions.extra.size());
    if (std::ranges::min(positions.main) > type.main_count) {
        game.number_min = type.extra_min;
        game.number_max = type.extra_max;
    }
    return game;
}

std::vector<draw_record> select_playway_positions(std::span<const draw_record> store, const Positions& positions) {
    std::vector<draw_record> draws;
    draws.reserve(store.size() + 1);  // room for the prediction row
    for (const draw_record& stored : store) {
        draw_record& draw = draws.emplace_back(draw_record::of(stored.id()));
        draw.text_bytes = stored.text_bytes;
        int field = 1;
        for (const int position : positions.main) draw.fields[field++] = stored.fields[position];
        for (const int position : positions.extra) draw.fields[field++] = stored.fields[position];
    }
    return draws;
}

void apply_interval_processing(std::vector<draw_record>& draws, const tcpdatainfotype& settings) {
    if (settings.b_jgcl_style == by_last_digit) {
        std::erase_if(draws, [&](const draw_record& draw) { return draw.id() % 10 != settings.b_jgcl_qwh; });
    } else if (settings.b_jgcl_style == every_nth_draw && settings.i_jgcl_qs >= 1) {
        // Without an offset, the next, undrawn draw continues the kept sequence.
        const std::int64_t count = std::ssize(draws);
        const std::int64_t step = std::int64_t(settings.i_jgcl_qs) + 1;
        std::int64_t start = count % step + settings.i_jgcl_offset;
        if (start < 0 || start >= count) start = 0;
        std::size_t kept = 0;
        for (std::int64_t index = start; index < count; index += step) draws[kept++] = draws[index];
        draws.resize(kept);
    }
}

void sort_within_draws(std::span<draw_record> draws, int main_count) {
    for (draw_record& draw : draws) std::sort(draw.fields.begin() + 1, draw.fields.begin() + 1 + main_count);
}

QString full_positions(const tcpstyle& type) {
    QString text = QString("12345678").left(type.main_count);
    const QString extra = QString("123456789").mid(type.main_count, type.extra_count);
    return extra.isEmpty() ? text : text + '+' + extra;
}

}  // namespace lumora
