#pragma once

#include <vector>

#include "core/draw_table.h"
#include "core/lottery_type.h"

// The lottery types that ship with the program, and invented draws for them.
namespace lumora {

class ProgramFolder;

/// The shipped types; the values are their type indices.
enum class SampleGame {
    happy_ten,       ///< 快乐十分, 8 of 20
    double_colour,   ///< 双色球, 6 of 33 and 1 of 16
    super_lotto,     ///< 超级大乐透, 5 of 35 and 2 of 12
    mark_six,        ///< 香港六合彩, 6 of 49 and 1 of 49
    five_of_eleven,  ///< 11选5
    three_digits,    ///< 福彩3D
    five_digits,     ///< 重庆时时彩
};
inline constexpr int sample_game_count = 7;

/// The shipped types, followed by the default ones.
LotteryTypes sample_lottery_types();

/// Writes the type file, and settings that give each shipped type its full positions and start with `current`.
void write_sample_games(const ProgramFolder& folder, SampleGame current = SampleGame::happy_ten);

/// Random draws numbered YYMMDDNNN, the same on every machine for the same seed. Their time text marks them.
std::vector<draw_record> invent_draws(const tcpstyle& type, int count, unsigned seed = 1);
/// Whether `invent_draws` made the draw: the shipped sample draws, for one.
bool is_invented(const draw_record& draw);

}  // namespace lumora
