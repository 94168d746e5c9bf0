#include "formula/quick/functions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "formula/checked.h"
#include "formula/history_walkers.h"
#include "formula/triples.h"

namespace lumora {
namespace {

constexpr int max_mid_values = 30;
/// About how many draws an omission walks over.
constexpr double walk = 100;

std::vector<IndicatorEvaluator> parse_all(const QuickCall& call, std::span<const QStringView> texts) {
    std::vector<IndicatorEvaluator> arguments;
    for (const QStringView text : texts) arguments.push_back(call.parse(text, 1));
    return arguments;
}

std::vector<IndicatorEvaluator> leading_arguments(const QuickCall& call) {
    return parse_all(call, std::span(call.texts).first(call.texts.size() - 1));
}

IndicatorEvaluator largest(const QuickCall& call) {
    return [arguments = parse_all(call, call.texts)](DrawRef at) {
        std::int32_t result = -1;
        for (const auto& argument : arguments) result = std::max(result, argument(at));
        return result;
    };
}

IndicatorEvaluator smallest(const QuickCall& call) {
    return [arguments = parse_all(call, call.texts)](DrawRef at) {
        std::int32_t result = 999'999;
        for (const auto& argument : arguments) result = std::min(result, argument(at));
        return result;
    };
}

IndicatorEvaluator nearest_to_mean(const QuickCall& call) {
    checked_range(std::ssize(call.texts), 1, max_mid_values);
    return [arguments = parse_all(call, call.texts)](DrawRef at) {
        std::array<std::int32_t, max_mid_values> room{};
        const auto values = std::span(room).first(arguments.size());
        std::int32_t sum = 0;
        for (std::size_t i = 0; i < values.size(); ++i) {
            values[i] = arguments[i](at);
            sum = checked_add(sum, values[i]);
        }
        const double mean = mean_to_one_decimal(sum, int(values.size()));
        const auto distance = [&](std::int32_t value) { return std::abs(value - mean); };
        const std::int32_t nearest = std::ranges::min(values, {}, distance);
        return distance(nearest) < 9'999'999 ? nearest : 0;
    };
}

/// Every argument is evaluated, so the branch not taken can still raise an error.
IndicatorEvaluator choice(const QuickCall& call) {
    auto leading = leading_arguments(call);
    return [leading = std::move(leading), otherwise = call.parse(call.texts.back(), 1)](DrawRef at) {
        std::array<std::int32_t, 2> condition_and_result{};
        for (std::size_t i = 0; i < leading.size(); ++i) {
            const std::int32_t value = leading[i](at);
            if (i < condition_and_result.size()) condition_and_result[i] = value;
        }
        const std::int32_t last = otherwise(at);
        return condition_and_result[0] != 0 ? condition_and_result[1] : last;
    };
}

IndicatorEvaluator earlier_value(const QuickCall& call) {
    const std::size_t count = call.texts.size();
    auto distance = call.parse(call.texts.back(), 1);
    auto series = call.parse(count > 1 ? call.texts[count - 2] : QStringView(), 1);
    return [distance = std::move(distance), series = std::move(series)](DrawRef at) {
        return series(at.earlier(distance(at)));
    };
}

/// The functions below take their last argument. Any before it are evaluated and dropped.
template <IndicatorEvaluator (*make)(const QuickCall& call, QStringView text)>
IndicatorEvaluator of_last(const QuickCall& call) {
    auto dropped = leading_arguments(call);
    if (dropped.empty()) return make(call, call.texts.back());
    return [dropped = std::move(dropped), result = make(call, call.texts.back())](DrawRef at) {
        for (const auto& argument : dropped) argument(at);
        return result(at);
    };
}

IndicatorEvaluator absolute(const QuickCall& call, QStringView text) {
    return [x = call.parse(text, 1)](DrawRef at) { return checked_abs(x(at)); };
}

IndicatorEvaluator amplitude(const QuickCall& call, QStringView text) {
    return [x = call.parse(text, 2)](DrawRef at) { return indicator_amplitude(x, at); };
}

IndicatorEvaluator omission(const QuickCall& call, QStringView text) {
    return [x = call.parse(text, walk)](DrawRef at) { return indicator_omission(x, at); };
}

IndicatorEvaluator omission_change(const QuickCall& call, QStringView text) {
    return [x = call.parse(text, 2 * walk)](DrawRef at) { return indicator_omission_change(x, at); };
}

IndicatorEvaluator amplitude_omission(const QuickCall& call, QStringView text) {
    return [x = call.parse(text, 2 * walk)](DrawRef at) {
        return indicator_omission([&](DrawRef draw) { return indicator_amplitude(x, draw); }, at);
    };
}

IndicatorEvaluator catalogue_entry(const QuickCall& call, QStringView text) {
    return indicator_evaluator(text, call.nesting);
}

}  // namespace

QuickFunction find_quick_function(QStringView name) {
    static constexpr std::pair<QStringView, QuickFunction> functions[] = {
        {u"max", largest},
        {u"min", smallest},
        {u"mid", nearest_to_mean},
        {u"if", choice},
        {u"ref", earlier_value},
        {u"abs", of_last<absolute>},
        {u"getzf", of_last<amplitude>},
        {u"getylz", of_last<omission>},
        {u"getylzzf", of_last<omission_change>},
        {u"getzfylz", of_last<amplitude_omission>},
        {u"getzb", of_last<catalogue_entry>},
    };
    for (const auto& [known, function] : functions) {
        if (known == name) return function;
    }
    return nullptr;
}

}  // namespace lumora
