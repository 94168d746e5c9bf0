// Ships the lottery types, their settings, their sample draws and the year tables.

#include "core/sample_games.h"
#include "core/settings.h"
#include "core/store_file.h"
#include "platform/files.h"
#include "platform/text.h"
#include "tool_main.h"

using namespace lumora;

namespace {

constexpr int sample_draw_count = 500;
constexpr int first_year = 2000;
constexpr int last_year = 2040;

/// Number n stands for those who are n years old by the traditional count: born in the year `year - n + 1`.
/// Its place in the sixty-year cycle, which began anew in 1984, decides its element and its sign.
int cycle_position(int year, int number) {
    return ((year - number + 1 - 1984) % 60 + 60) % 60;
}

/// Each pair of years has one element, and the sequence repeats after thirty years.
int element_of(int position) {
    constexpr int metal = 0, wood = 1, water = 2, fire = 3, earth = 4;
    constexpr int elements[] = {metal, fire, wood,  earth, metal, fire, water, earth,
                                metal, wood, water, earth, fire,  wood, water};
    return elements[position / 2 % 15];
}

int sign_of(int position) {
    return position % 12;
}

void write_year_table(const QString& path, const QString& group_names, int (*group_of)(int position)) {
    QStringList lines;
    for (int year = first_year; year <= last_year; ++year) {
        std::vector<std::vector<int>> groups(group_names.size());
        for (int number = 1; number <= 49; ++number) groups[group_of(cycle_position(year, number))].push_back(number);
        lines << QString("[%1年]").arg(year);
        for (int i = 0; i < group_names.size(); ++i) lines << group_names[i] + ('=' + join(groups[i], ","));
    }
    write_lines(path, lines);
}

}  // namespace

int main(int argc, char** argv) {
    return run_tool(argc, argv, [](const QDir&, const ProgramFolder& shipped) {
        write_sample_games(shipped);
        const LotteryTypes types = sample_lottery_types();
        for (int i = 0; i < sample_game_count; ++i) {
            t_s_dm store;
            store.setfilename(shipped.path(draw_store_file(i)));
            store.assign(invent_draws(types[i], sample_draw_count, i + 1));
            store.save();
        }
        write_year_table(shipped.path(property_wh_file), "金木水火土", element_of);
        write_year_table(shipped.path(property_sx_file), "鼠牛虎兔龙蛇马羊猴鸡狗猪", sign_of);
    });
}
