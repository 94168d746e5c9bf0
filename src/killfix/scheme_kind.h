#pragma once

#include <QString>
#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "indicators/collection.h"

namespace lumora::killfix {

/// What the formulas of a scheme predict. To kill (sh) a value is to say that it will not be drawn; a banker (td) will.
enum class scheme_kind {
    hmsh,    ///< kills main numbers (hm)
    lmsh,    ///< kills special numbers (lm)
    hmtd,    ///< main-number bankers
    fqtd,    ///< special-number (fq) bankers
    hmsw,    ///< kills last digits (sw) of the main numbers
    ddtj,    ///< recommends (tj) the base numbers (dd) of a digit game
    xtjs,    ///< kills values of one of the listed indicators
    selfsh,  ///< kills values of the indicator of a self-defined kill file
};

inline constexpr int kind_count = 8;
/// Every kind has this many schemes (fa).
inline constexpr int scheme_count = 10;

/// "hmsh": the kind in the names of files, settings and controls.
QString key_of(scheme_kind kind);
/// Whether a formula is right when its value is drawn.
bool is_banker(scheme_kind kind);
bool is_on_special_numbers(scheme_kind kind);
bool is_on_indicator(scheme_kind kind);

/// The whole numbers min..max; none when `min` is the larger.
struct ValueRange {
    std::int32_t min = 0;
    std::int32_t max = 0;

    bool contains(std::int64_t value) const { return value >= min && value <= max; }
    std::int64_t size() const { return std::max<std::int64_t>(std::int64_t(max) - min + 1, 0); }
    ValueRange within(ValueRange limits) const { return {std::max(min, limits.min), std::min(max, limits.max)}; }
    /// Only for a range that is known to be small.
    std::vector<std::int32_t> values() const;
    /// Those of `values` that lie in the range, ascending and each once.
    std::vector<std::int32_t> members(std::span<const std::int32_t> values) const;

    bool operator==(const ValueRange&) const = default;
};

inline constexpr ValueRange three_digit_values{0, 999};

/// How base numbers are bet: 单选, 组六, 组三, 组选.
enum class BaseStyle { straight, all_different, one_pair, grouped };

struct BaseStyleTraits {
    const char* caption;
    const char* file_stem;
    int capacity;  ///< the formulas of a scheme, and the entries of a group style's table
};

inline constexpr std::array<BaseStyleTraits, 4> base_styles{
    {{"单选", "ddtj_dx", 1000}, {"组六", "ddtj_z6", 120}, {"组三", "ddtj_z3", 90}, {"组选", "ddtj_zx", 220}}};

/// A kind together with all that it depends on.
struct Subject {
    scheme_kind kind = scheme_kind::hmsh;
    /// The values that can be drawn.
    ValueRange range;
    /// Of the kinds that kill an indicator's values.
    IndicatorEntry indicator;
    BaseStyle style = BaseStyle::straight;

    /// The values that can be counted.
    ValueRange count_table() const;
    /// The values that counts and conditions speak of.
    ValueRange counted_range() const { return range.within(count_table()); }
    /// What a formula should yield in a game of `positions` main numbers.
    ValueRange formula_range(int positions) const;
};

/// How a row's values are listed (lbxs): 常规显示, 按频率从低到高, 按频率从高到低.
enum class ListDisplay { regular, rare_first, frequent_first };

/// Each value once. The regular display lists only those in `regular_range`; the others list all of 0..999.
std::vector<std::int32_t> listed_values(std::span<const std::int32_t> values, ListDisplay display,
                                        ValueRange regular_range);

}  // namespace lumora::killfix
