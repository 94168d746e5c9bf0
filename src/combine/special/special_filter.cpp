#include "combine/special/special_filter.h"

#include <cmath>
#include <numeric>

#include "platform/error.h"

namespace lumora {
namespace {

/// Of the first special number, to one decimal with ties to the even digit. A short history keeps the divisor.
double mean_over(int draws, DrawRef candidate) {
    double sum = candidate.extra_number(1);
    for (int back = 1; back < draws && back <= candidate.earlier_count(); ++back)
        sum += candidate.earlier(back).extra_number(1);
    return std::nearbyint(sum * 10 / draws) / 10;
}

std::function<bool(DrawRef)> test_of(const StandardRule& rule, const StandardCondition& condition) {
    if (rule.kind == StandardRule::Kind::either) {
        return [&](DrawRef at) {
            return rule.is_first_class(at.extra_number(1), at.game()) == (condition.chosen_class == 0);
        };
    }
    if (rule.kind == StandardRule::Kind::mean) {
        return [&rule, bounds = condition.bounds()](DrawRef at) {
            const double mean = mean_over(rule.draws, at);
            return bounds.first <= mean && mean <= bounds.second;
        };
    }
    return [formula = Formula::require(rule.formula), &values = condition.values](DrawRef at) {
        return values.empty() || std::ranges::count(values, formula.value(at)) > 0;
    };
}

}  // namespace

void require_pairable_extras(const Game& game) {
    if (game.playway_extra_count > 2) throw Error("副区号码多于2个的玩法不能使用此功能");
}

SpecialFilter::SpecialFilter(const Combine& combine, const SpecialConditions& conditions)
    : combine_(combine),
      conditions_(conditions),
      custom_(custom_conditions_of(combine.indicators, conditions.zone)),
      history_(combine.core) {
    require_pairable_extras(combine.core.game);
    conditions.tolerance.check();
    compiled_.add_custom(custom_.nodes());
}

std::vector<extra_bet_row> SpecialFilter::run() const {
    const bool is_blue = conditions_.zone == SpecialZone::blue;
    const std::vector<StandardTest> standard = standard_tests();
    Candidate candidate(history_, is_blue ? PREDICTION_DRAW_ID : CANDIDATE_DRAW_ID);
    candidate.set_main_numbers(placeholder_main_numbers(history_.game()));

    std::vector<extra_bet_row> rows = is_blue ? enumerate_blue_numbers() : enumerate_extra_pairs();
    std::erase_if(rows, [&](const extra_bet_row& row) {
        candidate.set_extra_numbers(std::array<std::int32_t, 2>{row[0], row[1]});
        return !test_extra_candidate(candidate.ref(), standard);
    });
    return rows;
}

std::vector<SpecialFilter::StandardTest> SpecialFilter::standard_tests() const {
    std::vector<StandardTest> tests;
    for (std::size_t i = 0; i < conditions_.standard.size(); ++i) {
        const StandardCondition& condition = conditions_.standard[i];
        if (condition.selected)
            tests.push_back({condition.tolerant, test_of(standard_rules(conditions_.zone)[i], condition)});
    }
    return tests;
}

std::vector<extra_bet_row> SpecialFilter::enumerate_blue_numbers() const {
    std::vector<extra_bet_row> rows;
    for (const int number : NumberFlags::range(history_.game().extra_min, history_.game().extra_max).numbers())
        rows.push_back({std::uint8_t(number)});
    return rows;
}

std::vector<extra_bet_row> SpecialFilter::enumerate_extra_pairs() const {
    const NumberFlags& bankers = combine_.extra_banker_flags;
    NumberFlags usable = combine_.extra_pool_flags;
    for (const int banker : bankers.numbers()) usable.set(banker);

    const std::vector<std::int32_t> numbers = usable.numbers();
    std::vector<extra_bet_row> pairs;
    for (auto low = numbers.begin(); low != numbers.end(); ++low) {
        for (auto high = low + 1; high != numbers.end(); ++high) {
            if (bankers.contains(*low) + bankers.contains(*high) == bankers.count())
                pairs.push_back({std::uint8_t(*low), std::uint8_t(*high)});
        }
    }
    return pairs;
}

bool SpecialFilter::test_extra_candidate(DrawRef candidate, const std::vector<StandardTest>& standard) const {
    FaultCount faults(conditions_.tolerance);
    for (const StandardTest& test : standard) {
        if (!test.holds(candidate) && !faults.forgive(test.tolerant)) return false;
    }
    for (int index = 0; index < compiled_.count(); ++index) {
        if (!compiled_.test_candidate(index, candidate) && !faults.forgive(custom_.at(index).tolerant)) return false;
    }
    return faults.is_enough();
}

QString replace_extra_bets(Combine& combine, std::vector<extra_bet_row> rows) {
    const qsizetype found = std::ssize(rows);
    rows.resize(std::min<qsizetype>(found, max_extra_bets));
    combine.core.extra_bet_list = std::move(rows);
    emit combine.news.extra_bets_replaced();
    return found > max_extra_bets ? QString("结果共有%1组，只保留了前%2组。").arg(found).arg(max_extra_bets)
                                  : QString();
}

void clear_extra_bets(Combine& combine) {
    combine.core.extra_bet_list.clear();
    emit combine.news.extra_bets_replaced();
}

std::vector<std::int32_t> placeholder_main_numbers(const Game& game) {
    std::vector<std::int32_t> numbers(game.playway_main_count);
    std::iota(numbers.begin(), numbers.end(), 1);
    return numbers;
}

void write_prediction_row(Core& core, std::span<const std::int32_t> numbers, int skipped) {
    const std::optional<int> present = core.working_set.find(PREDICTION_DRAW_ID);
    draw_record row = present ? core.working_set.at(*present)
                              : draw_record::of(PREDICTION_DRAW_ID, placeholder_main_numbers(core.game));
    std::ranges::copy(numbers, row.fields.begin() + 1 + skipped);
    core.working_set.put(row);
}

}  // namespace lumora
