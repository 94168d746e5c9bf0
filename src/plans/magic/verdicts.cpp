#include "plans/magic/verdicts.h"

#include <algorithm>

#include "core/streak.h"
#include "formula/checked.h"

namespace lumora::plans {

double Verdicts::accuracy() const {
    if (right.empty()) return 0;
    return rounded_quotient(1000 * std::ranges::count(right, true), int(right.size())) / 10.0;
}

QString Verdicts::accuracy_text() const {
    return right.empty() ? QString() : QString::number(accuracy()) + '%';
}

int Verdicts::longest_run(bool of_right) const {
    Streak run;
    for (const bool verdict : right) run.count(verdict == of_right);
    return run.longest;
}

int Verdicts::final_wrong_run() const {
    return int(std::find(right.rbegin(), right.rend(), true) - right.rbegin());
}

void Verdicts::count_wrong(std::vector<int>& wrong_per_draw) const {
    for (std::size_t draw = 0; draw < right.size(); ++draw) wrong_per_draw[draw] += !right[draw];
}

}  // namespace lumora::plans
