#pragma once

#include "indicators/component_table.h"
#include "indicators/dissection/dissection.h"

// Sorting the dissected values into classes, and counting them.
namespace lumora {

/// A way to sort values into a few labelled classes.
class ValueSplit {
public:
    /// No classes.
    ValueSplit() = default;

    static ValueSplit parity();
    static ValueSplit primality();
    /// "1区", "2区", ... of the dissection's range. A value above the range has no class.
    static ValueSplit zones(int count, const Dissection& dissection);
    /// "余0", "余1", ... A negative remainder has no class.
    static ValueSplit remainders(int divisor);
    /// The classes of a component, labelled as in the feature chart; none for an unknown name.
    static ValueSplit of_component(const tzj_list_items& component, const Dissection& dissection);

    const QStringList& labels() const { return labels_; }
    /// An index into `labels`.
    std::optional<int> class_of(std::int32_t value) const;
    /// How many of `values` fall into each class.
    std::vector<std::int32_t> counts(std::span<const std::int32_t> values) const;

private:
    enum class Kind { parity, primality, zones, remainders };

    Kind kind_ = Kind::zones;
    QStringList labels_;
    std::vector<std::int64_t> upper_bounds_;
};

struct ValueOccurrences {
    std::int32_t value = 0;
    std::int32_t count = 0;

    bool operator==(const ValueOccurrences&) const = default;
};

enum class OccurrenceOrder { by_value, ascending, descending };

/// How often each listed value occurs in `span`. Equal counts stay in the order of their values.
std::vector<ValueOccurrences> count_values(const Dissection& dissection, DrawSpan span, OccurrenceOrder order);

}  // namespace lumora
