#include "indicators/dissection/value_split.h"

#include <algorithm>
#include <limits>

#include "formula/formula_texts.h"
#include "formula/number_properties.h"

namespace lumora {

ValueSplit ValueSplit::parity() {
    ValueSplit split;
    split.kind_ = Kind::parity;
    split.labels_ = QStringList{"奇", "偶"};
    return split;
}

ValueSplit ValueSplit::primality() {
    ValueSplit split;
    split.kind_ = Kind::primality;
    split.labels_ = QStringList{"质", "合"};
    return split;
}

ValueSplit ValueSplit::zones(int count, const Dissection& dissection) {
    // In 64 bits, because the range of a formula can be wider than any 32-bit number.
    ValueSplit split;
    const std::int64_t size = dissection.range_size();
    std::int64_t bound = std::int64_t(dissection.value_min) - 1;
    for (int zone = 1; zone <= count; ++zone) {
        bound += size / count + (zone > count - size % count);
        split.upper_bounds_.push_back(bound);
        split.labels_ << QString::number(zone) + "区";
    }
    return split;
}

ValueSplit ValueSplit::remainders(int divisor) {
    ValueSplit split;
    split.kind_ = Kind::remainders;
    for (int remainder = 0; remainder < divisor; ++remainder) split.labels_ << "余" + QString::number(remainder);
    return split;
}

ValueSplit ValueSplit::of_component(const tzj_list_items& component, const Dissection& dissection) {
    const QString& name = component.name;
    if (!component_names().contains(name)) return {};
    if (name == "奇偶") return parity();
    if (name == "质合") return primality();
    if (name == "小大") {
        ValueSplit split = zones(2, dissection);
        split.labels_ = QStringList{"小", "大"};
        split.upper_bounds_.back() = std::numeric_limits<std::int64_t>::max();
        return split;
    }
    const bool by_zones = name.endsWith("区");
    ValueSplit split = by_zones ? zones(component.class_count, dissection) : remainders(component.class_count);
    for (int index = 0; index < component.class_count; ++index) {
        split.labels_[index] = by_zones ? chinese_numeral(index + 1) : QString::number(index);
    }
    return split;
}

std::optional<int> ValueSplit::class_of(std::int32_t value) const {
    int index = 0;
    switch (kind_) {
        case Kind::parity: index = value % 2 == 0; break;
        case Kind::primality: index = !is_prime(value); break;
        case Kind::zones: index = int(std::ranges::lower_bound(upper_bounds_, value) - upper_bounds_.begin()); break;
        case Kind::remainders: index = value % int(labels_.size()); break;
    }
    if (index < 0 || index >= labels_.size()) return std::nullopt;
    return index;
}

std::vector<std::int32_t> ValueSplit::counts(std::span<const std::int32_t> values) const {
    std::vector<std::int32_t> counts(labels_.size());
    for (const std::int32_t value : values) {
        if (const std::optional<int> index = class_of(value)) ++counts[*index];
    }
    return counts;
}

std::vector<ValueOccurrences> count_values(const Dissection& dissection, DrawSpan span, OccurrenceOrder order) {
    std::vector<ValueOccurrences> table;
    for (const std::int32_t value : dissection.listed_values(span)) table.push_back({value, 0});
    for (const std::int32_t value : dissection.values_in(span)) {
        const auto entry = std::ranges::lower_bound(table, value, {}, &ValueOccurrences::value);
        if (entry != table.end() && entry->value == value) ++entry->count;
    }
    if (order == OccurrenceOrder::ascending) std::ranges::stable_sort(table, std::less(), &ValueOccurrences::count);
    if (order == OccurrenceOrder::descending) std::ranges::stable_sort(table, std::greater(), &ValueOccurrences::count);
    return table;
}

}  // namespace lumora
