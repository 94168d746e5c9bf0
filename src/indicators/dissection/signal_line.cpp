#include "indicators/dissection/signal_line.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

#include "formula/number_properties.h"
#include "platform/error.h"

namespace lumora {
namespace {

using Series = std::vector<std::int32_t>;

std::int32_t saturated(std::int64_t value) {
    return std::int32_t(std::min<std::int64_t>(value, std::numeric_limits<std::int32_t>::max()));
}

Series remainders_of(Series series, int divisor) {
    for (std::int32_t& value : series) value %= divisor;
    return series;
}

Series amplitudes_of(Series series) {
    std::int64_t previous = 0;
    for (std::int32_t& value : series) value = saturated(std::abs(value - std::exchange(previous, value)));
    return series;
}

Series omissions_of(Series series) {
    std::unordered_map<std::int32_t, int> absent_since;
    for (int index = 0; index < std::ssize(series); ++index) {
        series[index] = index - std::exchange(absent_since[series[index]], index + 1);
    }
    return series;
}

std::int32_t half_rounded_up(std::int64_t value) {
    return saturated(value / 2 + (value % 2 == 1));
}

}  // namespace

Series KLine::of(std::span<const std::int32_t> values) const {
    Series series(values.begin(), values.end());
    switch (kind) {
        case plain: break;
        case last_digit: return remainders_of(std::move(series), 10);
        case remainder: return remainders_of(std::move(series), divisor);
        case amplitude: return amplitudes_of(std::move(series));
        case omission: return omissions_of(std::move(series));
        case omission_amplitude: return amplitudes_of(omissions_of(std::move(series)));
    }
    return series;
}

IndicatorEntry KLine::of(const IndicatorEntry& indicator) const {
    const auto& [code, name] = indicator;
    const QString by = QString::number(divisor);
    switch (kind) {
        case plain: break;
        case last_digit: return {"(" + code + ")%10", name + "尾数"};
        case remainder: return {"(" + code + ")%" + by, name + "除" + by + "余数"};
        case amplitude: return {"zf(" + code + ")", name + "振幅"};
        case omission: return {"ylz(" + code + ")", name + "遗漏"};
        case omission_amplitude: return {"zf(ylz(" + code + "))", name + "遗漏振幅"};
    }
    return indicator;
}

QString KLine::title() const {
    return kind == plain ? QString("常规图") : of(IndicatorEntry{}).caption + "图";
}

std::int32_t KLine::big_threshold(std::int32_t value_min, std::int32_t value_max) const {
    switch (kind) {
        case plain: return half_rounded_up(std::int64_t(value_max) + value_min);
        case last_digit: return 5;
        case remainder: return half_rounded_up(divisor - 1);
        case amplitude: return half_rounded_up(std::int64_t(value_max) - value_min);
        default: return 20;
    }
}

std::vector<SignalRun> signal_runs(std::span<const std::int32_t> line, SignalKind kind, std::int32_t big_threshold) {
    const auto signal_at = [&](int index) {
        switch (kind) {
            case SignalKind::rise: return index > 0 && line[index] > line[index - 1];
            case SignalKind::even: return line[index] % 2 == 0;
            case SignalKind::composite: return !is_prime(line[index]);
            default: return line[index] < big_threshold;
        }
    };
    std::vector<SignalRun> runs(1);
    for (int index = 0; index < std::ssize(line); ++index) {
        const bool signal = signal_at(index);
        if (signal != runs.back().signal || runs.back().length == SignalRun::longest) {
            runs.push_back({index, 0, signal});
        }
        ++runs.back().length;
    }
    return runs;
}

QString signal_text(SignalKind kind, bool signal, bool in_words) {
    static constexpr const char* words[][2] = {{"降", "升"}, {"奇", "偶"}, {"质", "合"}, {"大", "小"}};
    if (in_words) return words[int(kind)][signal];
    return signal ? "X" : "O";
}

Series SignalFilter::values(std::int32_t last) const {
    if (to < from) throw Error("取值最小值不能大于最大值");
    // The range may hold billions of values, so first cut off the stretches in which none can pass.
    std::int64_t low = from;
    std::int64_t high = to;
    if (rising == true) low = std::max(low, std::int64_t(last) + 1);
    if (rising == false) high = std::min<std::int64_t>(high, last);
    if (prime == true) low = std::max<std::int64_t>(low, 1);
    if (prime == true && odd == false) high = std::min<std::int64_t>(high, 2);

    tselfzbnode passing;
    for (std::int64_t value = low; value <= high; ++value) {
        if (odd && *odd != (value % 2 != 0)) continue;
        if (prime && *prime != is_prime(std::int32_t(value))) continue;
        passing.values.push_back(std::int32_t(value));
        passing.check_limits();
    }
    if (passing.values.empty()) throw Error("取值范围不能为空");
    return passing.values;
}

QString add_signal_condition(Indicators& indicators, int special_count, tselfzbnode condition) {
    const QString success = condition.caption + "过滤设置成功。";
    const auto append_to = [&](tselfzb& list) {
        list.append(condition, condition.name() + (condition.tolerant ? "  容错" : "") +
                                   "  取值: " + values_text(condition.values));
    };
    if (special_count == 0) {
        condition.caption = condition.name();
        append_to(indicators.custom_conditions);
        return success + "可在vude的自定义指标列表框中查看。";
    }
    condition.caption.clear();
    append_to(indicators.special_conditions());
    return success + (special_count == 1 ? "可在vude的蓝号过滤自定义指标的列表框中查看。"
                                         : "可在vude的副区过滤自定义指标的列表框中查看。");
}

}  // namespace lumora
