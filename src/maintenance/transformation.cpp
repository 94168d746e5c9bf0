#include "maintenance/transformation.h"

#include <algorithm>
#include <numeric>
#include <optional>

#include "formula/formula.h"
#include "platform/error.h"

namespace lumora::maintenance {
namespace {

constexpr int highest_rankable_number = 49;

bool is_rankable(const Game& game) {
    return game.number_min >= 0 && game.number_max <= highest_rankable_number;
}

/// A play-way that mixes in special positions can have numbers outside the range. They have no rank and stay.
bool has_rank(const Game& game, int number) {
    return number >= game.number_min && number <= game.number_max;
}

template <typename Record>
auto ranked_numbers(const Game& game, Record& ranking) {
    return std::span(ranking.fields).subspan(game.number_min, game.number_count());
}

std::span<std::int32_t> main_fields(const Game& game, draw_record& draw) {
    return std::span(draw.fields).subspan(1, game.playway_main_count);
}

int number_of_rank(const Game& game, const draw_record& ranking, int rank) {
    return has_rank(game, rank) ? ranking.fields[rank] : rank;
}

int rank_of_number(const Game& game, const draw_record& ranking, int number) {
    if (!has_rank(game, number)) return number;
    const auto numbers = ranked_numbers(game, ranking);
    return game.number_min + int(std::ranges::find(numbers, number) - numbers.begin());
}

/// The prediction row in original numbers. Its ranks are those of the ranking of the draw before it.
std::optional<draw_record> original_prediction(const Core& core) {
    const std::optional<int> place = core.working_set.find(PREDICTION_DRAW_ID);
    if (!place) return {};
    draw_record row = draw_record::of(PREDICTION_DRAW_ID, core.game.main_numbers(core.working_set.at(*place)));
    const auto numbers = main_fields(core.game, row);
    if (core.transform_mode != 0 && *place > 1) {
        const draw_record& ranking = core.transform_table.at(*place - 1);
        for (std::int32_t& number : numbers) number = number_of_rank(core.game, ranking, number);
    }
    std::ranges::sort(numbers);
    return row;
}

std::vector<draw_record> rankings_of(const Core& core, const QString& formula_text) {
    if (!is_rankable(core.game)) throw Error("号码大于49的彩种不能进行数据变换。");
    const Formula formula = Formula::require(formula_text, "无权限使用该指标或无权限使用该功能");
    return buildchangedtable(core.game, core.working_set.records(), formula.series(core));
}

void replace_by_ranks(const Game& game, std::span<draw_record> draws, std::span<const draw_record> rankings) {
    for (std::size_t index = 1; index < draws.size(); ++index) {
        const auto numbers = main_fields(game, draws[index]);
        for (std::int32_t& number : numbers) number = rank_of_number(game, rankings[index - 1], number);
        std::ranges::sort(numbers);
    }
}

const draw_record* next_ranking(const Core& core) {
    return core.transform_mode == 0 || core.transform_table.isempty() ? nullptr
                                                                      : &core.transform_table.records().back();
}

}  // namespace

void permutenumbers(std::span<std::int32_t> list, int key) {
    const int length = int(list.size());
    if (length == 0) return;
    std::swap(list[0], list[(key - 1) % length]);
    for (int i = 1; i < length - 1; ++i) std::swap(list[i], list[(std::max(list[i - 1], 0) - 1) % (length - 1) + 1]);
}

QString transform_formula(const tzbcollect& collection, int main_count, int choice) {
    if (choice <= main_count) return QString::number(choice);
    auto index = std::size_t(choice - main_count - 1);
    for (const IndicatorGroup& group : collection.system_groups) {
        if (index < group.items.size()) return group.items[index].code;
        index -= group.items.size();
    }
    return "1";
}

std::vector<draw_record> buildchangedtable(const Game& game, std::span<const draw_record> draws,
                                           std::span<const std::int32_t> keys) {
    std::vector<draw_record> rankings;
    rankings.reserve(draws.size());
    draw_record ranking;
    const auto order = ranked_numbers(game, ranking);
    std::iota(order.begin(), order.end(), game.number_min);
    for (std::size_t index = 0; index < draws.size(); ++index) {
        rankings.push_back(ranking);
        draw_record draw = draws[index];
        const auto list = main_fields(game, draw);
        permutenumbers(list, keys[index] < 1 ? game.playway_main_count : keys[index]);
        // Moving the draw's numbers to the front gives the next ranking, so no earlier draw is read again.
        for (auto number = list.rbegin(); number != list.rend(); ++number) {
            const auto place = std::ranges::find(order, *number);
            if (place != order.end()) std::rotate(order.begin(), place, place + 1);
        }
    }
    return rankings;
}

void bh_apply_transform(Core& core, int mode, const QString& formula) {
    const int cursor = core.working_set.recno();
    const std::optional<draw_record> prediction = original_prediction(core);
    core.rebuild_working_set();
    if (prediction) core.working_set.append(*prediction);
    core.working_set.setrecno(cursor);
    if (mode == 0 && !is_rankable(core.game)) return;

    std::vector<draw_record> rankings = rankings_of(core, formula);
    if (mode >= 2) {
        for (draw_record& ranking : rankings) permutenumbers(ranked_numbers(core.game, ranking), mode - 1);
    }
    if (mode >= 1) replace_by_ranks(core.game, core.working_set.records(), rankings);
    core.transform_table.assign(std::move(rankings));
    core.transform_mode = mode;
}

int next_number_of_rank(const Core& core, int rank) {
    const draw_record* ranking = next_ranking(core);
    return ranking ? number_of_rank(core.game, *ranking, rank) : rank;
}

int next_rank_of_number(const Core& core, int number) {
    const draw_record* ranking = next_ranking(core);
    return ranking ? rank_of_number(core.game, *ranking, number) : number;
}

}  // namespace lumora::maintenance
