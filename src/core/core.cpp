#include "core/core.h"

#include <QFile>
#include <algorithm>
#include <numeric>

#include "core/store_file.h"
#include "core/working_set.h"
#include "platform/error.h"

namespace lumora {
namespace {

/// Stands in for the draws while there are none: the numbers 1, 2, ...
draw_record placeholder_draw(std::int32_t id, int main_count) {
    draw_record draw = draw_record::of(id);
    std::iota(draw.fields.begin() + 1, draw.fields.begin() + 1 + main_count, 1);
    return draw;
}

}  // namespace

void Core::load_user_settings() {
    datainfo = load_datainfo(program_folder);
    year_table_wh = load_property_wh(program_folder);
    year_table_sx = load_property_sx(program_folder);
    lwrset = load_lwrset(program_folder);
}

void Core::load() {
    load_user_settings();
    procinfo = load_procinfo(program_folder);

    const auto read_types = [&](const QByteArray& bytes) { lottery_types = read_lottery_types(bytes); };
    if (!program_folder.load_bytes(lottery_types_file, lottery_types_file_size,
                                   QString("%1个彩种").arg(lottery_type_count), read_types)) {
        lottery_types = default_lottery_types();
        program_folder.make(lottery_types_file, [&](const QString& file) { write_lottery_types(file, lottery_types); });
    }
    current_type_index = datainfo.b_cur_cpindex;
    setnumberlabels(lottery_types[current_type_index]);
    game = game_of(type());
    game.playway_extra_count = 0;  // until there are draws to take special numbers from

    draw_store = load_draw_store(program_folder, current_type_index);
    rebuild_working_set();
}

void Core::rebuild_working_set() {
    draw_store.remove_draw(PREDICTION_DRAW_ID);
    if (draw_store.isempty()) {
        game.playway_main_count = std::min(game.type_main_count, max_positions);
        draw_record draw = placeholder_draw(1, game.playway_main_count);
        // A store that was emptied keeps the special positions of its play-way, and they must hold real numbers.
        const auto specials = draw.fields.begin() + 1 + game.playway_main_count;
        std::iota(specials, specials + game.playway_extra_count, game.extra_min);
        working_set.assign({draw});
    } else {
        const tcpdatainfotype& settings = type_settings();
        const auto positions = Positions::parse(settings.str_playway_site);
        if (!positions) throw Error("数据位置有误：" + settings.str_playway_site);
        game = game_of(type(), *positions);
        std::vector<draw_record> draws = select_playway_positions(draw_store.records(), *positions);
        apply_interval_processing(draws, settings);
        if (settings.b_permstyle == 1) sort_within_draws(draws, game.playway_main_count);
        working_set.assign(std::move(draws));
    }
    transform_mode = 0;
    transform_table.clear();
}

void Core::save_draw_store() {
    // The file is never left empty.
    std::optional<TemporaryRow> placeholder;
    if (draw_store.isempty())
        placeholder.emplace(draw_store, placeholder_draw(PREDICTION_DRAW_ID, game.type_main_count));
    draw_store.save();
}

}  // namespace lumora
