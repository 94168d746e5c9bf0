#include "indicators/conditions.h"

#include <algorithm>
#include <functional>

#include "platform/error.h"
#include "platform/text.h"

namespace lumora {
namespace {

template <typename Projection>
int count_hits(const tselfcondnode& group, std::span<const std::int32_t> row, Projection projection) {
    int hits = 0;
    for (const int member : group.numbers) {
        const int count = int(std::ranges::count(row, member, projection));
        hits += group.no_accumulate ? std::min(count, 1) : count;
    }
    return hits;
}

QString hits_text(const tselfcondnode& group) {
    return ";命中个数: " + values_text(group.allowed_hits) + (group.tolerant ? "容错" : "");
}

}  // namespace

void check_value_count(std::int64_t count) {
    if (count > max_condition_values) throw Error(QString("一个条件最多只能有%1个取值。").arg(max_condition_values));
}

QString values_text(std::span<const std::int32_t> values, const QString& after) {
    return join(values, "", [&](int value) { return QString::number(value) + after; });
}

bool tselfzbnode::holds(std::int32_t value) const {
    return values.empty() || std::ranges::find(values, value) != values.end();
}

QString tselfzbnode::line() const {
    if (is_group()) return caption;
    return name() + (tolerant ? " 容错" : "") + " 取值: " + values_text(values);
}

void tselfzbnode::check_limits() const {
    check_value_count(std::ssize(values));
}

int tselfcondnode::number_hits(std::span<const std::int32_t> main_numbers) const {
    return count_hits(*this, main_numbers, std::identity());
}

int tselfcondnode::tail_hits(std::span<const std::int32_t> main_numbers) const {
    const auto tail_of = [](int number) { return number % 10; };
    if (!no_accumulate) return count_hits(*this, main_numbers, tail_of);
    // Different tails are counted, also in a group that lists one twice.
    int hits = 0;
    for (int tail = 0; tail < 10; ++tail) {
        hits += std::ranges::count(numbers, tail) > 0 && std::ranges::count(main_numbers, tail, tail_of) > 0;
    }
    return hits;
}

bool tselfcondnode::holds(int hits) const {
    return std::ranges::find(allowed_hits, hits) != allowed_hits.end();
}

QString tselfcondnode::number_line() const {
    return "号码组: " + terminated(numbers, " ", inttostr2) + hits_text(*this);
}

QString tselfcondnode::tail_line() const {
    return "尾号组: " + values_text(numbers) + hits_text(*this) + (no_accumulate ? "(重复号码不累加)" : "");
}

void tselfcondnode::check_limits() const {
    if (std::ssize(numbers) > max_group_numbers) {
        throw Error(QString("一个号码组最多只能有%1个号码。").arg(max_group_numbers));
    }
    check_value_count(std::ssize(allowed_hits));
}

}  // namespace lumora
