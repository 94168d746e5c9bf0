#include "formula/number_lists.h"

#include <QRegularExpression>
#include <algorithm>
#include <map>

#include "formula/checked.h"
#include "platform/text.h"

namespace lumora {
namespace {

void permute_recursive(std::span<std::int32_t> numbers, std::size_t start,
                       const std::function<void(std::span<const std::int32_t>)>& visit) {
    if (start + 1 == numbers.size()) return visit(numbers);
    for (std::size_t i = start; i < numbers.size(); ++i) {
        std::swap(numbers[start], numbers[i]);
        permute_recursive(numbers, start + 1, visit);
        std::swap(numbers[start], numbers[i]);
    }
}

}  // namespace

std::vector<std::int32_t> parse_number_list(const QString& text) {
    static const QRegularExpression digits("[0-9]+");
    std::vector<std::int32_t> numbers;
    const auto add = [&](std::int32_t number) {
        if (std::ssize(numbers) == max_number_list_size) throw_range_error();
        numbers.push_back(number);
    };
    qsizetype previous_end = 0;
    for (const QRegularExpressionMatch& match : digits.globalMatch(text)) {
        const std::int32_t number = to_int(match.capturedView());
        const QStringView separator = QStringView(text).sliced(previous_end, match.capturedStart() - previous_end);
        if (!numbers.empty() && separator.contains('-')) {
            const auto [low, high] = std::minmax({numbers.back(), number});
            for (std::int32_t between = high - 1; between > low; --between) add(between);
        }
        add(number);
        previous_end = match.capturedEnd();
    }
    std::ranges::sort(numbers);
    return numbers;
}

std::vector<std::int32_t> order_values_by_frequency(std::span<const std::int32_t> values, FrequencyOrder order) {
    std::map<std::int32_t, int> counts;
    for (const std::int32_t value : values) ++counts[checked_range(value, 0, 999)];
    std::vector<std::int32_t> distinct;
    for (const auto& [value, count] : counts) distinct.push_back(value);
    const int sign = order == FrequencyOrder::ascending ? 1 : -1;
    std::ranges::stable_sort(distinct, {}, [&](std::int32_t value) { return sign * counts[value]; });
    return distinct;
}

void enumerate_permutations(std::span<const std::int32_t> numbers,
                            const std::function<void(std::span<const std::int32_t>)>& visit) {
    std::vector<std::int32_t> ordering(numbers.begin(), numbers.end());
    permute_recursive(ordering, 0, visit);
}

QString pad_number(std::int32_t number, int width, bool with_blanks) {
    width = std::max(width, 0);
    return QString::number(number).rightJustified(width, with_blanks ? ' ' : '0').right(width);
}

}  // namespace lumora
