#include "core/sample_games.h"

#include <QDate>
#include <algorithm>
#include <random>

#include "core/settings.h"
#include "core/store_file.h"
#include "core/working_set.h"
#include "platform/program_folder.h"

namespace lumora {
namespace {

constexpr const char* invented_mark = "示例数据";

/// Draws `count` numbers of low..high onto the end of `numbers`; those from `distinct_from` on all differ.
void draw_numbers(std::mt19937& random, std::vector<std::int32_t>& numbers, int count, int low, int high,
                  std::optional<int> distinct_from) {
    while (count > 0) {
        const int number = low + int(random() % unsigned(high - low + 1));
        if (distinct_from && std::count(numbers.begin() + *distinct_from, numbers.end(), number) > 0) continue;
        numbers.push_back(number);
        --count;
    }
}

}  // namespace

LotteryTypes sample_lottery_types() {
    const tcpstyle shipped[sample_game_count] = {
        {"快乐十分", 8, 1, 20, 0, 0, 0, false, true},   {"双色球", 6, 1, 33, 1, 1, 16, true, true},
        {"超级大乐透", 5, 1, 35, 2, 1, 12, true, true}, {"香港六合彩", 6, 1, 49, 1, 1, 49, true, true},
        {"11选5", 5, 1, 11, 0, 0, 0, false, true},      {"福彩3D", 3, 0, 9, 0, 0, 0, false, false},
        {"重庆时时彩", 5, 0, 9, 0, 0, 0, false, false},
    };
    LotteryTypes types = default_lottery_types();
    std::ranges::copy(shipped, types.begin());
    for (int i = 0; i < sample_game_count; ++i) setnumberlabels(types[i]);
    return types;
}

void write_sample_games(const ProgramFolder& folder, SampleGame current) {
    const LotteryTypes types = sample_lottery_types();
    write_lottery_types(folder.path(lottery_types_file), types);
    tcpdatainfo datainfo;
    datainfo.b_cur_cpindex = int(current);
    for (int i = 0; i < lottery_type_count; ++i) datainfo.types[i].str_playway_site = full_positions(types[i]);
    save_datainfo(folder, datainfo);
}

std::vector<draw_record> invent_draws(const tcpstyle& type, int count, unsigned seed) {
    constexpr int draws_per_day = 50;
    // Special numbers with the main numbers' range come from the same drum.
    const bool one_drum = type.extra_min == type.main_min && type.extra_max == type.main_max;
    const auto distinct_from = [&](int index) { return type.is_lotto ? std::optional(index) : std::nullopt; };
    draw_record marked;
    marked.set_text(invented_mark);

    std::mt19937 random(seed);
    std::vector<draw_record> draws;
    for (int i = 0; i < count; ++i) {
        std::vector<std::int32_t> numbers;
        draw_numbers(random, numbers, type.main_count, type.main_min, type.main_max, distinct_from(0));
        draw_numbers(random, numbers, type.extra_count, type.extra_min, type.extra_max,
                     distinct_from(one_drum ? 0 : type.main_count));
        // The games with special numbers publish each zone in ascending order.
        if (type.is_lotto && type.extra_count > 0) {
            std::sort(numbers.begin(), numbers.begin() + type.main_count);
            std::sort(numbers.begin() + type.main_count, numbers.end());
        }
        const QDate day = QDate(2024, 3, 1).addDays(i / draws_per_day);
        const int date = day.year() % 100 * 10000 + day.month() * 100 + day.day();
        draws.push_back(draw_record::of(date * 1000 + i % draws_per_day + 1, numbers));
        draws.back().text_bytes = marked.text_bytes;
    }
    return draws;
}

bool is_invented(const draw_record& draw) {
    return draw.text() == invented_mark;
}

}  // namespace lumora
