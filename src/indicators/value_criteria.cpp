#include "indicators/value_criteria.h"

#include <QRegularExpression>
#include <algorithm>

#include "formula/number_properties.h"
#include "indicators/conditions.h"
#include "platform/arithmetic.h"
#include "platform/text.h"

namespace lumora {

bool ValueCriteria::passes(std::int32_t value) const {
    const auto has_allowed_remainder = [value](const auto& criterion) {
        const auto& [divisor, allowed] = criterion;
        return allowed.contains(floor_mod(value, divisor));
    };
    return (!listed || listed->contains(value)) && (!odd || *odd == (value % 2 != 0)) &&
           (!prime || *prime == is_prime(value)) && (!tails || tails->contains(QString::number(value % 10))) &&
           std::ranges::all_of(remainders, has_allowed_remainder) && (!range || range->contains(value)) &&
           (!amplitude || amplitude->contains(std::abs(std::int64_t(value) - previous))) &&
           (!rising || *rising == (value > previous)) && (!mean || mean->contains((double(value) + previous) / 2));
}

std::vector<std::int32_t> parse_typed_values(const QString& text) {
    static const QRegularExpression number("((?<![-0-9])-)?[0-9]+");
    std::vector<std::int32_t> values;
    for (const auto& match : number.globalMatch(text)) values.push_back(to_int(match.captured()));
    check_value_count(std::ssize(values));
    std::ranges::sort(values);
    return values;
}

std::set<std::int32_t> parse_value_list(const QString& text) {
    static const QRegularExpression number("[-.0-9]+");
    std::set<std::int32_t> values;
    auto matches = number.globalMatch(text);
    for (int taken = 0; taken < max_condition_values && matches.hasNext(); ++taken) {
        values.insert(to_int(matches.next().captured()));
    }
    return values;
}

std::vector<std::int32_t> condition_values_between(std::int32_t from, std::int32_t to) {
    check_value_count(std::int64_t(to) - from + 1);
    std::vector<std::int32_t> values;
    for (std::int64_t value = from; value <= to; ++value) values.push_back(std::int32_t(value));
    return values;
}

}  // namespace lumora
