#include "combine/bets/bet_text.h"

#include <algorithm>

#include "platform/text.h"

namespace lumora {
namespace {

constexpr int widest_loaded_bet = 8;

/// A bet with numbers of `size` digits each.
bet_row bet_of_digits(QStringView digits, int size) {
    bet_row bet;
    for (int i = 0; i < digits.size() / size; ++i) bet.numbers[i] = std::uint8_t(to_int(digits.sliced(i * size, size)));
    return bet;
}

void add(ParsedBets& parsed, const bet_row& bet) {
    parsed.overflowed |= parsed.bets.is_full();
    if (!parsed.overflowed) parsed.bets.add(bet);
}

ParsedBets parse_combination_bets(const TextLines& text, int usual_width) {
    std::array<int, widest_loaded_bet + 1> lines_of_width{};
    QStringList lines;
    for (qsizetype i = 0; i < text.lines.size(); ++i) {
        lines << digits_of_line(text.lines[i]);
        const qsizetype width = lines.last().size() / 2;
        if (width >= 1 && width <= widest_loaded_bet && !text.has_damaged_number(i)) ++lines_of_width[width];
    }
    ParsedBets parsed{{.width = std::min(usual_width, widest_loaded_bet)}};
    for (int width = 1; width <= widest_loaded_bet; ++width) {
        if (lines_of_width[width] > lines_of_width[parsed.bets.width]) parsed.bets.width = width;
    }
    for (int i = 0; i < lines.size(); ++i) {
        if (text.has_damaged_number(i)) {
            parsed.bad_lines.push_back(i + 1);
        } else if (lines[i].size() / 2 == parsed.bets.width) {
            add(parsed, bet_of_digits(lines[i], 2));
        } else if (!lines[i].isEmpty()) {
            parsed.bad_lines.push_back(i + 1);
        }
    }
    return parsed;
}

ParsedBets parse_digit_bets(const TextLines& text, int width) {
    ParsedBets parsed{{.width = width}};
    for (int i = 0; i < text.lines.size(); ++i) {
        if (text.has_damaged_number(i)) {
            parsed.bad_lines.push_back(i + 1);
            continue;
        }
        const QStringView line = text.lines[i];
        bool all_fit = true;
        for (auto end = line.begin(); end != line.end();) {
            const auto start = std::find_if(end, line.end(), is_ascii_digit);
            end = std::find_if_not(start, line.end(), is_ascii_digit);
            if (end - start == width) add(parsed, bet_of_digits({start, end}, 1));
            all_fit &= end - start == width || end == start;
        }
        if (!all_fit) parsed.bad_lines.push_back(i + 1);
    }
    return parsed;
}

}  // namespace

QStringList bet_lines(const BetList& bets, bool is_lotto, int per_row, const QString& separator) {
    QStringList lines;
    for (int i = 0; i < bets.bet_count(); ++i) {
        if (is_lotto) {
            lines << join(bets.numbers(i), separator, inttostr2);
        } else if (i % std::max(per_row, 1) == 0) {
            lines << join(bets.numbers(i), "");
        } else {
            lines.last() += ' ' + join(bets.numbers(i), "");
        }
    }
    return lines;
}

QString bet_clipboard_text(const BetList& bets, bool is_lotto, int per_row) {
    const bool ends_complete = bets.bet_count() > 0 && (is_lotto || bets.bet_count() % std::max(per_row, 1) == 0);
    return bet_lines(bets, is_lotto, per_row).join("\r\n") + (ends_complete ? "\r\n" : "");
}

QString ParsedBets::problems() const {
    return skipped_bets_text(bad_lines, overflowed, max_bets);
}

QString skipped_bets_text(const std::vector<int>& bad_lines, bool overflowed, int capacity) {
    constexpr std::size_t most_named = 50;
    QStringList problems;
    if (!bad_lines.empty()) {
        const QString numbers = join(std::span(bad_lines).first(std::min(bad_lines.size(), most_named)), "、");
        problems
            << QString("第%1行%2有无法识别的组号，已跳过。").arg(numbers, bad_lines.size() > most_named ? "等" : "");
    }
    if (overflowed) problems << QString("组号超过%1注，只保留了前%1注。").arg(capacity);
    return problems.join('\n');
}

ParsedBets parse_bets(const TextLines& lines, const Game& game) {
    return game.is_lotto ? parse_combination_bets(lines, game.playway_main_count)
                         : parse_digit_bets(lines, game.playway_main_count);
}

QString digits_of_line(const QString& line) {
    return QString(line).removeIf(std::not_fn(is_ascii_digit));
}

}  // namespace lumora
