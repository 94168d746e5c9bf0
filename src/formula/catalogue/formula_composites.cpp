#include <algorithm>
#include <array>
#include <bitset>
#include <optional>
#include <span>
#include <vector>

#include "formula/catalogue/composites.h"
#include "formula/checked.h"
#include "formula/number_properties.h"
#include "formula/triples.h"

namespace lumora {
namespace {

constexpr int max_formulas = 20;
constexpr int max_counted_value = 2000;

/// The values of a key's formulas at one draw.
class Values {
public:
    void add(std::int32_t value) { values_[size_++] = value; }
    int size() const { return size_; }
    const std::int32_t* begin() const { return values_.data(); }
    const std::int32_t* end() const { return begin() + size_; }
    std::int32_t operator[](int index) const { return values_[index]; }

    std::int32_t count(auto test) const { return std::int32_t(std::count_if(begin(), end(), test)); }
    bool holds(std::int64_t value) const { return std::find(begin(), end(), value) != end(); }
    Values mapped(auto map) const {
        Values result;
        for (const std::int32_t value : *this) result.add(map(value));
        return result;
    }
    std::int32_t sum() const {
        std::int32_t total = 0;
        for (const std::int32_t value : *this) total = checked_add(total, value);
        return total;
    }

private:
    std::array<std::int32_t, max_formulas> values_{};
    int size_ = 0;
};

/// The formulas and the mode of a key.
class FormulaSet {
public:
    /// Without a `count`, as many formulas as the text has.
    FormulaSet(QStringView text, QuickNesting nesting, std::optional<int> count = {}) {
        const auto take_up_to = [&](QChar separator) {
            if (std::ssize(formulas_) == max_formulas) throw_range_error();
            const qsizetype end = text.indexOf(separator);
            formulas_.emplace_back(text.first(std::max<qsizetype>(end, 0)), nesting.inner(3));
            text = text.sliced(end + 1);
        };
        while (count ? std::ssize(formulas_) + 1 < *count : text.contains('|')) take_up_to('|');
        take_up_to(':');
        mode_ = byte_parameter(text);
    }

    int mode() const { return mode_; }

    /// Nothing if a formula is faulty.
    std::optional<Values> values(DrawRef at) const {
        Values values;
        for (const tgs& formula : formulas_) {
            const auto value = formula.evaluate(at);
            if (!value) return std::nullopt;
            values.add(*value);
        }
        return values;
    }

