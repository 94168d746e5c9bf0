#include "formula/draw_texts.h"

#include <algorithm>
#include <set>
#include <vector>

#include "formula/checked.h"
#include "formula/primitives.h"
#include "platform/text.h"

namespace lumora {
namespace {

using Groups = std::vector<std::vector<std::int32_t>>;

/// A number that stands alone is no group.
QString groups_text(Groups groups) {
    std::erase_if(groups, [](const auto& group) { return group.size() < 2; });
    return join(groups, " | ", [](const auto& group) { return join(group, ",", inttostr2); });
}

}  // namespace

QString consecutive_runs_text(DrawRef at) {
    Groups runs;
    for (const std::int32_t number : at.main_numbers()) {
        if (runs.empty() || std::int64_t(number) - runs.back().back() != 1) runs.emplace_back();
        runs.back().push_back(number);
    }
    return groups_text(std::move(runs));
}

QString neighbour_numbers_text(DrawRef at) {
    std::set<std::int32_t> neighbours;
    for (const std::int32_t number : at.main_numbers()) {
        checked_range(number, 0, max_counted_number);
        if (number < at.game().number_min || number > at.game().number_max) continue;
        for (const std::int32_t previous : at.earlier(1).main_numbers()) {
            if (previous == number - 1 || previous == number + 1) neighbours.insert(number);
        }
    }
    return terminated(neighbours, ",", inttostr2);
}

QString same_tail_groups_text(DrawRef at) {
    Groups groups;
    for (const std::int32_t number : at.main_numbers()) {
        const int tail = checked_range(number, 0, max_counted_number) % 10;
        const auto group = std::ranges::find(groups, tail, [](const auto& numbers) { return numbers[0] % 10; });
        (group == groups.end() ? groups.emplace_back() : *group).push_back(number);
    }
    return groups_text(std::move(groups));
}

QString draw_numbers_of_kind_text(DrawRef at, const QString& kind) {
    const std::int32_t half = (at.game().number_max - at.game().number_min) / 2;
    std::vector<std::int32_t> numbers;
    std::ranges::copy_if(at.main_numbers(), std::back_inserter(numbers), [&](std::int32_t n) {
        return (kind == "js" && n % 2 == 1) || (kind == "zs" && is_prime(n)) || (kind == "ds" && n > half);
    });
    return join(numbers, ",");
}

}  // namespace lumora
