#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

// Which values a value choice lists, and under which texts.
namespace lumora {

struct Core;

/// The values of a formula at all draws of the working set. Throws `compile_failure` with the reason for a text that is
/// no formula.
std::vector<std::int32_t> indicator_series(const Core& core, const QString& formula, const QString& compile_failure);

/// The lowest and the highest value; both 0 when there are none.
std::pair<int, int> extremes_of(std::span<const std::int32_t> values);

/// from..to; where these are more than a condition can hold, only those among `occurring`, or else the first ones.
std::vector<std::int32_t> offered_values(std::int32_t from, std::int32_t to, std::span<const std::int32_t> occurring);

/// The values of both, ascending and each once.
std::vector<std::int32_t> united_values(std::vector<std::int32_t> values, std::span<const std::int32_t> more);

/// How the values of a condition are listed; its name says what they stand for.
struct ValueLabels {
    ValueLabels(const QString& name, int main_count, std::int64_t span);

    std::function<QString(int value)> text;
    int columns = 5;
    int font_size = 12;
};

}  // namespace lumora
