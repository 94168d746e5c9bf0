#pragma once

#include <QString>
#include <cstdint>
#include <span>
#include <vector>

// The three kinds of condition that a bet may have to meet.
namespace lumora {

/// A condition allows at most this many values or hit counts.
inline constexpr int max_condition_values = 2001;
/// A number group holds at most this many numbers.
inline constexpr int max_group_numbers = 49;

/// Throws when a condition cannot hold so many values.
void check_value_count(std::int64_t count);

/// Each value in decimal, followed by `after`: "3 5 ".
QString values_text(std::span<const std::int32_t> values, const QString& after = " ");

/// A formula condition, on a user-defined (self) indicator (zb): the values that a formula may take.
struct tselfzbnode {
    QString caption;
    QString formula;
    bool tolerant = false;  ///< 容错: it may fail, within the total tolerance
    std::vector<std::int32_t> values;

    /// A condition without values restricts nothing.
    bool holds(std::int32_t value) const;
    /// The caption, or the formula when there is none.
    const QString& name() const { return caption.isEmpty() ? formula : caption; }
    /// A packed condition group, which its caption describes in full.
    bool is_group() const { return caption.contains("E|"); }
    /// "和值 容错 取值: 30 31 ", or a group's caption.
    QString line() const;
    /// Throws when it holds more than a condition may.
    void check_limits() const;

    bool operator==(const tselfzbnode&) const = default;
};

/// A number group or a tail group: how many of a bet's numbers may fall into it.
struct tselfcondnode {
    std::vector<std::int32_t> numbers;  ///< numbers, or last digits
    bool tolerant = false;
    bool no_accumulate = false;  ///< a member counts once, however often it is hit
    std::vector<std::int32_t> allowed_hits;

    int number_hits(std::span<const std::int32_t> main_numbers) const;
    int tail_hits(std::span<const std::int32_t> main_numbers) const;
    /// A condition without hit counts never holds.
    bool holds(int hits) const;

    /// "号码组: 01 05 ;命中个数: 0 1 容错"
    QString number_line() const;
    /// "尾号组: 1 5 ;命中个数: 0 1 容错(重复号码不累加)"
    QString tail_line() const;
    /// Throws when it holds more than a condition may.
    void check_limits() const;

    bool operator==(const tselfcondnode&) const = default;
};

}  // namespace lumora