    /// For formulas that have values at `at`, and so at every draw.
    Values earlier(DrawRef at, int draws) const { return values(at.earlier(draws)).value(); }

private:
    std::vector<tgs> formulas_;
    int mode_ = 0;
};

using Classifier = std::int32_t (*)(std::int32_t value);

constexpr Classifier itself = [](std::int32_t v) { return v; };
constexpr Classifier tail = [](std::int32_t v) { return v % 10; };
constexpr Classifier parity = [](std::int32_t v) { return v % 2; };
constexpr Classifier primality = [](std::int32_t v) -> std::int32_t { return is_prime(v); };
constexpr Classifier high_tail = [](std::int32_t v) -> std::int32_t { return v % 10 >= 5; };
constexpr Classifier tail_band = [](std::int32_t v) { return (v % 10 >= 3) + (v % 10 >= 6); };
constexpr Classifier route = [](std::int32_t v) { return v % 3; };

constexpr int pattern_mode_count = 14;

/// The classes that the modes 2k and 2k + 1 give the values.
Values pattern_classes(const FormulaSet& set, const Values& values, DrawRef at) {
    constexpr std::array by_value{parity, primality, high_tail, tail_band, route};
    const int attribute = set.mode() / 2;
    if (attribute < std::ssize(by_value)) return values.mapped(by_value[attribute]);
    const Values previous = set.earlier(at, 1);
    if (attribute == std::ssize(by_value)) {
        const Values second = set.earlier(at, 2);
        return values.mapped([&](std::int32_t v) { return previous.holds(v) ? 0 : second.holds(v) ? 1 : 2; });
    }
    return values.mapped([&](std::int64_t v) {
        return previous.holds(v) ? 2 : previous.holds(v - 1) || previous.holds(v + 1) ? 0 : 1;
    });
}

/// The index of classes 0..2 among all such multisets, ordered by their ascending lists: 00, 01, 02, 11, 12, 22.
std::int32_t unordered_index(const Values& classes) {
    const int above_zero = classes.count([](std::int32_t c) { return checked_range(c, 0, 2) > 0; });
    return above_zero * (above_zero + 1) / 2 + classes.count([](std::int32_t c) { return c == 2; });
}

/// Even modes code the classes in order, odd ones in any order.
std::int32_t pattern_code(const FormulaSet& set, const Values& values, DrawRef at) {
    const Values classes = pattern_classes(set, values, at);
    const int class_count = set.mode() < 6 ? 2 : 3;
    if (set.mode() % 2 == 1) return class_count == 2 ? classes.sum() : unordered_index(classes);
    std::int32_t code = 0;
    for (const std::int32_t c : classes) code = code * class_count + c;
    return code;
}

/// How many formulas kept their class since the previous draw.
std::int32_t count_unchanged(const Values& values, const Values& previous, Classifier class_of) {
    std::int32_t count = 0;
    for (int i = 0; i < values.size(); ++i) count += class_of(values[i]) == class_of(previous[i]);
    return count;
}

std::int32_t count_repeated(const Values& values, const Values& previous) {
    return values.count([&](std::int32_t v) { return previous.holds(v); });
}

std::int32_t triple_measure(const FormulaSet& set, const Values& values, DrawRef at) {
    const Triple triple{values[0], values[1], values[2]};
    switch (set.mode()) {
        case 22: return triple_gap_difference(triple);
        case 23: return triple_weighted_sum(triple);
        case 24: return triple_gap_pattern(triple);
        case 25: return count_repeated(values, set.earlier(at, 1));
        case 26: return triple_gap_measure(triple);
        case 27: return triple_span(triple);
        case 28: return triple_mean(triple);
        case 29: return triple_max(triple);
        case 30: return triple_nearest_mean(triple);
        case 31: return triple_min(triple);
        case 32: return triple_sum(triple);
        case 33: return triple_sum_tail(triple);
        case 34: return count_unchanged(values, set.earlier(at, 1), parity);
        case 35: return count_unchanged(values, set.earlier(at, 1), primality);
        case 36: return count_unchanged(values, set.earlier(at, 1), route);
        case 37: return count_unchanged(values, set.earlier(at, 1), high_tail);
        case 38: return count_unchanged(values, set.earlier(at, 1), itself);
        default: return 0;
    }
}

Values countable(const Values& values) {
    return values.mapped([](std::int32_t v) { return checked_range(v, 0, max_counted_value); });
}

std::int32_t count_distinct(const Values& values) {
    std::bitset<max_counted_value + 1> seen;
    for (const std::int32_t value : countable(values)) seen.set(value);
    return std::int32_t(seen.count());
}

Values gaps(const Values& values) {
    Values result;
    for (int i = 1; i < values.size(); ++i) result.add(checked_distance(values[i], values[i - 1]));
    return result;
}

std::int32_t largest(const Values& values) {
    return values.size() == 0 ? -1 : std::ranges::max(values);
}

std::int32_t smallest(const Values& values, std::int32_t at_most) {
    return values.size() == 0 ? at_most : std::min(std::ranges::min(values), at_most);
}

std::int32_t statistic(const FormulaSet& set, const Values& values, DrawRef at) {
    const int mode = set.mode();
    const auto with_remainder = [&](int divisor, int remainder) {
        return values.count([&](std::int32_t v) { return v % divisor == remainder; });
    };
    if (mode >= 12 && mode <= 14) return values.count([&](std::int32_t v) { return tail_band(v) == 14 - mode; });
    if (mode >= 15 && mode <= 17) return with_remainder(3, mode - 15);
    if (mode >= 18 && mode <= 21) return with_remainder(4, mode - 18);
    if (mode >= 22 && mode <= 26) return with_remainder(5, mode - 22);
    switch (mode) {
        case 0: return values.count(parity);
        case 1: return values.count(primality);
        case 2: return rounded_quotient(values.sum(), values.size());
        case 3: return count_distinct(values.mapped(tail));
        case 4: return count_distinct(values);
        case 5: return count_repeated(countable(values), countable(set.earlier(at, 1)));
        case 6: return count_unchanged(values, set.earlier(at, 1), itself);
        case 7: return largest(values) - smallest(values, 9'999'999);
        case 8: return largest(gaps(values));
        case 9: return smallest(gaps(values), 999'999);
        case 10: return count_distinct(gaps(values));
        case 11: return values.count(high_tail);
        case 27: return values.sum();
        case 28: return values.sum() % 10;
        case 29: return values.mapped(tail).sum();
        default: return 0;
    }
}

}  // namespace

IndicatorEvaluator c_2zbzh(QStringView parameters, QuickNesting nesting) {
    return [set = FormulaSet(parameters, nesting, 2)](DrawRef at) {
        const auto values = set.values(at);
        return values && set.mode() < pattern_mode_count ? pattern_code(set, *values, at) : 0;
    };
}

IndicatorEvaluator c_3zbzh(QStringView parameters, QuickNesting nesting) {
    return [set = FormulaSet(parameters, nesting, 3)](DrawRef at) {
        const auto values = set.values(at);
        if (!values) return 0;
        return set.mode() < pattern_mode_count ? pattern_code(set, *values, at) : triple_measure(set, *values, at);
    };
}

IndicatorEvaluator c_zhfx(QStringView parameters, QuickNesting nesting) {
    return [set = FormulaSet(parameters, nesting)](DrawRef at) {
        const auto values = set.values(at);
        return values && std::ranges::min(*values) >= 0 ? statistic(set, *values, at) : -1;
    };
}

}  // namespace lumora
