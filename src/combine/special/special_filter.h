#pragma once

#include <vector>

#include "combine/filter/compiled_conditions.h"
#include "combine/special/special_conditions.h"

namespace lumora {

/// Throws for a play-way with more special numbers than an `extra_bet_row` holds.
void require_pairable_extras(const Game& game);

/// One run over the candidates for the special numbers, each judged as the draw after the last one.
class SpecialFilter {
public:
    /// Compiles the custom conditions, and throws for the first that is faulty. The draws must stay as they are
    /// until `run` has returned.
    SpecialFilter(const Combine& combine, const SpecialConditions& conditions);
    SpecialFilter(const SpecialFilter&) = delete;
    SpecialFilter& operator=(const SpecialFilter&) = delete;

    /// The candidates that pass, ascending; there may be more than `extra_bet_list` takes.
    std::vector<extra_bet_row> run() const;

private:
    struct StandardTest {
        bool tolerant;
        std::function<bool(DrawRef candidate)> holds;
    };

    std::vector<StandardTest> standard_tests() const;
    std::vector<extra_bet_row> enumerate_blue_numbers() const;
    std::vector<extra_bet_row> enumerate_extra_pairs() const;
    bool test_extra_candidate(DrawRef candidate, const std::vector<StandardTest>& standard) const;

    const Combine& combine_;
    const SpecialConditions& conditions_;
    const tselfzb& custom_;
    const History history_;
    CompiledConditions compiled_{history_, IndicatorArea::special};
};

/// Makes `rows` the list of special numbers, as many as it takes, and announces it. Returns what the user should hear
/// of the others; empty when all fitted.
[[nodiscard]] QString replace_extra_bets(Combine& combine, std::vector<extra_bet_row> rows);
/// Empties that list, and announces it.
void clear_extra_bets(Combine& combine);

/// The main numbers of a row that only stands for its special numbers: 1, 2, 3, ...
std::vector<std::int32_t> placeholder_main_numbers(const Game& game);
/// Writes numbers into the prediction row, from its first field on or after `skipped` fields. A missing row is
/// appended, with placeholders for its main numbers. The charts are not told.
void write_prediction_row(Core& core, std::span<const std::int32_t> numbers, int skipped = 0);

}  // namespace lumora
