#pragma once

#include <QString>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace lumora {

/// Both ends included.
template <typename Number>
struct Between {
    Number from;
    Number to;

    bool contains(Number value) const { return from <= value && value <= to; }
};

/// Selects values by their attributes. A value must meet every criterion that is set.
struct ValueCriteria {
    std::optional<std::set<std::int32_t>> listed;
    std::optional<bool> odd;
    std::optional<bool> prime;
    std::optional<QString> tails;             ///< a text in which the last digit must occur
    std::map<int, std::set<int>> remainders;  ///< those allowed, by divisor; a remainder is never negative
    std::optional<Between<std::int64_t>> range;

    /// The latest value, with which the following three compare.
    std::int32_t previous = 0;
    std::optional<Between<std::int64_t>> amplitude;
    std::optional<bool> rising;
    std::optional<Between<double>> mean;

    bool passes(std::int32_t value) const;
};

/// The integers of a typed text, ascending. Anything but a digit separates them; a "-" is a sign only at the start
/// of a value, so "2 4--10" is 2, 4 and 10. Throws for a number that does not fit.
std::vector<std::int32_t> parse_typed_values(const QString& text);

/// The first 2001 numbers of a value list, in which "-" and "." belong to a number. Throws for one that is no integer.
std::set<std::int32_t> parse_value_list(const QString& text);

/// from, from + 1, .., to. Throws when a condition cannot hold so many.
std::vector<std::int32_t> condition_values_between(std::int32_t from, std::int32_t to);

}  // namespace lumora
