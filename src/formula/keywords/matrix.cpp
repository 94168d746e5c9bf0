// The keywords that lay the numbers out in rows and columns (hns) and tell which of those a draw hits.

#include "formula/keywords/keyword.h"
#include "formula/keywords/values.h"
#include "formula/number_orderings.h"

namespace lumora {
namespace {

constexpr std::int32_t max_cell_value = 99;
constexpr int max_dynamic_arguments = 16;

enum class Measure { empty_lines, hit_pattern };

/// The rows or the columns of a matrix whose cells are numbered row by row.
struct Lines {
    std::int64_t count;
    std::int64_t length;
    std::int64_t line_step;
    std::int64_t cell_step;
};

/// `cell_value` gives the value in a cell, and throws for a cell that the layout lacks.
template <Measure measure, typename CellValue>
std::int32_t measure_matrix(Arguments args, DrawRef at, bool tails, CellValue cell_value) {
    const auto [mode, column_count, row_count] = first_values<3>(args, at);
    const Lines rows{std::max(row_count, 0), column_count, column_count, 1};
    const Lines columns{std::max(column_count, 0), row_count, 1, column_count};

    std::bitset<max_cell_value + 1> drawn;
    for (const std::int32_t number : at.main_numbers()) {
        drawn.set(checked_range(tails ? number % 10 : number, 0, max_cell_value));
    }
    const auto is_hit = [&](const Lines& lines, std::int64_t line) {
        for (std::int64_t cell = 0; cell < lines.length; ++cell) {
            const std::int64_t value = cell_value(line * lines.line_step + cell * lines.cell_step);
            if (drawn[checked_range(value, 0, max_cell_value)]) return true;
        }
        return false;
    };

    std::int64_t result = 0;
    std::int64_t lines_before = 0;
    const auto add = [&](const Lines& lines) {
        if (measure == Measure::empty_lines) result += lines.count;
        for (std::int64_t line = 0; line < lines.count && lines.length > 0; ++line) {
            if (!is_hit(lines, line)) continue;
            result += measure == Measure::empty_lines ? -1 : 1 << checked_range(lines_before + line, 0, 30);
        }
        lines_before += lines.count;
    };
    // An unknown mode means the columns when counting, but the rows in a pattern.
    const std::int32_t choice = lies_in(mode, 0, 2) ? mode : measure == Measure::empty_lines ? 1 : 0;
    if (choice != 1) add(rows);
    if (choice != 0) add(columns);
    return checked_narrow(result);
}

template <Measure measure>
std::int32_t natural_layout(Arguments args, DrawRef at) {
    return measure_matrix<measure>(args, at, false, [at](std::int64_t cell) { return at.game().number_min + cell; });
}

template <Measure measure>
std::int32_t dynamic_layout(Arguments args, DrawRef at) {
    checked_range(std::ssize(args), 0, max_dynamic_arguments);
    const auto [tail_flag, by_frequency, descending_flag] = first_values<3>(args.subspan(3), at);
    const bool tails = checked_range(tail_flag, 0, 255) != 0;
    const bool descending = checked_range(descending_flag, 0, 255) != 0;
    const NumberOrdering ordering =
        by_frequency != 0 ? numbers_by_recent_frequency(at, descending, numbered_argument(args, 7).value(at), tails)
                          : numbers_by_omission(at, descending, tails);
    return measure_matrix<measure>(
        args, at, tails, [&](std::int64_t cell) { return ordering[checked_range(cell, 0, int(ordering.size()) - 1)]; });
}

template <Measure measure>
std::int32_t listed_layout(Arguments args, DrawRef at) {
    const Arguments cells = args.subspan(4);
    return measure_matrix<measure>(args, at, args[3].value(at) != 0, [&](std::int64_t cell) {
        return cells[checked_range(cell, 0, int(cells.size()) - 1)].value(at);
    });
}

// khkn: empty rows and empty columns; zhxt: the combined pattern. The window of a dynamic layout may be left out when
// it is ordered by omission.
constexpr Keyword keywords[] = {
    {"e_hns_khkn", 3, natural_layout<Measure::empty_lines>},
    {"e_hns_khkn_dynamic", 6, dynamic_layout<Measure::empty_lines>},
    {"e_hns_khkn_extend", 4, listed_layout<Measure::empty_lines>},
    {"e_hns_zhxt", 3, natural_layout<Measure::hit_pattern>},
    {"e_hns_zhxt_dynamic", 6, dynamic_layout<Measure::hit_pattern>},
    {"e_hns_zhxt_extend", 4, listed_layout<Measure::hit_pattern>},
};

}  // namespace

std::span<const Keyword> matrix_keywords() {
    return keywords;
}

}  // namespace lumora
