#include "stats/more_charts/relation.h"

#include <algorithm>
#include <numeric>

#include "platform/text.h"
#include "stats/more_charts/draw_wording.h"

namespace lumora::stats {
namespace {

bool holds(std::span<const std::int32_t> values, std::int32_t value) {
    return std::ranges::find(values, value) != values.end();
}

/// A position beyond the main ones is always taken as it stands, which reaches the special numbers.
bool matches_each(const DrawPattern& pattern, const Game& game, const draw_record& draw) {
    for (int position = 0; position < max_positions; ++position) {
        const std::optional<int> wanted = pattern.position_values[position];
        if (!wanted) continue;
        const bool anywhere = pattern.any_position && position < game.playway_main_count;
        if (anywhere ? !holds(game.main_numbers(draw), *wanted) : draw.fields[position + 1] != *wanted) return false;
    }
    return pattern.accepts_tail(draw);
}

/// Looks at the main positions only, and a number that is wanted twice must have been drawn twice.
bool matches_as_group(const DrawPattern& pattern, const Game& game, const draw_record& draw) {
    const auto numbers = game.main_numbers(draw);
    const auto wanted = std::span(pattern.position_values).first(std::min(game.playway_main_count, max_positions));
    for (std::size_t position = 0; position < wanted.size(); ++position) {
        if (!wanted[position]) continue;
        const int number = *wanted[position];
        const bool found = pattern.any_position
                               ? std::ranges::count(numbers, number) >= std::count(wanted.begin(), wanted.end(), number)
                               : numbers[position] == number;
        if (!found) return false;
    }
    return pattern.accepts_tail(draw);
}

RelatedDraw with_values(DrawRef at, const std::vector<RelationIndicator>& indicators) {
    RelatedDraw entry{at.record(), {}};
    for (const RelationIndicator& indicator : indicators) entry.values.push_back(indicator.formula.value(at));
    return entry;
}

/// By number, from the game's lowest. `draws` ends with the query's last draw.
std::vector<int> count_associations(const Game& game, std::span<const draw_record> draws,
                                    const AssociationQuery& query) {
    std::vector<int> counts(game.number_count());
    for (std::size_t index = 0; index < draws.size(); ++index) {
        if (draws[index].id() < query.first_draw || !matches_as_group(query.pattern, game, draws[index])) continue;
        const std::size_t first = index + query.distance;
        for (std::size_t near = first; near < std::min(draws.size(), first + query.draw_count); ++near) {
            for (const int number : game.main_numbers(draws[near])) {
                if (number >= game.number_min && number <= game.number_max) ++counts[number - game.number_min];
            }
        }
    }
    return counts;
}

QString describe(const DrawPattern& pattern, const Game& game) {
    QString text = "号码组";
    for (int position = 0; position < std::min(game.playway_main_count, max_positions); ++position) {
        const std::optional<int> wanted = pattern.position_values[position];
        text += wanted ? game.number_text(*wanted) + "，" : "all，";
    }
    text += pattern.any_position ? "不定位，" : "定位，";
    return text + (pattern.draw_tail ? "期号尾：" + QString::number(*pattern.draw_tail) : "期号尾：all");
}

}  // namespace

Relation::Relation(const Core& core, const DrawPattern& pattern, std::vector<RelationIndicator> indicators)
    : main_count_(core.game.playway_main_count), number_count_(main_count_ + core.game.playway_extra_count) {
    QStringList half = position_headings(core);
    for (std::size_t slot = 1; slot <= indicators.size(); ++slot) half << "指标" + QString::number(slot);
    headings_ << "本期期号" << half << "下期期号" << half;

    const History history(core);
    for (RelationIndicator& indicator : indicators) indicator.formula = indicator.formula.prepared_for(history);
    for (int number = 1; number <= history.count(); ++number) {
        const DrawRef at = history.at(number);
        const auto passes = [at](const RelationIndicator& indicator) {
            return indicator.wanted_values.empty() || holds(indicator.wanted_values, indicator.formula.value(at));
        };
        if (!matches_each(pattern, core.game, at.record()) || !std::ranges::all_of(indicators, passes)) continue;
        matches_.push_back(with_values(at, indicators));
        if (number < history.count()) followers_.push_back(with_values(history.at(number + 1), indicators));
    }
}

std::int32_t Relation::value_of(const RelatedDraw& entry, int column) const {
    const int field = column % half_width();
    return field <= number_count_ ? entry.draw.fields[field] : entry.values[field - number_count_ - 1];
}

QString Relation::text(int row, int column) const {
    const std::vector<RelatedDraw>& half = half_of(column);
    if (row >= std::ssize(half)) return {};
    const std::int32_t value = value_of(half[row], column);
    if (column == 0) return draw_caption(value);
    const int field = column % half_width();
    return field >= 1 && field <= number_count_ ? inttostr2(value) : QString::number(value);
}

QString Relation::summary() const {
    return QString("本期系列共有%1条;下期系列共有%2条").arg(matches_.size()).arg(followers_.size());
}

Relation::Series Relation::series(int column) const {
    Series series;
    for (const RelatedDraw& entry : half_of(column)) {
        series.draws.push_back(entry.draw);
        series.values.push_back(value_of(entry, column));
    }
    return series;
}

QStringList Relation::export_lines() const {
    QStringList lines;
    for (const RelatedDraw& entry : followers_) {
        lines << QString::number(entry.draw.id()) + ' ' + spaced_numbers(entry.draw.numbers(main_count_));
    }
    return lines;
}

std::optional<QStringList> association_report(const Core& core, const AssociationQuery& query) {
    const std::optional<int> last = core.working_set.find(query.last_draw);
    if (!last) return std::nullopt;
    const Game& game = core.game;
    const std::vector<int> counts = count_associations(game, core.working_set.records().first(*last), query);

    std::vector<int> order(counts.size());
    std::iota(order.begin(), order.end(), 0);
    if (query.by_count) std::ranges::stable_sort(order, std::greater(), [&](int index) { return counts[index]; });
    const auto entry = [&](int index) {
        return QString("%1（%2），").arg(game.number_text(game.number_min + index)).arg(counts[index]);
    };
    return QStringList{describe(query.pattern, game), "以上号码组与其它号码的关联情况如下（格式：号码（次数））：",
                       join(order, "", entry)};
}

}  // namespace lumora::stats
