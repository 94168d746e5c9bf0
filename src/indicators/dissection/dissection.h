#pragma once

#include <QStringList>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/core.h"

namespace lumora {

/// Consecutive draws of a dissection, by their indices from 0.
struct DrawSpan {
    int first = 0;
    int count = 0;

    /// The last `count` of `total` draws.
    static DrawSpan latest(int count, int total);
    /// Both ends included; empty when `to` lies before `from`.
    static DrawSpan between(int from, int to);
    /// The rows of a grid. Reversed ends still give as many rows as they lie apart, from `from` on.
    static DrawSpan grid_rows(int from, int to, int total);
};

/// What a dissection window shows: one value for each draw. It owns all of it, and outlives any change of the draws.
struct Dissection {
    QString caption;
    QString indicator_name;
    /// Empty when the values may not become a condition.
    QString dissection_formula;

    Game game;
    std::vector<draw_record> draws;
    std::vector<std::int32_t> values;

    /// The range that the views provide for. Values may lie outside one that the user chose.
    std::int32_t value_min = 0;
    std::int32_t value_max = 0;

    bool offer_filter = true;  ///< whether 过滤设置 is enabled

    /// Over the range of the values, widened to the count of main numbers when they are all equal.
    static Dissection of_rows(const Game& game, const QString& name, std::vector<draw_record> rows,
                              std::vector<std::int32_t> values);
    /// Throws `compile_failure` with the reason for a text that is no formula, and what the formula throws.
    static Dissection of_formula(const Core& core, const QString& name, const QString& formula,
                                 const QString& compile_failure);

    /// Takes the ends in either order.
    void set_range(std::pair<int, int> ends);

    int count() const { return int(values.size()); }
    std::int64_t range_size() const { return std::int64_t(value_max) - value_min + 1; }
    DrawSpan all() const { return {0, count()}; }
    std::span<const std::int32_t> values_in(DrawSpan span) const {
        return std::span(values).subspan(span.first, span.count);
    }
    bool is_prediction(int index) const { return draws[index].id() == PREDICTION_DRAW_ID; }
    QString draw_text(int index) const { return draw_caption(draws[index].id()); }
    /// "01 02 03 - 08 ", or "123" in a digit game; empty for a row without numbers.
    QString numbers_text(int index) const;

    /// Ascending: every value of the range or, when that has more than 2001, those of them that occur in `span`.
    std::vector<std::int32_t> listed_values(DrawSpan span) const;

    /// For each draw its number, four blanks and its value.
    QStringList export_lines() const;
};

}  // namespace lumora
