#include "plans/follow/plan_bets.h"

#include <QRegularExpression>
#include <algorithm>

#include "combine/bets/bet_text.h"
#include "combine/bets/bet_tools.h"
#include "plans/follow/plan_conditions.h"
#include "platform/error.h"
#include "platform/text.h"

namespace lumora::plans {
namespace {

/// Tests every bet of the play-way, in ascending order.
class BetEnumerator {
public:
    BetEnumerator(const tselfzbnode& condition, const Core& core)
        : history_(core),
          condition_(condition),
          formula_(Formula::require(condition.formula).prepared_for_candidates(history_)),
          sorted_(core.type_settings().b_permstyle == 1) {}

    BetList accepted_bets() {
        bets_ = {.width = history_.game().playway_main_count};
        place_next();
        return bets_;
    }

private:
    void place_next() {
        if (std::ssize(candidate_bet) == bets_.width) {
            if (ssjh_accept_bet()) bets_.add(bet_row::of(candidate_bet));
            return;
        }
        const Game& game = history_.game();
        const int lowest = sorted_ && !candidate_bet.empty() ? candidate_bet.back() : game.number_min;
        for (int number = lowest; number <= game.number_max; ++number) {
            if (game.is_lotto && std::ranges::count(candidate_bet, number) > 0) continue;
            candidate_bet.push_back(number);
            place_next();
            candidate_bet.pop_back();
        }
    }

    bool ssjh_accept_bet() {
        row_.set_main_numbers(candidate_bet);
        const auto value = formula_.try_value(row_.ref());
        return value && condition_.holds(*value);
    }

    const History history_;
    const tselfzbnode& condition_;
    const Formula formula_;
    const bool sorted_;
    Candidate row_{history_};
    std::vector<std::int32_t> candidate_bet;
    BetList bets_;
};

QStringList texts_of(const BetList& bets, const Game& game) {
    return bet_lines(bets, game.is_lotto, 1);
}

BetList numbers_of(const QStringList& bets, const Game& game) {
    BetList list{.width = game.playway_main_count};
    for (const QString& bet : bets) {
        const QStringList texts = bet.split(game.is_lotto ? " " : "", Qt::SkipEmptyParts);
        if (texts.size() != list.width)
            throw Error(QString("组号“%1”不是%2个号码。").arg(bet.left(40)).arg(list.width));
        std::vector<std::int32_t> numbers;
        for (const QString& text : texts) numbers.push_back(to_int(text));
        list.add(bet_row::of(numbers));
    }
    return list;
}

QString in_pairs(const QString& digits, int most) {
    QStringList pairs;
    for (int i = 0; i < most && 2 * i < digits.size(); ++i) pairs << digits.mid(2 * i, 2);
    return pairs.join(' ');
}

}  // namespace

bool lists_plan_bets(const Core& core, bool wanted) {
    const Game& game = core.game;
    if (!game.is_lotto) return game.playway_main_count <= 3;
    const int most_positions = core.type_settings().b_permstyle == 1 ? 5 : 3;
    return wanted && game.number_max <= 15 && game.playway_main_count <= most_positions;
}

QStringList ssjh_to_bets(const PlanPrediction& prediction, const Core& core) {
    const auto condition = plan_bet_condition(prediction, core.game);
    if (!condition) return {};
    BetList bets = BetEnumerator(*condition, core).accepted_bets();
    if (prediction.type.kind == PlanKind::group_base) group_bets(bets);
    return texts_of(bets, core.game);
}

QStringList parse_bet_lines(const QStringList& lines, const Game& game) {
    static const QRegularExpression no_digits("[^0-9]+");
    QStringList bets;
    for (const QString& line : lines) {
        if (!game.is_lotto) {
            bets << line.split(no_digits, Qt::SkipEmptyParts);
        } else if (const QString digits = digits_of_line(line); !digits.isEmpty()) {
            bets << in_pairs(digits, game.playway_main_count);
        }
    }
    return bets;
}

QStringList plan_bet_lines(const QStringList& bets, const Game& game, int per_row) {
    const int step = game.is_lotto ? 1 : std::max(per_row, 1);
    QStringList lines;
    for (qsizetype first = 0; first < bets.size(); first += step) lines << bets.mid(first, step).join(' ');
    return lines;
}

QStringList grouped_plan_bets(const QStringList& bets, const Game& game) {
    BetList list = numbers_of(bets, game);
    group_bets(list);
    return texts_of(list, game);
}

QStringList ordered_plan_bets(const QStringList& bets, const Game& game) {
    BetList list = numbers_of(bets, game);
    order_bets(list);
    return texts_of(list, game);
}

QStringList plan_bets_without(const QStringList& bets, const QStringList& unwanted_lines, const Game& game) {
    BetList list = numbers_of(bets, game);
    QStringList lines = unwanted_lines;
    // A digit game takes bets as its own list writes them, "305 412", as well as in two-digit numbers.
    for (qsizetype i = 0; !game.is_lotto && i < unwanted_lines.size(); ++i) {
        const ParsedBets words = parse_bets(QStringList{unwanted_lines[i]}, game);
        if (!words.bad_lines.empty()) continue;
        lines[i].clear();
        lines << bet_lines(words.bets, true, 1);
    }
    remove_listed_bets(list, lines);
    return texts_of(list, game);
}

}  // namespace lumora::plans
