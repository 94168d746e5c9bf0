#include "plans/magic/number_groups.h"

#include <algorithm>
#include <map>
#include <numeric>

#include "formula/formula.h"
#include "platform/error.h"
#include "platform/text.h"

namespace lumora::plans {
namespace {

/// How often each number has followed each pattern number.
class FollowerCounts {
public:
    explicit FollowerCounts(const Game& game) : game_(game) {}

    void add(std::span<const std::int32_t> patterns, std::span<const std::int32_t> followers) {
        for (auto pattern = patterns.begin(); pattern != patterns.end(); ++pattern) {
            if (std::find(patterns.begin(), pattern, *pattern) != pattern) continue;
            std::vector<int>& counts = counts_after(*pattern);
            for (const std::int32_t number : followers) {
                if (number >= game_.number_min && number <= game_.number_max) ++counts[number - game_.number_min];
            }
        }
    }

    NumberGroup most_frequent(std::int32_t pattern, int length) {
        const std::vector<int>& counts = counts_after(pattern);
        NumberGroup numbers(game_.number_count());
        std::iota(numbers.begin(), numbers.end(), game_.number_min);
        NumberGroup ranking(std::min(length, game_.number_count()));
        const auto rank_key = [&](int number) { return std::pair(-counts[number - game_.number_min], number); };
        std::ranges::partial_sort_copy(numbers, ranking, {}, rank_key, rank_key);
        return ranking;
    }

private:
    std::vector<int>& counts_after(std::int32_t pattern) {
        return counts_.try_emplace(pattern, game_.number_count()).first->second;
    }

    const Game& game_;
    std::map<std::int32_t, std::vector<int>> counts_;
};

BrokenGroups break_up(const NumberGroup& ranking) {
    std::array<NumberGroup, 3> digits;
    for (int place = 0; const std::int32_t digit : ranking) digits[std::min(place++ / 3, 2)].push_back(digit);
    BrokenGroups groups;
    for (int index = 0; NumberGroup & group : digits) {
        std::ranges::sort(group);
        groups[index++] = join(group, "");
    }
    return groups;
}

}  // namespace

std::vector<NumberGroup> rank_numbers_after_pattern(const Core& core, int first, bool any_order, int step, int length) {
    const auto draws = core.working_set.real_draws();
    const Game& game = core.game;
    FollowerCounts counts(game);
    std::vector<NumberGroup> rankings;
    for (int known = 0; known <= std::ssize(draws); ++known) {
        if (known > step) {
            const draw_record& match = draws[known - 1 - step];
            counts.add(match.numbers(any_order ? game.playway_main_count : 1), game.main_numbers(draws[known - 1]));
        }
        if (known + 1 >= first)
            rankings.push_back(counts.most_frequent(known > 0 ? draws[known - 1].fields[1] : 0, length));
    }
    return rankings;
}

BankerRun analyse_banker_groups(const Core& core, int first, int step, int group_size, bool count_once) {
    BankerRun run{.groups = rank_numbers_after_pattern(core, first, true, step, group_size)};
    for (NumberGroup& group : run.groups) std::ranges::sort(group);
    for (int row = 0; const draw_record& draw : core.working_set.real_draws().subspan(first - 1)) {
        int hits = 0;
        for (const std::int32_t number : run.groups[row++]) {
            const int times = int(std::ranges::count(core.game.main_numbers(draw), number));
            hits += count_once ? std::min(times, 1) : times;
        }
        run.hits.push_back(hits);
        run.verdicts.right.push_back(hits > 0);
    }
    return run;
}

BrokenRun analyse_broken_groups(const Core& core, int first, int step) {
    constexpr int digit_count = 10;
    BrokenRun run;
    for (const NumberGroup& ranking : rank_numbers_after_pattern(core, first, false, step, digit_count)) {
        run.groups.push_back(break_up(ranking));
    }
    const History history(core, core.working_set.real_draws());
    std::map<BrokenGroups, std::optional<Formula>> formulas;
    for (int record = first; record <= history.count(); ++record) {
        const BrokenGroups& groups = run.groups[record - first];
        std::optional<Formula>& formula = formulas[groups];
        if (!formula) formula = Formula::try_compile(broken_groups_formula(groups));
        if (!formula) throw Error("指标有误或无权使用!");
        run.verdicts.right.push_back(formula->value(history.at(record)) == 1);
    }
    return run;
}

QString broken_groups_formula(const BrokenGroups& groups) {
    QStringList arguments;
    for (const QString& group : groups) {
        for (const QChar digit : group.trimmed()) arguments << digit;
        arguments << "jgf";
    }
    arguments.removeLast();
    return "fw_ljfs(" + arguments.join(',') + ')';
}

QString broken_groups_caption(const BrokenGroups& groups) {
    return "分位不定位垃圾复式(" + join(groups, ",", std::identity()) + ')';
}

}  // namespace lumora::plans
