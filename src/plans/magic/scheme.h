#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "indicators/conditions.h"

namespace lumora::plans {

inline constexpr int max_magic_items = 100;
inline constexpr int magic_selector_count = 4;
inline constexpr std::array<const char*, magic_selector_count> magic_selector_names{"妙算", "巧算", "智算", "慧算"};
/// The formulas that pick a place in the magic algorithm's ranking.
using MagicSelectors = std::array<QString, magic_selector_count>;

/// The values of these two are stored.
enum class MagicCategory { kill_number, kill_value, fix_number, fix_value };
enum class MagicMethod { magic, formula };

/// An item of a magic scheme: it predicts, for every draw, one number or indicator value to kill or to fix.
struct tmlszh_fa_data {
    QString str_zb;  ///< the indicator's formula; empty for a whole-number item
    QString str_caption = "全码";
    QString str_gs;  ///< the item's own formula, under the formula method
    QString str_gs_caption;
    std::int32_t i_value_from = 0;
    std::int32_t i_value_to = 0;
    int i_selector = 0;
    MagicCategory b_category = MagicCategory::kill_number;
    MagicMethod b_method = MagicMethod::magic;
    bool bln_enabled = true;
    bool bln_fixed_width = false;
    int b_judge = 0;  ///< 相等 or 包含; only stored
    int b_width = 1;

    bool kills() const { return b_category == MagicCategory::kill_number || b_category == MagicCategory::kill_value; }
    bool on_indicator() const {
        return b_category == MagicCategory::kill_value || b_category == MagicCategory::fix_value;
    }
    std::int64_t range_size() const { return std::int64_t(i_value_to) - i_value_from + 1; }

    /// "1：杀全码", for the item that is the `number`th of its scheme.
    QString heading(int number) const;
    /// "1：妙算杀全码"
    QString check_line(int number) const;
    /// "类别：杀全码 方式：魔力算法（妙算） 值范围：1-20，状态：可用"
    QString description() const;
    QString value_text(std::int32_t value) const;
    /// What a bet must meet if the prediction `value` is right.
    tselfzbnode condition(std::int32_t value) const;

    bool operator==(const tmlszh_fa_data&) const = default;
};

/// A scheme (fa) of the magic kill combinations (mlszh).
struct tmlszh_fa {
    QString str_fa_name;
    std::vector<tmlszh_fa_data> items;

    int i_count() const { return int(items.size()); }
    /// Throws when the scheme is full.
    void require_room() const;
    /// The indices of the items that take part.
    std::vector<int> enabled_indices() const;

    bool operator==(const tmlszh_fa&) const = default;
};

}  // namespace lumora::plans
