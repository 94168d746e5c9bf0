#pragma once

#include <algorithm>
#include <bitset>
#include <cstdint>
#include <span>

#include "core/draw_table.h"
#include "core/game.h"
#include "core/settings.h"

namespace lumora {

struct Core;
class DrawRef;

/// What a vertical trend chart tells the `fbd_` keywords about the cell it is drawing.
struct ChartCell {
    std::int32_t chart_current_number = 0;  ///< the number being classed
    bool chart_range_mode = false;          ///< the cell belongs to the numbers that the user marked for the next draw
    std::int32_t chart_range_from = 0;
    std::int32_t chart_range_to = 0;
    std::bitset<2001> chart_range_marks;  ///< by number
};

/// All that a formula can read: a row of draws, numbered from 1, and the settings that go with them.
///
/// A cheap view that owns nothing. Make one where it is needed: it is void once its table gains or loses a record.
///
///     const History history(core);
///     for (int number = 1; number <= history.count(); ++number) show(formula.value(history.at(number)));
class History {
public:
    /// The working set, with its cursor as the current draw.
    explicit History(const Core& core);
    /// Other draws under the settings of `core`; the last is the current one.
    History(const Core& core, std::span<const draw_record> draws);
    /// Draws of any game, under the default cold/warm/hot rules and without year tables.
    History(const Game& game, std::span<const draw_record> draws);

    /// The history as it was when it had only `count` draws.
    History first(int count) const;
    /// The same history for a chart. `cell` is not copied: the chart changes it between evaluations.
    History with_chart(const ChartCell& cell) const;

    /// The rows of the table; a `Candidate` is not among them.
    std::span<const draw_record> draws() const { return draws_; }
    /// How many places there are, a candidate included.
    int count() const { return count_; }

    /// Place `number`, clamped to 1..count. An empty history has the one place 0, whose numbers are all 0.
    /// A `DrawRef` points to its history, which therefore cannot be a temporary.
    DrawRef at(std::int64_t number) const&;
    DrawRef last() const&;
    DrawRef current() const&;
    DrawRef at(std::int64_t number) const&& = delete;
    DrawRef last() const&& = delete;
    DrawRef current() const&& = delete;

    const Game& game() const { return game_; }
    const ColdHotSettings& lwrset() const { return *lwrset_; }
    const YearTable& year_table_wh() const { return *year_table_wh_; }
    const YearTable& year_table_sx() const { return *year_table_sx_; }
    const ChartCell& chart() const { return *chart_; }

private:
    friend class Candidate;
    friend class DrawRef;

    std::span<const draw_record> draws_;
    int count_;
    int cursor_;
    Game game_;
    /// The one record outside `draws_`: the candidate, or the blank of an empty history.
    const draw_record* outsider_;
    int outsider_main_count_;
    const ColdHotSettings* lwrset_;
    const YearTable* year_table_wh_;
    const YearTable* year_table_sx_;
    const ChartCell* chart_;
};

/// A place in the history: a row of the table, or a candidate bet standing after the last one. Pass it by value.
class DrawRef {
public:
    const History& history() const { return *history_; }
    const Game& game() const { return history_->game_; }
    const draw_record& record() const { return *record_; }

    /// The record number, from 1; 0 in an empty history.
    int recno() const { return is_in_table() ? int(record_ - history_->draws_.data()) + 1 : history_->count_; }
    bool is_first() const { return recno() <= 1; }
    /// False for a candidate, and in an empty history.
    bool is_in_table() const { return record_ != history_->outsider_; }

    /// A candidate may hold fewer than a draw, or more: up to `max_bet_width`.
    std::span<const std::int32_t> main_numbers() const { return record_->numbers(main_count()); }
    int main_count() const { return is_in_table() ? game().playway_main_count : history_->outsider_main_count_; }
    std::span<const std::int32_t> extra_numbers() const {
        return record_->numbers(game().playway_extra_count, fields_before_extras());
    }
    /// Special number 1 or 2, whether or not the play-way has it.
    std::int32_t extra_number(int position) const { return field(fields_before_extras() + position); }
    /// Field 0 is the draw number, and the main numbers follow. `index` must lie below `draw_field_count`.
    std::int32_t field(int index) const { return record_->fields[index]; }

    /// Negative: later. Stops at either end.
    DrawRef earlier(std::int64_t draws) const { return history_->at(recno() - draws); }
    /// How many draws lie before this one.
    int earlier_count() const { return std::max(recno() - 1, 0); }
    /// The draws before this one, oldest first. Their numbers are `game().main_numbers(draw)`.
    std::span<const draw_record> earlier_draws() const { return history_->draws_.first(earlier_count()); }
    /// The latest `window` of them, or as many as there are.
    std::span<const draw_record> earlier_draws(std::int64_t window) const {
        return earlier_draws().last(std::clamp<std::int64_t>(window, 0, earlier_count()));
    }

private:
    friend class Candidate;
    friend class History;

    DrawRef(const History* history, const draw_record* record) : history_(history), record_(record) {}
    int fields_before_extras() const { return std::max(main_count(), game().playway_main_count); }

    const History* history_;
    const draw_record* record_;
};

inline DrawRef History::at(std::int64_t number) const& {
    const auto index = std::size_t(std::max<std::int64_t>(std::min<std::int64_t>(number, count_), 1) - 1);
    return {this, index < draws_.size() ? &draws_[index] : outsider_};
}

inline DrawRef History::last() const& {
    return at(count_);
}

inline DrawRef History::current() const& {
    return at(cursor_);
}

/// A row that stands after the last real draw of a history without being added to any table; a prediction row that
/// ends the history makes way for it. Each thread needs its own.
///
///     Candidate candidate(history);
///     for (const auto& bet : bets) {
///         candidate.set_main_numbers(bet);
///         if (prepared.value(candidate.ref()) == wanted) keep(bet);
///     }
class Candidate {
public:
    /// All its numbers are 0 at first. With `PREDICTION_DRAW_ID` it is a blank prediction row.
    explicit Candidate(const History& history, std::int32_t id = CANDIDATE_DRAW_ID);
    Candidate(const Candidate&) = delete;
    Candidate& operator=(const Candidate&) = delete;

    /// Takes any range of integers. More than `max_bet_width` throws the range error. A change of their count clears
    /// the special numbers.
    template <typename Numbers = std::initializer_list<std::int32_t>>
    void set_main_numbers(const Numbers& numbers) {
        if (std::ssize(numbers) != history_.outsider_main_count_) resize(std::ssize(numbers));
        std::ranges::copy(numbers, record_.fields.begin() + 1);
    }
    /// More than `max_positions` throws the range error.
    void set_extra_numbers(std::span<const std::int32_t> numbers);

    DrawRef ref() const { return {&history_, &record_}; }
    /// The history that ends with this row.
    const History& history() const { return history_; }

private:
    void resize(std::ptrdiff_t main_count);

    History history_;
    draw_record record_;
};

}  // namespace lumora
