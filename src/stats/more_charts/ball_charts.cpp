#include "stats/more_charts/ball_charts.h"

#include <algorithm>
#include <numeric>

#include "formula/catalogue.h"
#include "formula/number_properties.h"
#include "platform/arithmetic.h"
#include "stats/more_charts/draw_wording.h"

namespace lumora::stats {
namespace {

using Ball = BallChart::Ball;

QStringList digits_below(int count) {
    QStringList digits;
    for (int digit = 0; digit < count; ++digit) digits << QString::number(digit);
    return digits;
}

/// `classify` gives the index of a number's caption.
BallChart feature_chart(const Core& core, const QStringList& captions, std::function<int(std::int32_t)> classify) {
    const auto ball = [captions, classify = std::move(classify)](DrawRef at, int block) {
        const int offset = classify(at.field(block + 1));
        return Ball{offset, captions[offset]};
    };
    return {.block_captions = position_headings(core),
            .column_captions = {captions},
            .ball = ball,
            .column_width = captions.size() <= 3   ? 40
                            : captions.size() == 4 ? 30
                                                   : 20};
}

BallChart count_chart(const QStringList& captions, const QStringList& indicator_keys) {
    static constexpr int highest_count = 6;
    std::vector<IndicatorEvaluator> counters;
    for (const QString& key : indicator_keys) counters.push_back(indicator_evaluator(key));
    const auto ball = [counters = std::move(counters)](DrawRef at, int block) {
        const int count = counters[block](at);
        return Ball{std::clamp(count, 0, highest_count), QString::number(count)};
    };
    return {.block_captions = captions,
            .column_captions = {digits_below(highest_count + 1)},
            .ball = ball,
            .border_width = 1,
            .separated = false,
            .shows_numbers = true};
}

}  // namespace

BallChart tail_chart(const Core& core) {
    BallChart chart = remainder_chart(core, 10);
    chart.border_width = 1;
    return chart;
}

BallChart parity_chart(const Core& core) {
    return feature_chart(core, {"奇", "偶"}, [](std::int32_t number) { return number % 2 == 0; });
}

BallChart prime_chart(const Core& core) {
    return feature_chart(core, {"质", "合"}, [](std::int32_t number) { return !is_prime(number); });
}

BallChart remainder_chart(const Core& core, int divisor) {
    return feature_chart(core, digits_below(divisor),
                         [divisor](std::int32_t number) { return floor_mod(number, divisor); });
}

BallChart field_chart(const Core& core, const FieldMatrix& matrix, bool tails) {
    BallChart chart{.block_captions = position_headings(core, tails ? "尾" : ""), .captioned_selection = false};
    for (int row = 0; row < matrix.rows; ++row) {
        QStringList& captions = chart.column_captions.emplace_back();
        for (int column = 0; column < matrix.columns; ++column) {
            const int value = matrix.at(column, row);
            captions << (value == FieldMatrix::empty_cell ? QString() : QString::number(value));
        }
    }
    chart.ball = [matrix, tails](DrawRef at, int block) {
        const std::int32_t number = at.field(block + 1);
        const std::int32_t value = tails ? floor_mod(number, 10) : number;
        return Ball{matrix.column_of(value), QString::number(value)};
    };
    return chart;
}

BallChart class_count_chart() {
    return count_chart({"大数个数", "奇数个数", "质数个数", "重号个数", "连码组数", "尾组个数", "高尾个数"},
                       {"z_dsgs", "z_jsgs", "z_zsgs", "z_cmgs", "z_lmzs", "z_wzgs", "z_gwgs"});
}

BallChart zone_count_chart(int zones) {
    QStringList captions;
    QStringList keys;
    for (int zone = 1; zone <= zones; ++zone) {
        captions << QString("%1-%2分区个数").arg(zones).arg(zone);
        keys << QString("c_fq_0_%1_%2").arg(zones).arg(zone);
    }
    return count_chart(captions, keys);
}

BallChart sum_chart() {
    const QStringList classes{"40以下", "41-60", "61-80", "81-100", "101-120", "121-140", "141-160", "161以上"};
    const auto ball = [last = classes.size() - 1](DrawRef at, int) {
        const int sum_class = int(std::clamp<std::int64_t>((main_sum(at) - 21) / 20, 0, last));
        return Ball{sum_class, {}, sum_class};
    };
    return {.block_captions = {"红球和值分布"},
            .column_captions = {classes},
            .ball = ball,
            .captioned_selection = false,
            .column_width = 60,
            .border_width = 1,
            .separated = false,
            .shows_numbers = true,
            .shows_sum = true};
}

std::int64_t main_sum(DrawRef at) {
    const auto numbers = at.main_numbers();
    return std::accumulate(numbers.begin(), numbers.end(), std::int64_t(0));
}

}  // namespace lumora::stats
