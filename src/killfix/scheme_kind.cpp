#include "killfix/scheme_kind.h"

#include <numeric>

#include "formula/number_lists.h"

namespace lumora::killfix {

QString key_of(scheme_kind kind) {
    constexpr std::array<const char*, kind_count> keys{"hmsh", "lmsh", "hmtd", "fqtd",
                                                       "hmsw", "ddtj", "xtjs", "selfsh"};
    return keys[int(kind)];
}

bool is_banker(scheme_kind kind) {
    return kind == scheme_kind::hmtd || kind == scheme_kind::fqtd || kind == scheme_kind::ddtj;
}

bool is_on_special_numbers(scheme_kind kind) {
    return kind == scheme_kind::lmsh || kind == scheme_kind::fqtd;
}

bool is_on_indicator(scheme_kind kind) {
    return kind == scheme_kind::xtjs || kind == scheme_kind::selfsh;
}

std::vector<std::int32_t> ValueRange::values() const {
    std::vector<std::int32_t> all(size());
    std::iota(all.begin(), all.end(), min);
    return all;
}

std::vector<std::int32_t> ValueRange::members(std::span<const std::int32_t> values) const {
    std::vector<std::int32_t> inside;
    std::ranges::copy_if(values, std::back_inserter(inside), [this](std::int32_t value) { return contains(value); });
    std::ranges::sort(inside);
    inside.erase(std::unique(inside.begin(), inside.end()), inside.end());
    return inside;
}

ValueRange Subject::count_table() const {
    if (is_on_indicator(kind)) return {0, 2000};
    return {0, std::max(range.max, 49)};
}

ValueRange Subject::formula_range(int positions) const {
    if (kind != scheme_kind::ddtj) return range;
    if (style == BaseStyle::straight) return {0, QString(positions, '9').toInt()};
    return {1, base_styles[int(style)].capacity};
}

std::vector<std::int32_t> listed_values(std::span<const std::int32_t> values, ListDisplay display,
                                        ValueRange regular_range) {
    if (display == ListDisplay::regular) return regular_range.members(values);
    std::vector<std::int32_t> countable(values.begin(), values.end());
    std::erase_if(countable, [](std::int32_t value) { return !three_digit_values.contains(value); });
    return order_values_by_frequency(
        countable, display == ListDisplay::rare_first ? FrequencyOrder::ascending : FrequencyOrder::descending);
}

}  // namespace lumora::killfix
