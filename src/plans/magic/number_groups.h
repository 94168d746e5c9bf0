#pragma once

#include "core/core.h"
#include "plans/magic/verdicts.h"

// Banker groups and broken groups: numbers ranked by how often they followed a pattern. Each function gives one
// result for every draw from record `first` on, and a last one for the next draw.

namespace lumora::plans {

using NumberGroup = std::vector<std::int32_t>;

/// The pattern is the first number of the draw before the target. An earlier draw matches when it holds that number
/// first or, with `any_order`, anywhere; the draw `step` records after it is counted. Each ranking holds the `length`
/// most frequent numbers, the smaller first among equals.
std::vector<NumberGroup> rank_numbers_after_pattern(const Core& core, int first, bool any_order, int step, int length);

struct BankerRun {
    std::vector<NumberGroup> groups;
    std::vector<int> hits;
    Verdicts verdicts;
};

/// With `count_once` a number that a draw holds several times is one hit.
BankerRun analyse_banker_groups(const Core& core, int first, int step, int group_size, bool count_once);

/// Three, three and four digits, each group's run together: "013".
using BrokenGroups = std::array<QString, 3>;

struct BrokenRun {
    std::vector<BrokenGroups> groups;
    Verdicts verdicts;
};

BrokenRun analyse_broken_groups(const Core& core, int first, int step);
/// 0 for a draw that takes one digit from each group, else 1.
QString broken_groups_formula(const BrokenGroups& groups);
QString broken_groups_caption(const BrokenGroups& groups);

}  // namespace lumora::plans
