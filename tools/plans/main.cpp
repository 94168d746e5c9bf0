// Ships plans for each shipped lottery type. Their formulas are random, and not chosen by any draws.

#include "core/sample_games.h"
#include "core/working_set.h"
#include "plans/follow/plan_formula.h"
#include "plans/follow/plan_table.h"
#include "tool_main.h"

using namespace lumora;
using namespace lumora::plans;

namespace {

struct ShippedPlan {
    QString name;
    int number_count;
    int period;
    QString indicator = {};  ///< the code of an indicator plan; any other is named after its type
    int indicator_values = 10;
};

std::vector<ShippedPlan> plans_of(SampleGame game) {
    switch (game) {
        case SampleGame::happy_ten:
            return {{"不定位胆码", 1, 4}, {"不定位杀码", 1, 3}, {"尾胆", 1, 3},      {"杀尾", 1, 5},
                    {"任选一", 2, 2},     {"任选二", 3, 5},     {"任选三", 5, 5},    {"任选四", 7, 6},
                    {"任选五", 9, 8},     {"选二连组", 5, 5},   {"选三前组", 12, 8}, {"和值尾", 4, 4, "z_hw"}};
        case SampleGame::double_colour:
            return {{"不定位胆码", 3, 3},
                    {"不定位杀码", 3, 3},
                    {"尾胆", 2, 2},
                    {"杀尾", 1, 3},
                    {"蓝球", 6, 4, "f_num1", 16}};
        case SampleGame::super_lotto:
            return {
                {"不定位胆码", 4, 3}, {"不定位杀码", 4, 3}, {"尾胆", 2, 2}, {"杀尾", 1, 3}, {"和值尾", 4, 4, "z_hw"}};
        case SampleGame::mark_six:
            return {{"不定位胆码", 5, 3}, {"不定位杀码", 5, 3}, {"尾胆", 2, 2}, {"特码尾", 4, 4, "f_num1%10"}};
        case SampleGame::five_of_eleven:
            return {{"不定位胆码", 1, 3}, {"不定位杀码", 1, 3}, {"任选二", 3, 4}, {"任选三", 5, 4}, {"选三前组", 8, 5}};
        case SampleGame::three_digits:
            return {{"不定位胆码", 2, 3}, {"不定位杀码", 1, 2},     {"组选复式", 7, 5},      {"直选复式", 7, 5},
                    {"组选大底", 80, 5},  {"不定位两码合值", 2, 3}, {"和值尾", 4, 4, "z_hw"}};
        case SampleGame::five_digits: break;
    }
    return {{"不定位胆码", 1, 4}, {"不定位杀码", 1, 3}, {"第1位", 5, 3, "z_num1"}, {"第5位", 5, 3, "z_num5"}};
}

tzhgl_ssjh_item_data item_of(const ShippedPlan& plan, const Game& game, std::mt19937& random) {
    tzhgl_ssjh_item_data item{
        .str_ssjh_mm = plan.name,
        .str_ssjh_item_type = plan.indicator.isEmpty() ? plan.name : plan.name + ' ' + plan.indicator,
        .b_ssjh_fix_qsq = 0,
        .i_ssjh_qs = 60,
        .i_ssjh_hmgs = plan.number_count,
        .i_ssjh_zq = plan.period};
    item.repair();
    const PlanRules rules(item.str_ssjh_item_type, History(game, {}));
    const int values = plan.indicator.isEmpty() ? rules.range_size() : plan.indicator_values;
    item.set_formula(rand_plan_gs(random, values, rules.type().sections()));
    return item;
}

}  // namespace

int main(int argc, char** argv) {
    return run_tool(argc, argv, [](const QDir&, ProgramFolder& shipped) {
        new_zhgl_xml(shipped, 0);
        std::mt19937 random(1);
        for (int type = 0; type < sample_game_count; ++type) {
            const Game game = game_of(sample_lottery_types()[type]);
            tzhgl_ssjh_item table;
            for (int i = 0; const ShippedPlan& plan : plans_of(SampleGame(type)))
                table.items[i++] = item_of(plan, game, random);
            save_zhgl_xml(shipped, {type, game.playway_main_count}, table);
        }
    });
}
