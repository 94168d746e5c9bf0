#include "indicators/value_offer.h"

#include <algorithm>

#include "formula/formula.h"
#include "formula/pattern_names.h"
#include "indicators/conditions.h"
#include "indicators/value_criteria.h"
#include "platform/error.h"
#include "platform/text.h"

namespace lumora {
namespace {

int font_size_for(std::int64_t span) {
    constexpr std::pair<int, int> sizes[] = {{9, 20}, {49, 18}, {99, 16}, {149, 14}, {999, 12}};
    for (const auto& [longest_span, size] : sizes) {
        if (span <= longest_span) return size;
    }
    return 8;
}

/// Whether a three-digit number is the one that stands for its digits in any order.
bool is_in_digit_order(int value) {
    return value / 100 <= value / 10 % 10 && value / 10 % 10 <= value % 10;
}

/// The pattern names of the first kind that `name` mentions; none when it mentions no kind.
QStringList pattern_names_for(const QString& name, int positions) {
    using enum PatternAttribute;
    static constexpr std::pair<const char*, PatternAttribute> kinds[] = {
        {"奇偶", oddeven},  {"质合", primecomp},      {"大小", bigsmall},     {"大中小", bigmidsmall},
        {"012路", mod3},    {"复隔中", repeatgap},    {"邻孤传", neighbour},  {"阴阳", yinyang},
        {"升降", risefall}, {"升平降", riseflatfall}, {"上下平", updownflat}, {"冷温热", coldwarmhot},
    };
    const std::pair<QString, PatternForm> forms[] = {{"单选", positions == 2 ? PatternForm::seq2 : PatternForm::seq3},
                                                     {"组选", positions == 2 ? PatternForm::mix2 : PatternForm::mix3}};
    for (const auto& [prefix, form] : forms) {
        for (const auto& [kind, attribute] : kinds) {
            if (name.contains(prefix + kind)) return pattern_names(attribute, form);
        }
    }
    return {};
}

}  // namespace

std::vector<std::int32_t> indicator_series(const Core& core, const QString& formula, const QString& compile_failure) {
    return Formula::require(formula, core, compile_failure).series(core);
}

std::pair<int, int> extremes_of(std::span<const std::int32_t> values) {
    if (values.empty()) return {0, 0};
    const auto [low, high] = std::ranges::minmax(values);
    return {low, high};
}

std::vector<std::int32_t> offered_values(std::int32_t from, std::int32_t to, std::span<const std::int32_t> occurring) {
    if (std::int64_t(to) - from < max_condition_values) return condition_values_between(from, to);
    if (occurring.empty()) return condition_values_between(from, from + (max_condition_values - 1));
    auto values = united_values({}, occurring);
    std::erase_if(values, [=](int value) { return value < from || value > to; });
    return values;
}

std::vector<std::int32_t> united_values(std::vector<std::int32_t> values, std::span<const std::int32_t> more) {
    values.insert(values.end(), more.begin(), more.end());
    std::ranges::sort(values);
    values.erase(std::ranges::unique(values).begin(), values.end());
    return values;
}

ValueLabels::ValueLabels(const QString& name, int main_count, std::int64_t span) : font_size(font_size_for(span)) {
    if (const bool unordered = name == "组选号码"; unordered || name == "单选号码") {
        text = [=](int value) {
            if (unordered && value >= 0 && value <= 999 && !is_in_digit_order(value)) return QString("X");
            return padstr(QString::number(value), "0", main_count, false);
        };
    } else if (name.endsWith("二码")) {
        text = inttostr2;
    } else if (const QStringList patterns = pattern_names_for(name, main_count == 2 ? 2 : 3); !patterns.isEmpty()) {
        text = [patterns](int value) {
            const QString pattern = patterns.value(value);
            return pattern.isEmpty() ? QString::number(value) : QString::number(value) + "=  " + pattern;
        };
        columns = name.contains("组选") ? 1 : 2;
        font_size = 12;
    } else {
        text = [](int value) { return QString::number(value); };
    }
}

}  // namespace lumora
