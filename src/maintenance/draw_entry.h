#pragma once

#include <QStringList>
#include <optional>
#include <span>
#include <vector>

#include "core/draw_table.h"
#include "core/lottery_type.h"
#include "platform/code_page.h"

// How draws get into the store and out of it: typed in, or as lines of a text file.
// Whatever is refused throws an `Error` for the user and leaves the store as it was.
namespace lumora::maintenance {

/// A draw as the user gave it, not yet checked.
struct TypedDraw {
    std::optional<std::int32_t> id;
    std::vector<std::int32_t> main;
    std::vector<std::int32_t> extra;
};

/// Checks the draw number, the count and the game's ranges. Only digit games may repeat a number.
draw_record checked_draw(const TypedDraw& draw, const tcpstyle& type);

/// Refuses a draw number that the store has.
void add_draw(t_s_dm& store, const draw_record& draw);

/// Replaces record `number`, keeping its time text. The cursor ends on the draw's new place.
void change_draw(t_s_dm& store, int number, draw_record draw);

/// Reads one draw per line, up to a draw number of 0. A line without special numbers gets the smallest ones. What
/// follows the numbers is skipped, bytes that are no text included; a number among whose digits they stand, a
/// special number too, refuses its line.
std::vector<draw_record> parse_draw_lines(const TextLines& lines, const tcpstyle& type);

/// Adds the draws whose numbers the store lacks; of equal ones the first counts.
void merge_draws(t_s_dm& store, std::span<const draw_record> draws);

QStringList draw_lines(std::span<const draw_record> draws, const tcpstyle& type, bool with_extra);

}  // namespace lumora::maintenance
