#include "stats/more_charts/composite_shapes.h"

#include <algorithm>
#include <limits>

#include "formula/number_properties.h"
#include "formula/zones.h"
#include "platform/arithmetic.h"
#include "platform/text.h"
#include "stats/more_charts/draw_wording.h"

namespace lumora::stats {

int ShapeRule::digit_of(std::int32_t value, const Game& game) const {
    if (tails) value = floor_mod(value, 10);
    const auto above = [&](int last_tail, int zones, int zone) {
        return int(value > (tails ? last_tail : zone_bound(game, zones, zone)));
    };
    switch (kind) {
        case big_small: return above(4, 2, 1);
        case big_middle_small: return above(2, 3, 1) + above(5, 3, 2);
        case odd_even: return value % 2 == 0;
        case prime_composite: return !is_prime(value);
        case remainder: break;
    }
    return floor_mod(value, divisor);
}

std::vector<std::int32_t> gaps_of(const Game& game, const draw_record& draw) {
    const auto numbers = game.main_numbers(draw);
    std::vector<std::int32_t> gaps;
    const auto add = [&gaps](std::int64_t gap) {
        gaps.push_back(std::int32_t(std::clamp<std::int64_t>(gap, 0, std::numeric_limits<std::int32_t>::max())));
    };
    for (std::size_t next = 1; next < numbers.size(); ++next) {
        add(std::abs(std::int64_t(numbers[next]) - numbers[next - 1]) - 1);
    }
    if (!numbers.empty()) add(std::int64_t(game.number_max) - numbers.back() + numbers.front() - game.number_min);
    return gaps;
}

CompositeShapes::CompositeShapes(const Core& core, const ShapeRule& rule)
    : game_(core.game), rule_(rule), draws_(core.working_set.records().begin(), core.working_set.records().end()) {
    const QString suffix = rule.tails ? "尾" : "";
    const QStringList positions = position_headings(core, suffix);
    headings_ << (rule.tails ? positions : positions.first(game_.playway_main_count));
    gap_column_ = int(headings_.size());
    headings_ << (rule.tails ? "间隔数的尾" : "间隔数");
    for (int gap = 1; gap <= game_.playway_main_count; ++gap) {
        headings_ << core.type().main_label + "间" + QString::number(gap) + suffix;
    }
}

QString CompositeShapes::text(int row, int column) const {
    if (const std::optional<int> digit = shape(row, column)) return QString::number(*digit);
    const draw_record& draw = draws_[row];
    if (column == 0) return draw_caption(draw.id());
    if (column == 1) return spaced_draw(game_, draw, "-");
    const std::vector<std::int32_t> gaps = gaps_of(game_, draw);
    return rule_.tails ? join(gaps, "", [](int gap) { return QString::number(gap % 10) + "  "; })
                       : spaced_numbers(gaps);
}

std::optional<int> CompositeShapes::shape(int row, int column) const {
    if (column < 2 || column == gap_column_) return std::nullopt;
    const draw_record& draw = draws_[row];
    return rule_.digit_of(
        column < gap_column_ ? draw.fields[column - 1] : gaps_of(game_, draw)[column - gap_column_ - 1], game_);
}

}  // namespace lumora::stats
