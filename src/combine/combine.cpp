#include "combine/combine.h"

#include <QFile>

#include "combine/files/condition_file.h"
#include "platform/files.h"
#include "platform/program_folder.h"

namespace lumora {

Combine::Combine(Indicators& shared)
    : indicators(shared),
      core(shared.core),
      main_pool_flags(NumberFlags::range(core.game.number_min, core.game.number_max)),
      extra_pool_flags(NumberFlags::range(core.game.extra_min, core.game.extra_max)) {}

void Combine::reset_conditions() {
    main_pool_flags = NumberFlags::range(core.game.number_min, core.game.number_max);
    main_banker_flags = {};
    options.tolerance.limited = false;
    options.not_history = false;
    common_indicators.reset();
    for (tfuncpart_data& row : tfuncpart) row = {.caption = row.caption};
    indicators.common_indicator_conditions.clear();
    indicators.custom_conditions.clear();
    indicators.selfcond_list.clear();
    indicators.selfcond_ws_list.clear();
    emit news.choices_changed();
    emit news.common_indicators_changed();
    emit news.advanced_rows_changed();
}

void Combine::load_common_grid() {
    ProgramFolder& folder = core.program_folder;
    const QString name = "database/zhzbcollect_p" + (is_rx_playway() ? "rx" : core.game.counts_text()) + ".zbc";
    if (!QFile::exists(folder.path(name))) {
        emit folder.problem("vude中缺少常用指标的相关文件。");
        return;
    }
    // A line that holds bytes which are no text is left out, and the others stay in use.
    QStringList kept;
    bool fits = true;
    const auto read = [&](const QString& path, DamagedItems& damaged) {
        const TextLines text = read_text_lines(path);
        for (const int line : text.not_text) damaged.add(QString("第%1行").arg(line), text.not_text_reason());
        kept = text.text_lines();
        fits = common_indicators.load(kept);
    };
    folder.load_keeping_good(name, read, [&](const QString& path) { write_lines(path, kept); });
    if (!fits) emit folder.problem(QString("常用指标最多只能有%1行，多出的部分未载入。").arg(max_common_rows));
    emit news.common_indicators_changed();
}

void Combine::save() {
    save_conditions(*this, core.path(exit_conditions_file));
    snapshots.delete_files();
}

void Combine::replace_bets(BetList bets) {
    core.bet_list = std::move(bets);
    prize_column_shown = false;
    can_continue = true;
    emit news.bets_replaced();
}

void Combine::clear_bets() {
    core.bet_list = {.width = core.game.playway_main_count};
    emit news.bets_replaced();
}

void Combine::clear_prediction_row() {
    if (core.working_set.remove_draw(PREDICTION_DRAW_ID)) emit core.broadcasts.broadcast_to_charts(WM_DRAWS_CHANGED);
}

bool Combine::is_rx_playway() const {
    return core.type_settings().str_playway_name == "任选玩法";
}

std::span<const draw_record> Combine::cut_working_set() const {
    const std::span<const draw_record> draws = std::as_const(core.working_set).records();
    if (const auto number = filter_draw ? core.working_set.find(*filter_draw) : std::nullopt) {
        return draws.first(*number - 1);
    }
    return without_reserved_row(draws);
}

}  // namespace lumora
