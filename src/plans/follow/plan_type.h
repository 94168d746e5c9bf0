#pragma once

#include <QString>
#include <array>
#include <map>
#include <span>
#include <vector>

#include "formula/formula.h"

namespace lumora::plans {

inline constexpr int max_plan_values = 2001;
inline constexpr int max_plan_sections = 3;
inline constexpr const char* bad_indicator_text = "指标代码有误！";

/// What one plan holds: for each section of its formula, all values of the range in the formula's order.
struct PlanValues {
    std::array<std::vector<std::int32_t>, max_plan_sections> rows;  ///< empty for a section that the formula lacks
    int count = 0;                                                  ///< the plan takes this many from each row

    std::span<const std::int32_t> chosen(int section = 0) const {
        return std::span(rows[section]).first(std::min<std::size_t>(count, rows[section].size()));
    }
    /// The values of the first row that the plan does not take.
    std::span<const std::int32_t> others() const { return std::span(rows[0]).subspan(chosen().size()); }
};

/// The families of plan types, by their hit rule.
enum class PlanKind {
    unknown,
    numbers,           ///< 不定位胆码, 不定位杀码
    tails,             ///< 尾胆, 杀尾
    any_of,            ///< 任选一 to 任选五
    adjacent_pair,     ///< 选二连组
    adjacent_ordered,  ///< 选二连直
    first_three,       ///< 选三前组
    first_ordered,     ///< 选三前直
    group_multiple,    ///< 组选复式
    by_position,       ///< 直选复式, 百十位复式, 十个位复式, 百个位复式
    pair_values,       ///< 不定位两码合差, 不定位两码合值, 不定位两码差值
    straight_base,     ///< 单选大底
    group_base,        ///< 组选大底
    indicator,         ///< a caption, a blank and a formula
};

/// What the name of a plan type says.
struct PlanType {
    static PlanType named(const QString& name);

    /// How many sections its formula needs.
    int sections() const { return std::max<int>(1, int(positions.size())); }
    /// Whether the order of a plan's values matters.
    bool is_ordered() const { return kind == PlanKind::adjacent_ordered || kind == PlanKind::first_ordered; }
    QString indicator_caption() const { return name.section(' ', 0, 0); }
    QString indicator_code() const { return name.section(' ', 1).trimmed(); }

    QString name;
    PlanKind kind = PlanKind::unknown;
    int needed = 1;              ///< `any_of`: how many drawn numbers make a hit
    std::vector<int> positions;  ///< `by_position`: the position, from 1, that each section predicts
    bool sums = false;           ///< `pair_values`: the last digits of the sums count
    bool differences = false;    ///< `pair_values`: the differences count
};

/// The pattern names of the values from..to of an indicator plan; empty when its type has none.
std::map<std::int32_t, QString> ssjh_fill_labels(const QString& type, int main_count, FormulaRange range);

/// A plan type applied to one history: the values it chooses from, and when they hit.
class PlanRules {
public:
    /// Throws for an indicator that does not compile or fails, and for a range of more than `max_plan_values`.
    PlanRules(const QString& type, const History& history);

    const PlanType& type() const { return type_; }
    FormulaRange ssjh_item_range() const { return range_; }
    int range_size() const { return range_.max - range_.min + 1; }

    /// Turns the ranks in the first row of a 组选大底 plan into the numbers they stand for; other types stay as they
    /// are.
    void map_ranks(std::span<std::int32_t> row) const;

    /// Whether the plan is right at a draw of the history.
    bool ssjh_judge(const PlanValues& plan, bool kills, DrawRef draw) const;

private:
    FormulaRange find_range(const History& history);
    bool comes_up(const PlanValues& plan, DrawRef draw) const;

    PlanType type_;
    std::vector<std::int32_t> indicator_values_;  ///< by draw
    std::vector<std::int32_t> group_numbers_;     ///< by rank, from 0
    FormulaRange range_;
};

}  // namespace lumora::plans
