#include "formula/catalogue/composites.h"

#include <algorithm>
#include <array>
#include <span>

#include "formula/checked.h"
#include "formula/history_walkers.h"
#include "formula/zones.h"
#include "platform/text.h"

namespace lumora {
namespace {

/// Splits at the first two "_".
std::array<QStringView, 3> three_parameters(QStringView text) {
    std::array<QStringView, 3> parts;
    for (int i = 0; i < 2; ++i) {
        const qsizetype end = text.indexOf('_');
        parts[i] = text.first(std::max<qsizetype>(end, 0));
        text = text.sliced(end + 1);
    }
    parts[2] = text;
    return parts;
}

bool holds(std::span<const std::int32_t> numbers, std::int32_t number) {
    return std::ranges::find(numbers, number) != numbers.end();
}

/// The count, or the sum, of the main numbers that pass `test`, which sees them in position order.
std::int32_t tally(DrawRef at, bool sums, auto test) {
    std::int64_t total = 0;
    for (const std::int32_t number : at.main_numbers()) {
        if (test(number)) total += sums ? number : 1;
    }
    return checked_range(total, 0, 255);
}

/// The difference (cz) or the sum (hz) of two numbers.
struct PairMeasure {
    std::int32_t (*of)(std::int32_t a, std::int32_t b);
    std::int32_t largest;

