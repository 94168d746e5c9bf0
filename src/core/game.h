#pragma once

#include <QString>
#include <optional>
#include <span>
#include <vector>

#include "core/draw_table.h"

namespace lumora {

/// A play-way has at most this many main positions, and as many special ones.
inline constexpr int max_positions = 8;

/// Which store positions (from 1) a play-way takes, written "12345+67".
struct Positions {
    std::vector<int> main;
    std::vector<int> extra;

    /// Nothing unless the text is 1 to 8 digits 1..9, optionally followed by "+" and up to 8 more.
    static std::optional<Positions> parse(const QString& text);
};

/// The counts and ranges that the current lottery type and play-way give the working set.
struct Game {
    int type_main_count = 0;  ///< main numbers of a stored draw
    int type_extra_count = 0;
    int playway_main_count = 0;  ///< main numbers of a working-set draw
    int playway_extra_count = 0;
    int number_min = 0;
    int number_max = 0;
    int extra_min = 0;
    int extra_max = 0;
    bool type_has_extra = false;
    bool is_lotto = true;  ///< a combination game; otherwise a digit game

    int number_count() const { return number_max - number_min + 1; }

    /// The numbers of a working-set draw.
    std::span<const std::int32_t> main_numbers(const draw_record& draw) const {
        return draw.numbers(playway_main_count);
    }
    std::span<const std::int32_t> extra_numbers(const draw_record& draw) const {
        return draw.numbers(playway_extra_count, playway_main_count);
    }

    /// Two digits in a combination game, as it is in a digit game.
    QString number_text(int number) const;

    /// The two position counts run together, as file names carry them: "61".
    QString counts_text() const;

    bool operator==(const Game&) const = default;
};

}  // namespace lumora
