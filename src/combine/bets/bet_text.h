#pragma once

#include <QStringList>
#include <vector>

#include "core/bet_list.h"
#include "core/game.h"
#include "platform/code_page.h"

// Bets as text. A combination game has one bet a line, "01 05 12"; a digit game several, "057 123".
namespace lumora {

/// `per_row` counts the bets of a digit game's line; `separator` stands between the numbers of a combination game.
QStringList bet_lines(const BetList& bets, bool is_lotto, int per_row, const QString& separator = " ");

/// The lines with CR LF after each complete one.
QString bet_clipboard_text(const BetList& bets, bool is_lotto, int per_row);

struct ParsedBets {
    BetList bets;
    std::vector<int> bad_lines;  ///< from 1
    bool overflowed = false;     ///< there were more bets than a list holds

    /// What the user should hear of the lines that were left out; empty when none was.
    QString problems() const;
};

/// Tells of the unreadable lines of a file, and of a list that was cut at `capacity`; empty when there is nothing to
/// tell.
QString skipped_bets_text(const std::vector<int>& bad_lines, bool overflowed, int capacity);

/// Anything but a digit separates. A combination game reads a line's digits in pairs, and its list is as wide as most
/// of the lines; a digit game takes each run of as many digits as a draw has. A line with bytes that are no text
/// within a number, or against one, is a bad line (`TextLines::has_damaged_number`).
ParsedBets parse_bets(const TextLines& lines, const Game& game);

/// The digits of a line, run together.
QString digits_of_line(const QString& line);

}  // namespace lumora
