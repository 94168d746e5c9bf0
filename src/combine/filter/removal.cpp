#include "combine/filter/removal.h"

#include <algorithm>
#include <numeric>

#include "combine/filter/compiled_conditions.h"
#include "combine/filter/scan.h"
#include "platform/arithmetic.h"

namespace lumora {
namespace {

using Counts = std::vector<std::int64_t>;

constexpr int max_counted_digits = 7;

/// For `count` conditions from `first` on, how many bets fail each.
Counts count_removed(Combine& combine, int first, int count) {
    const History history(combine.core, combine.cut_working_set());
    const CompiledConditions conditions = compile_conditions(combine, history);
    const Game& game = combine.core.game;
    Counts removed(count);
    if (count == 0 || (!game.is_lotto && game.playway_main_count > max_counted_digits)) return removed;

    const auto judge = [&](Counts& found, std::int64_t, DrawRef candidate) {
        found.resize(count);
        for (int i = 0; i < count; ++i) found[i] += !conditions.test_candidate(first + i, candidate);
    };
    const auto gather = [&](const Counts& found) {
        std::transform(found.begin(), found.end(), removed.begin(), removed.begin(), std::plus());
        return true;
    };
    scan_candidates<Counts>(EnumeratedBets(game), history, judge, gather);
    return removed;
}

/// With at most two decimals; a tie goes to the even digit.
QString percentage(std::int64_t part, std::int64_t whole) {
    return QString::number(double(quotient_half_even(part * 10000, whole)) / 100);
}

QString formula_text(const tselfzbnode& condition) {
    return condition.caption + ':' + values_text(condition.values, ",");
}

QString members_text(const tselfcondnode& group) {
    return values_text(group.numbers, ",") + "命中个数:" + values_text(group.allowed_hits, ",");
}

}  // namespace

QStringList removal_report(Combine& combine) {
    collect_common_conditions(combine);
    const Indicators& lists = combine.indicators;
    const Counts removed = count_removed(combine, 0,
                                         lists.common_indicator_conditions.count() + lists.custom_conditions.count() +
                                             lists.selfcond_list.count() + lists.selfcond_ws_list.count());
    const std::int64_t all = EnumeratedBets(combine.core.game).place_count();

    QStringList lines{"以下是用户设置的每个条件在单个条件过滤的情况下所滤除的注数："};
    auto count = removed.begin();
    const auto add_block = [&](const QStringList& heading, const auto& list, auto describe) {
        if (!list.empty()) lines << heading;
        for (int index = 0; index < list.count(); ++index, ++count) {
            lines << QString("<%1>").arg(index + 1) + describe(list.at(index)) +
                         QString("：滤除注数%1注，滤除比例%2%").arg(*count).arg(percentage(*count, all));
        }
    };
    add_block({"系统指标过滤设置："}, lists.common_indicator_conditions, formula_text);
    add_block({"", "自定义指标过滤设置："}, lists.custom_conditions, formula_text);
    add_block({"", "出号设置："}, lists.selfcond_list,
              [](const tselfcondnode& group) { return "号码组:" + members_text(group); });
    add_block({"", "尾号设置："}, lists.selfcond_ws_list, [](const tselfcondnode& group) {
        return "尾号组:" + members_text(group) + (group.no_accumulate ? "(重复号不累加)" : "");
    });
    return lines;
}

void sort_by_removed(Combine& combine, bool descending) {
    collect_common_conditions(combine);
    tselfzb& list = combine.indicators.custom_conditions;
    const Counts removed = count_removed(combine, combine.indicators.common_indicator_conditions.count(), list.count());
    std::vector<int> order(list.count());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, {}, [&](int index) { return descending ? -removed[index] : removed[index]; });
    std::vector<tselfzbnode> sorted;
    for (const int index : order) sorted.push_back(list.at(index));
    list.assign(std::move(sorted));
}

}  // namespace lumora
