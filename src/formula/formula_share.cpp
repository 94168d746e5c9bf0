#include "formula/formula_share.h"

#include <algorithm>
#include <array>

#include "formula/checked.h"
#include "formula/formula.h"

namespace lumora {

bool formula_share_within_limit(const QString& text, const History& history, double limit) {
    constexpr int max_value = 2000;
    const auto formula = Formula::compile(text);
    if (!formula) return false;
    const auto values = formula->series(history);
    if (values.empty()) return true;

    std::array<int, max_value + 1> counts{};
    for (const std::int32_t value : values) ++counts[checked_range(value, 0, max_value)];
    const auto [smallest, largest] = std::ranges::minmax(values);
    const double kinds = largest - smallest + 1;
    const auto draws = double(values.size());
    // Multiplied out, so that a share exactly at the limit is not pushed over it by rounding.
    return (std::ranges::max(counts) * kinds - draws) * 100 <= limit * draws * kinds;
}

}  // namespace lumora
