#include "formula/formula_share.h"

#include <algorithm>
#include <unordered_map>

#include "formula/formula.h"
#include "platform/error.h"

namespace lumora {

bool share_within_limit(std::span<const std::int32_t> values, double limit) {
    if (values.empty()) return true;
    std::unordered_map<std::int32_t, int> counts;
    int most = 0;
    for (const std::int32_t value : values) most = std::max(most, ++counts[value]);
    const auto [smallest, largest] = std::ranges::minmax(values);
    const double kinds = double(largest) - smallest + 1;
    const auto draws = double(values.size());
    // Multiplied out, so that a share exactly at the limit is not pushed over it by rounding.
    return (most * kinds - draws) * 100 <= limit * draws * kinds;
}

bool formula_share_within_limit(const QString& text, const History& history, double limit) {
    try {
        return share_within_limit(Formula::require(text).series(history), limit);
    } catch (const Error&) {
        return false;
    }
}

}  // namespace lumora
