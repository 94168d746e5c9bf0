#include "plans/follow/plan_type.h"

#include <algorithm>
#include <cmath>

#include "formula/digit_numbers.h"
#include "formula/pattern_names.h"
#include "formula/primitives.h"
#include "plans/count_among.h"
#include "platform/error.h"

namespace lumora::plans {
namespace {

using Values = std::span<const std::int32_t>;

bool contains(Values values, std::int64_t value) {
    return std::ranges::find(values, value) != values.end();
}

bool has_pair_value(const PlanType& type, Values drawn, Values values) {
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const std::int64_t first = drawn[i];
        for (const std::int32_t second : drawn.subspan(i + 1)) {
            if (type.sums && contains(values, (first + second) % 10)) return true;
            if (type.differences && contains(values, std::abs(first - second))) return true;
        }
    }
    return false;
}

bool fills_positions(const PlanType& type, Values drawn, const PlanValues& plan) {
    for (int section = 0; const int position : type.positions) {
        if (position > std::ssize(drawn) || !contains(plan.chosen(section++), drawn[position - 1])) return false;
    }
    return true;
}

struct LabelTable {
    QStringList names;
    int first_value = 0;
};

LabelTable label_table(const QString& type, int main_count) {
    using enum PatternAttribute;
    static constexpr std::pair<const char*, PatternAttribute> patterns[] = {
        {"奇偶", oddeven},  {"质合", primecomp},      {"大小", bigsmall},     {"大中小", bigmidsmall},
        {"012路", mod3},    {"复隔中", repeatgap},    {"邻孤传", neighbour},  {"阴阳", yinyang},
        {"升降", risefall}, {"升平降", riseflatfall}, {"上下平", updownflat}, {"冷温热", coldwarmhot},
    };
    const bool two = main_count == 2;
    for (const auto& [prefix, form] : {std::pair("单选", two ? PatternForm::seq2 : PatternForm::seq3),
                                       std::pair("组选", two ? PatternForm::mix2 : PatternForm::mix3)}) {
        for (const auto& [word, attribute] : patterns) {
            if (type.contains(QString(prefix) + word)) return {pattern_names(attribute, form)};
        }
    }

    static constexpr std::tuple<const char*, const char*, int> singles[] = {
        {"大小单双", "小单 小双 大单 大双", 1},
        {"奇偶", "奇 偶", 0},
        {"单双", "单 双", 0},
        {"质合", "质 合", 0},
        {"大小", "大 小", 0},
        {"四分区", "一分区 二分区 三分区 四分区", 1},
        {"龙虎", "龙 虎 和", 0},
        {"中发白", "中 发 白", 0},
        {"方位", "东 南 西 北", 0},
        {"春夏秋冬", "春 夏 秋 冬", 0},
        {"五行", "金 木 水 火 土", 0},
    };
    for (const auto& [word, names, first_value] : singles) {
        if (type.contains(word)) return {QString(names).split(' '), first_value};
    }
    return {};
}

}  // namespace

PlanType PlanType::named(const QString& name) {
    using enum PlanKind;
    static const PlanType types[] = {
        {"不定位胆码", numbers},
        {"不定位杀码", numbers},
        {"尾胆", tails},
        {"杀尾", tails},
        {"任选一", any_of, 1},
        {"任选二", any_of, 2},
        {"任选三", any_of, 3},
        {"任选四", any_of, 4},
        {"任选五", any_of, 5},
        {"选二连组", adjacent_pair},
        {"选二连直", adjacent_ordered},
        {"选三前组", first_three},
        {"选三前直", first_ordered},
        {"组选复式", group_multiple},
        {.name = "直选复式", .kind = by_position, .positions = {1, 2, 3}},
        {.name = "百十位复式", .kind = by_position, .positions = {1, 2}},
        {.name = "十个位复式", .kind = by_position, .positions = {2, 3}},
        {.name = "百个位复式", .kind = by_position, .positions = {1, 3}},
        {.name = "不定位两码合差", .kind = pair_values, .sums = true, .differences = true},
        {.name = "不定位两码合值", .kind = pair_values, .sums = true},
        {.name = "不定位两码差值", .kind = pair_values, .differences = true},
        {"单选大底", straight_base},
        {"组选大底", group_base},
    };
    const auto found = std::ranges::find(types, name, &PlanType::name);
    return found != std::end(types) ? *found : PlanType{name, name.contains(' ') ? indicator : unknown};
}