    std::int32_t parameter(QStringView text) const { return to_int(text, 0, largest); }
    std::int32_t count(std::span<const std::int32_t> others, std::int32_t number, std::int32_t wanted) const {
        return std::int32_t(std::ranges::count(
            others, wanted, [&](std::int32_t other) { return checked_range(of(number, other), 0, largest); }));
    }
};
constexpr PairMeasure difference{checked_distance, max_counted_number};
constexpr PairMeasure sum{checked_add, 2 * max_counted_number};

/// Pairs within the draw.
template <const PairMeasure& measure>
IndicatorEvaluator inner_pairs(QStringView parameters, QuickNesting) {
    return [wanted = measure.parameter(parameters)](DrawRef at) {
        const auto numbers = at.main_numbers();
        std::int32_t count = 0;
        for (std::size_t i = 1; i < numbers.size(); ++i) count += measure.count(numbers.first(i), numbers[i], wanted);
        return count;
    };
}

/// Pairs of a number and one of the previous draw.
template <const PairMeasure& measure>
IndicatorEvaluator crossing_pairs(QStringView parameters, QuickNesting) {
    return [wanted = measure.parameter(parameters)](DrawRef at) {
        const auto previous = at.earlier(1).main_numbers();
        std::int32_t count = 0;
        for (const std::int32_t number : at.main_numbers()) count += measure.count(previous, number, wanted);
        return count;
    };
}

/// The numbers whose omission lies in a range.
IndicatorEvaluator c_ylz(QStringView parameters, QuickNesting) {
    const auto texts = three_parameters(parameters);
    const bool sums = byte_parameter(texts[0]) != 0;
    return [sums, low = byte_parameter(texts[1]), high = byte_parameter(texts[2])](DrawRef at) {
        return tally(at, sums, [&](std::int32_t number) {
            const std::int32_t omission = main_number_gap(at, number);
            return omission >= low && omission <= high;
        });
    };
}

/// The numbers repeated from a stretch of earlier draws; 0 is the previous one.
IndicatorEvaluator c_gqch(QStringView parameters, QuickNesting) {
    const auto texts = three_parameters(parameters);
    const bool sums = byte_parameter(texts[0]) != 0;
    const std::int64_t from = to_int(texts[1]);
    const std::int64_t to = to_int(texts[2]);
    return [=](DrawRef at) {
        if (from >= at.earlier_count()) return 0;
        const DrawRef start = at.earlier(from + 1);
        const std::int64_t length = std::min<std::int64_t>(to - from + 1, start.recno());
        return tally(at, sums, [&](std::int32_t number) {
            for (int back = 0; back < length; ++back) {
                if (holds(start.earlier(back).main_numbers(), number)) return true;
            }
            return false;
        });
    };
}

int class_of_kind(int kind, std::int32_t number) {
    const int tail = number % 10;
    switch (kind) {
        case 0: return number % 2;
        case 1: return is_prime(number);
        case 2: return number % 3;
        case 3: return tail >= 5;
        default: return (tail >= 3) + (tail >= 7);
    }
}

/// The numbers of the same class as the one at their position in an earlier draw; 0 is the previous one.
IndicatorEvaluator c_twyc(QStringView parameters, QuickNesting) {
    const auto texts = three_parameters(parameters);
    const bool sums = byte_parameter(texts[0]) != 0;
    const int kind = byte_parameter(texts[1]);
    const std::int64_t distance = to_int(texts[2]);
    return [=](DrawRef at) {
        if (kind > 4) return 0;
        const DrawRef other = at.earlier(distance + 1);
        int position = 0;
        return tally(at, sums, [&](std::int32_t number) {
            return class_of_kind(kind, number) == class_of_kind(kind, other.field(++position));
        });
    };
}

/// The numbers in one zone. The zones start at 1 even in a game that has a 0.
IndicatorEvaluator c_fq(QStringView parameters, QuickNesting) {
    const auto texts = three_parameters(parameters);
    const bool sums = byte_parameter(texts[0]) != 0;
    return [sums, zones = byte_parameter(texts[1]), zone = byte_parameter(texts[2])](DrawRef at) {
        const std::int32_t high = zone_bound(zones, 1, at.game().number_max, zone);
        const std::int32_t below = zone_bound(zones, 1, at.game().number_max, checked_range(zone, 1, zones) - 1);
        return tally(at, sums, [&](std::int32_t number) { return number > below && number <= high; });
    };
}

/// The numbers with a remainder.
IndicatorEvaluator c_ys(QStringView parameters, QuickNesting) {
    const auto texts = three_parameters(parameters);
    const bool sums = byte_parameter(texts[0]) != 0;
    return [sums, divisor = byte_parameter(texts[1]), remainder = byte_parameter(texts[2])](DrawRef at) {
        return tally(at, sums, [&](std::int32_t number) { return checked_mod(number, divisor) == remainder; });
    };
}

/// How many numbers came up low..high times in the draws before.
IndicatorEvaluator c_lwr(QStringView parameters, QuickNesting) {
    const auto texts = three_parameters(parameters);
    return [window = to_int(texts[0]), low = to_int(texts[1]), high = to_int(texts[2])](DrawRef at) {
        const auto counts = recent_number_counts(at, window);
        return tally(at, false, [&](std::int32_t number) {
            const int count = counts[checked_range(number, 0, max_counted_number)];
            return count >= low && count <= high;
        });
    };
}

/// How many of the draws before share at least so many numbers with this one.
IndicatorEvaluator c_same(QStringView parameters, QuickNesting) {
    const auto texts = three_parameters(parameters);
    byte_parameter(texts[0]);  // It has no meaning, but must be well formed.
    return [window = to_int(texts[1]), least = byte_parameter(texts[2])](DrawRef at) {
        return std::int32_t(std::ranges::count_if(at.earlier_draws(window), [&](const draw_record& draw) {
            const auto others = at.game().main_numbers(draw);
            return tally(at, false, [&](std::int32_t number) { return holds(others, number); }) >= least;
        }));
    };
}

}  // namespace

std::int32_t byte_parameter(QStringView text) {
    return to_int(text, 0, 255);
}

IndicatorEvaluator composite_evaluator(QStringView key, QuickNesting nesting) {
    static constexpr std::pair<QStringView, IndicatorEvaluator (*)(QStringView, QuickNesting)> composites[] = {
        {u"c_cz", inner_pairs<difference>},
        {u"c_hz", inner_pairs<sum>},
        {u"c_xw_cz", crossing_pairs<difference>},
        {u"c_xw_hz", crossing_pairs<sum>},
        {u"c_ylz", c_ylz},
        {u"c_gqch", c_gqch},
        {u"c_twyc", c_twyc},
        {u"c_fq", c_fq},
        {u"c_ys", c_ys},
        {u"c_lwr", c_lwr},
        {u"c_same", c_same},
        {u"c_2zbzh", c_2zbzh},
        {u"c_3zbzh", c_3zbzh},
        {u"c_zhfx", c_zhfx},
    };
    for (const auto& [name, make] : composites) {
        if (key.startsWith(name)) return make(key.mid(name.size() + 1), nesting);
    }
    return {};
}

}  // namespace lumora
