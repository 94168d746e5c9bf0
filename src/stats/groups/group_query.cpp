#include "stats/groups/group_query.h"

#include "platform/arithmetic.h"
#include "platform/error.h"
#include "platform/text.h"

namespace lumora::stats {

void GroupQuery::Tally::hit(int age) {
    run = age == gap_start ? run + 1 : 1;
    longest_run = std::max(longest_run, run);
    if (run > 1) {
        ++run_draws;
        if (!run_omission) run_omission = age - 1;
    }
    close_gap(age);
    ++hits;
}

void GroupQuery::Tally::close_gap(int age) {
    const int gap = age - gap_start;
    if (hits < std::ssize(gaps)) gaps[hits] = gap;
    largest_gap = std::max(largest_gap, gap);
    gap_start = age + 1;
}

QStringList GroupQuery::headings() {
    return {"序号",     "组号",     "出现次数",     "最大连出次数",   "连出总期数",     "连出遗漏", "当前遗漏",
            "上期遗漏", "最大遗漏", "近两期遗漏差", "近两期平均遗漏", "近三期平均遗漏", "平均遗漏", "欲出几率"};
}

GroupQuery::GroupQuery(const Game& game, std::span<const draw_record> draws, std::span<const int> positions,
                       bool ordered)
    : draw_count_(int(draws.size())) {
    if (positions.size() > max_group_positions) throw Error("选择要组号的位置个数不能大于五个，请重新选择！");
    if (draws.empty() || positions.empty()) return;
    space_ = {game.number_min, game.number_max, int(positions.size()), ordered};

    std::vector<std::int32_t> numbers(positions.size());
    for (int age = 0; age < draw_count_; ++age) {
        const draw_record& draw = draws[draw_count_ - 1 - age];
        std::ranges::transform(positions, numbers.begin(), [&](int position) { return draw.fields[position]; });
        for (const std::int64_t group : space_.groups_hit_by(numbers)) drawn_[group].hit(age);
    }
    for (auto& [group, tally] : drawn_) tally.close_gap(draw_count_);
    undrawn_.close_gap(draw_count_);
}

std::vector<std::int64_t> GroupQuery::drawn_groups() const {
    std::vector<std::int64_t> groups;
    for (const auto& [group, tally] : drawn_) groups.push_back(group);
    return groups;
}

std::optional<std::int64_t> GroupQuery::find(const QString& wanted) const {
    std::vector<std::int32_t> numbers;
    for (const QString& part : wanted.split(',')) numbers.push_back(part.toInt());
    const auto group = space_.index_of(numbers);
    return group && text(*group, group_column) == wanted ? group : std::nullopt;
}

QString GroupQuery::text(std::int64_t group, int column) const {
    if (column == index_column) return QString::number(group + 1);
    if (column == group_column) return join(space_.group_at(group), ",", inttostr2);
    return QString::number(double(key(group, column)) / 100, 'g', 15);
}

std::int64_t GroupQuery::key(std::int64_t group, int column) const {
    if (column <= group_column) return group;
    const auto found = drawn_.find(group);
    return hundredths(found != drawn_.end() ? found->second : undrawn_, column);
}

std::int64_t GroupQuery::hundredths(const Tally& tally, int column) const {
    const auto [current, previous, third] = tally.gaps;
    const std::int64_t misses = draw_count_ - tally.hits;
    const std::int64_t gap_count = tally.hits + 1;
    const std::int64_t whole_figures[] = {
        tally.hits, tally.longest_run, tally.run_draws,   tally.run_omission.value_or(draw_count_),
        current,    previous,          tally.largest_gap, previous - current};
    const std::pair<std::int64_t, std::int64_t> ratios[] = {
        {current + previous, 2}, {current + previous + third, 3}, {misses, gap_count}, {current * gap_count, misses}};

    const int figure = column - group_column - 1;
    if (figure < std::ssize(whole_figures)) return 100 * whole_figures[figure];
    const auto [dividend, divisor] = ratios[figure - std::ssize(whole_figures)];
    return quotient_half_even(100 * dividend, divisor);
}

}  // namespace lumora::stats
