#pragma once

#include <span>
#include <vector>

#include "core/game.h"
#include "core/settings.h"

// The three steps that derive the working set from the draw store.
namespace lumora {

/// The counts and ranges of `type` with every position taking part.
Game game_of(const tcpstyle& type);
/// The counts and ranges of `type` under a play-way.
Game game_of(const tcpstyle& type, const Positions& positions);

std::vector<draw_record> select_playway_positions(std::span<const draw_record> store, const Positions& positions);
void apply_interval_processing(std::vector<draw_record>& draws, const tcpdatainfotype& settings);
void sort_within_draws(std::span<draw_record> draws, int main_count);

/// The positions text that takes every number of a type that a play-way can name: "123456+7".
QString full_positions(const tcpstyle& type);

}  // namespace lumora
