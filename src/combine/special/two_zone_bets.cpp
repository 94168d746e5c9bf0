#include "combine/special/two_zone_bets.h"

#include <algorithm>
#include <limits>

#include "combine/bets/bet_text.h"
#include "combine/number_flags.h"
#include "combine/special/special_filter.h"
#include "platform/error.h"
#include "platform/text.h"

namespace lumora {
namespace {

constexpr int lowest_prize_level = 6;

void check_matchable(const Core& core, Matching matching) {
    const BetList& bets = core.bet_list;
    const QString& label = core.type().extra_label;
    require_pairable_extras(core.game);
    const std::int64_t per_bet =
        matching == Matching::every_pair ? std::max<std::int64_t>(std::ssize(core.extra_bet_list), 1) : 1;
    if (bets.bet_count() * per_bet > max_two_zone_bets)
        throw Error("双区组合后得到的注数不能超过50000条，请缩小过滤范围");
    if (bets.rows.empty()) throw Error("主区没有过滤结果，请先在主区号码中得出过滤结果");
    if (core.extra_bet_list.empty()) throw Error(label + "没有过滤结果，请先得出" + label + "过滤结果");
    if (bets.width != core.game.playway_main_count) {
        throw Error(
            QString("主区组号每注有%1个号码，而双区匹配需要%2个").arg(bets.width).arg(core.game.playway_main_count));
    }
}

void append_sample(std::vector<std::int32_t>& numbers, const std::vector<std::int32_t>& pool, int count,
                   std::mt19937& random) {
    if (count > std::ssize(pool)) throw Error("可选号码少于每注的号码个数，不能机选");
    std::ranges::sample(pool, std::back_inserter(numbers), count, random);  // keeps the pool's order
}

int equal_pairs(std::span<const std::int32_t> numbers, std::span<const std::int32_t> drawn) {
    int pairs = 0;
    for (const std::int32_t number : numbers) pairs += int(std::ranges::count(drawn, number));
    return pairs;
}

/// The one table for every game; only a single special hit counts.
int prize_level(int main_hits, int special_hits) {
    const bool special = special_hits == 1;
    switch (main_hits) {
        case 6: return special ? 1 : 2;
        case 5: return special ? 3 : 4;
        case 4: return special ? 4 : 5;
        case 3: return special ? 5 : 0;
        default: return special ? 6 : 0;
    }
}

std::optional<std::vector<std::int32_t>> leading_numbers(const QStringList& words, int width) {
    std::vector<std::int32_t> numbers;
    for (int i = 0; i < width; ++i) {
        const std::optional<int> number = try_int(words.value(i));
        if (!number || *number < 0 || *number > std::numeric_limits<std::uint8_t>::max()) return {};
        numbers.push_back(*number);
    }
    return numbers;
}

}  // namespace

TwoZoneBets match_zones(const Core& core, Matching matching, std::mt19937& random) {
    check_matchable(core, matching);
    const std::vector<extra_bet_row>& extras = core.extra_bet_list;
    std::uniform_int_distribution<std::size_t> any_extra(0, extras.size() - 1);
    TwoZoneBets bets;
    for (int index = 0; index < core.bet_list.bet_count(); ++index) {
        const auto pair_with = [&, main = core.bet_list.numbers(index)](const extra_bet_row& extra) {
            std::vector<std::int32_t> numbers(main.begin(), main.end());
            std::copy_n(extra.begin(), core.game.playway_extra_count, std::back_inserter(numbers));
            bets.push_back({std::move(numbers)});
        };
        if (matching == Matching::every_pair) {
            std::ranges::for_each(extras, pair_with);
        } else {
            pair_with(extras[matching == Matching::in_turn ? index % extras.size() : any_extra(random)]);
        }
    }
    return bets;
}

TwoZoneBets random_two_zone_bets(const Game& game, int count, std::mt19937& random) {
    const std::vector<std::int32_t> main_pool = NumberFlags::range(game.number_min, game.number_max).numbers();
    const std::vector<std::int32_t> extra_pool = NumberFlags::range(game.extra_min, game.extra_max).numbers();
    TwoZoneBets bets(count);
    for (two_zone_row& bet : bets) {
        append_sample(bet.numbers, main_pool, game.playway_main_count, random);
        append_sample(bet.numbers, extra_pool, game.playway_extra_count, random);
    }
    return bets;
}

void check_two_zone_prizes(TwoZoneBets& bets, std::span<const std::int32_t> drawn, int main_count) {
    for (two_zone_row& bet : bets) {
        const std::span<const std::int32_t> numbers = bet.numbers;
        bet.prize_level = prize_level(equal_pairs(numbers.first(main_count), drawn.first(main_count)),
                                      equal_pairs(numbers.subspan(main_count), drawn.subspan(main_count)));
    }
    std::ranges::stable_sort(bets, {}, [](const two_zone_row& bet) {
        return bet.prize_level == 0 ? lowest_prize_level + 1 : bet.prize_level;
    });
}

QString prize_level_text(int level) {
    static constexpr const char* texts[] = {"未中奖", "一等奖", "二等奖", "三等奖", "四等奖", "五等奖", "六等奖"};
    return texts[level];
}

QString prize_summary(const TwoZoneBets& bets) {
    return join(std::array{1, 2, 3, 4, 5, 6, 0}, ";", [&](int level) {
        return QString("%1:%2个")
            .arg(prize_level_text(level))
            .arg(std::ranges::count(bets, level, &two_zone_row::prize_level));
    });
}

QStringList printed_two_zone_lines(const TwoZoneBets& bets, int main_count, const QString& between_numbers,
                                   const QString& between_zones) {
    QStringList lines;
    for (const two_zone_row& bet : bets) {
        const std::span<const std::int32_t> numbers = bet.numbers;
        lines << join(numbers.first(main_count), between_numbers, inttostr2) + between_zones +
                     join(numbers.subspan(main_count), between_numbers, inttostr2);
    }
    return lines;
}

NumberRows parse_number_rows(const QStringList& lines, int width, int capacity) {
    NumberRows parsed;
    std::vector<int> bad_lines;
    for (int i = 0; i < lines.size(); ++i) {
        const QStringList words = lines[i].simplified().split(' ', Qt::SkipEmptyParts);
        if (words.isEmpty()) continue;
        if (auto numbers = leading_numbers(words, width)) {
            parsed.rows.push_back(std::move(*numbers));
        } else {
            bad_lines.push_back(i + 1);
        }
    }
    parsed.problems = skipped_bets_text(bad_lines, std::ssize(parsed.rows) > capacity, capacity);
    if (parsed.rows.empty() && !bad_lines.empty()) throw Error(parsed.problems);
    if (std::ssize(parsed.rows) > capacity) parsed.rows.resize(capacity);
    return parsed;
}

}  // namespace lumora