std::map<std::int32_t, QString> ssjh_fill_labels(const QString& type, int main_count, FormulaRange range) {
    const LabelTable table = label_table(type, main_count);
    std::map<std::int32_t, QString> labels;
    for (int value = table.first_value; const QString& name : table.names) {
        if (value >= range.min && value <= range.max) labels[value] = name;
        ++value;
    }
    return labels;
}

PlanRules::PlanRules(const QString& type, const History& history)
    : type_(PlanType::named(type)), range_(find_range(history)) {
    const std::int64_t size = std::int64_t(range_.max) - range_.min + 1;
    if (size > max_plan_values) {
        throw Error(QString("该计划共有%1个取值，超过了%2个的上限。").arg(size).arg(max_plan_values));
    }
    if (type_.kind == PlanKind::group_base) group_numbers_ = sorted_digit_numbers(history.game().playway_main_count);
}

FormulaRange PlanRules::find_range(const History& history) {
    const Game& game = history.game();
    const int positions = game.playway_main_count;
    switch (type_.kind) {
        case PlanKind::tails: return {0, 9};
        case PlanKind::straight_base: return {0, std::int32_t(std::lround(std::pow(10, positions))) - 1};
        case PlanKind::group_base: return {1, positions == 1 ? 10 : positions == 2 ? 55 : positions == 5 ? 2002 : 220};
        case PlanKind::indicator: break;
        default: return {game.number_min, game.number_max};
    }
    indicator_values_ = Formula::require(type_.indicator_code(), bad_indicator_text).series(history);
    if (indicator_values_.empty()) return {0, 0};
    const auto [min, max] = std::ranges::minmax(indicator_values_);
    return {min, max};
}

void PlanRules::map_ranks(std::span<std::int32_t> row) const {
    if (type_.kind != PlanKind::group_base) return;
    for (std::int32_t& value : row) value = group_numbers_[value - 1];
}

bool PlanRules::ssjh_judge(const PlanValues& plan, bool kills, DrawRef draw) const {
    switch (type_.kind) {
        case PlanKind::unknown: return false;
        case PlanKind::numbers:
        case PlanKind::tails: kills = type_.name.contains("杀"); break;
        case PlanKind::any_of:
        case PlanKind::group_multiple:
            // It is not enough that too few of the killed numbers come up.
            if (kills) return count_among(draw.main_numbers(), plan.chosen()) == 0;
            break;
        default: break;
    }
    return comes_up(plan, draw) != kills;
}

bool PlanRules::comes_up(const PlanValues& plan, DrawRef draw) const {
    const Values drawn = draw.main_numbers();
    const Values values = plan.chosen();
    switch (type_.kind) {
        case PlanKind::unknown: break;
        case PlanKind::numbers:
        case PlanKind::any_of: return count_among(drawn, values) >= type_.needed;
        case PlanKind::tails: return std::ranges::any_of(drawn, [&](int n) { return contains(values, n % 10); });
        case PlanKind::adjacent_pair: {
            const auto both = [&](int a, int b) { return contains(values, a) && contains(values, b); };
            return std::ranges::adjacent_find(drawn, both) != drawn.end();
        }
        case PlanKind::adjacent_ordered: return values.size() == 2 && !std::ranges::search(drawn, values).empty();
        case PlanKind::first_three: return drawn.size() >= 3 && count_among(drawn.first(3), values) == 3;
        case PlanKind::first_ordered: return drawn.size() >= 3 && std::ranges::equal(drawn.first(3), values);
        case PlanKind::group_multiple: {
            const auto needed =
                draw.game().is_lotto ? std::min(std::ssize(values), std::ssize(drawn)) : std::ssize(drawn);
            return count_among(drawn, values) >= needed;
        }
        case PlanKind::by_position: return fills_positions(type_, drawn, plan);
        case PlanKind::pair_values: return has_pair_value(type_, drawn, values);
        case PlanKind::straight_base: return contains(values, z_dxhm(draw));
        case PlanKind::group_base: return contains(values, z_zxhm(draw));
        case PlanKind::indicator: return contains(values, indicator_values_.at(draw.recno() - 1));
    }
    return false;
}

}  // namespace lumora::plans
