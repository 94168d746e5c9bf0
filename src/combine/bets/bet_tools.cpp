#include "combine/bets/bet_tools.h"

#include <QSet>
#include <algorithm>
#include <unordered_set>

#include "combine/bets/bet_text.h"
#include "formula/number_lists.h"
#include "platform/error.h"
#include "platform/text.h"

namespace lumora {
namespace {

using BetNumbers = decltype(bet_row::numbers);

struct HashNumbers {
    std::size_t operator()(const BetNumbers& numbers) const { return qHashBits(numbers.data(), numbers.size()); }
};
using BetSet = std::unordered_set<BetNumbers, HashNumbers>;

std::span<std::uint8_t> numbers_of(bet_row& bet, const BetList& list) {
    return std::span(bet.numbers).first(list.width);
}

bool stands_side_by_side(std::span<const std::uint8_t> numbers, const std::array<int, 256>& places) {
    int first = std::numeric_limits<int>::max(), last = -1;
    for (const int number : numbers) {
        if (places[number] < 0 || std::ranges::count(numbers, number) > 1) return false;
        first = std::min(first, places[number]);
        last = std::max(last, places[number]);
    }
    return last - first + 1 == std::ssize(numbers);
}

QString ascii_folded(QString line) {
    const auto is_capital = [](QChar c) { return c >= 'A' && c <= 'Z'; };
    if (std::ranges::none_of(std::as_const(line), is_capital)) return line;
    for (QChar& c : line) c = is_capital(c) ? c.toLower() : c;
    return line;
}

QSet<QString> keys_of(const QStringList& lines) {
    QSet<QString> keys;
    keys.reserve(lines.size());
    for (const QString& line : lines) keys.insert(ascii_folded(line));
    return keys;
}

}  // namespace

void check_prizes(BetList& bets, std::span<const std::int32_t> drawn) {
    for (bet_row& bet : bets.rows) {
        bet.prize = std::uint8_t(std::ranges::count_if(
            numbers_of(bet, bets), [&](int number) { return std::ranges::count(drawn, number) > 0; }));
    }
    std::ranges::stable_sort(bets.rows, std::greater(), &bet_row::prize);
}

void remove_listed_bets(BetList& bets, const QStringList& lines) {
    BetSet listed;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString digits = digits_of_line(lines[i]);
        if (digits.isEmpty()) continue;
        if (digits.size() < 2 * bets.width - 1) throw Error(QString("第%1行号码组有误，请正确填入").arg(i + 1));
        BetNumbers numbers{};
        for (int place = 0; place < bets.width; ++place)
            numbers[place] = std::uint8_t(to_int(QStringView(digits).mid(2 * place, 2)));
        listed.insert(numbers);
    }
    std::erase_if(bets.rows, [&](const bet_row& bet) { return listed.contains(bet.numbers); });
}

void remove_adjacent_bets(BetList& bets, const QStringList& lines) {
    for (const QString& line : lines) {
        const QString text = line.trimmed().remove(' ');
        if (text.isEmpty()) continue;
        std::array<int, 256> places;
        for (int number = 0; int& place : places) place = int(text.indexOf(QString::number(number++)));
        std::erase_if(bets.rows, [&](bet_row& bet) { return stands_side_by_side(numbers_of(bet, bets), places); });
    }
}

void group_bets(BetList& bets) {
    for (bet_row& bet : bets.rows) std::ranges::sort(numbers_of(bet, bets));
    BetSet seen(bets.rows.size());
    std::erase_if(bets.rows, [&](const bet_row& bet) { return !seen.insert(bet.numbers).second; });
}

void order_bets(BetList& bets) {
    if (bets.rows.empty()) return;
    std::int64_t total = bets.bet_count();
    for (int factor = 2; factor <= bets.width; ++factor) total *= factor;
    if (total > max_bets) throw Error(QString("组转直后共有%1注，超过了%2注的上限。").arg(total).arg(max_bets));

    std::vector<bet_row> rows;
    rows.reserve(total);
    for (int i = 0; i < bets.bet_count(); ++i) {
        const std::vector<std::int32_t> numbers(bets.numbers(i).begin(), bets.numbers(i).end());
        enumerate_permutations(numbers,
                               [&](std::span<const std::int32_t> ordering) { rows.push_back(bet_row::of(ordering)); });
    }
    bets.rows = std::move(rows);
}

void restore_original_numbers(BetList& bets, const draw_record& ranking, const Game& game) {
    for (bet_row& bet : bets.rows) {
        for (std::uint8_t& number : numbers_of(bet, bets)) {
            if (number >= game.number_min && number <= game.number_max)
                number = std::uint8_t(ranking.fields.at(number));
        }
        std::ranges::sort(numbers_of(bet, bets));
    }
}

void cut_bets(BetList& bets, int width) {
    if (bets.width <= width) return;
    for (bet_row& bet : bets.rows) std::ranges::fill(numbers_of(bet, bets).subspan(width), 0);
    bets.width = width;
}

void combine_lines(QStringList& result, const QStringList& other, SetOperation operation) {
    if (operation == SetOperation::concatenation) {
        result << other;
    } else if (operation == SetOperation::union_of) {
        QSet<QString> present = keys_of(result);
        for (const QString& line : other) {
            const qsizetype before = present.size();
            present.insert(ascii_folded(line));
            if (present.size() > before) result << line;
        }
    } else {
        const QSet<QString> keys = keys_of(other);
        result.removeIf([&](const QString& line) {
            return keys.contains(ascii_folded(line)) == (operation == SetOperation::difference);
        });
    }
}

}  // namespace lumora
