#pragma once

#include <QString>
#include <cstdint>
#include <span>
#include <vector>

#include "core/core.h"
#include "indicators/collection.h"

// Transformation replaces the numbers of each draw by their ranks in an ordering made from the earlier draws.
// A ranking is a record whose field l holds the number of rank l. Ranks cover the same range as the numbers do.
namespace lumora::maintenance {

inline constexpr int transformation_count = 50;

/// Shuffles `list` by its own values. `key`, from 1, names the element that goes first; a larger one wraps round.
void permutenumbers(std::span<std::int32_t> list, int key);

/// The formula whose values are the draws' keys: a constant up to `main_count`, then the system indicators in turn.
QString transform_formula(const tzbcollect& collection, int main_count, int choice);

/// One ranking for each draw: the numbers of the draws before it, the most recent first, each shuffled by its key.
std::vector<draw_record> buildchangedtable(const Game& game, std::span<const draw_record> draws,
                                           std::span<const std::int32_t> keys);

/// Rebuilds the working set, keeping its prediction row and its cursor, and applies transformation `mode` (0: none).
/// When that throws, the working set holds the original draws.
void bh_apply_transform(Core& core, int mode, const QString& formula);

/// Between the ranks of the next, undrawn draw and its numbers; both keep their argument without a transformation.
int next_number_of_rank(const Core& core, int rank);
int next_rank_of_number(const Core& core, int number);

}  // namespace lumora::maintenance
