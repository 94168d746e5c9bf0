#include "combine/filter/compiled_conditions.h"

#include <algorithm>

#include "platform/error.h"
#include "platform/text.h"

namespace lumora {
namespace {

constexpr int small_value_limit = 4096;
constexpr int bet_number_limit = 256;

}  // namespace

AllowedValues::AllowedValues(std::vector<std::int32_t> values) {
    std::ranges::sort(values);
    for (const std::int32_t value : values) {
        if (value < 0 || value >= small_value_limit) {
            others_.push_back(value);
        } else {
            small_.resize(value + 1);
            small_[value] = true;
        }
    }
}

bool AllowedValues::contains(std::int32_t value) const {
    return std::size_t(value) < small_.size() ? small_[value] : std::ranges::binary_search(others_, value);
}

Formula CompiledConditions::compile(const QString& text, const QString& failure) const {
    return Formula::require(text, failure).prepared_for_candidates(history_);
}

void CompiledConditions::add_formulas(const std::vector<tselfzbnode>& conditions, const QString& name,
                                      const QString& failure) {
    int position = 0;
    for (const tselfzbnode& condition : conditions) {
        ++position;
        tests_.push_back({.name = name.arg(position) + '(' + condition.name() + ')',
                          .tolerant = condition.tolerant,
                          .values = AllowedValues(condition.values),
                          .inverted = condition.values.empty(),
                          .formula = compile(condition.formula, failure.arg(position))});
        // A condition without values is ignored, so its formula must get no chance to fail.
        if (condition.values.empty()) tests_.back().formula = Formula::require("0");
    }
}

void CompiledConditions::add_common(const std::vector<tselfzbnode>& conditions) {
    add_formulas(conditions, "选中的第%1条指标", "选中的第%1条指标你无权限使用，或者指标有误,请修正好");
}

void CompiledConditions::add_custom(const std::vector<tselfzbnode>& conditions) {
    add_formulas(conditions, "第%1条自定义指标", "第%1条自定义指标有误,请修正好");
}

void CompiledConditions::add_advanced(const std::vector<tfuncpart_data>& rows) {
    int position = 0;
    for (const tfuncpart_data& row : rows) {
        const QString name = QString("第%1个高级条件<").arg(++position) + row.caption + '>';
        if (!row.selected) continue;
        tests_.push_back({.name = name,
                          .tolerant = row.tolerant,
                          .values = AllowedValues({0}),
                          .inverted = true,
                          .formula = compile(row.formula, name + "条件设置有误或者条件为空,请修正好再过滤！")});
    }
}

void CompiledConditions::add_groups(const std::vector<tselfcondnode>& groups, HitCounter count_hits) {
    for (const tselfcondnode& group : groups) {
        Test test{.tolerant = group.tolerant,
                  .values = AllowedValues(group.allowed_hits),
                  .group = group,
                  .count_hits = count_hits};
        for (std::int32_t number = 0; !group.no_accumulate && number < bet_number_limit; ++number) {
            test.hits_by_number.push_back(std::uint8_t((group.*count_hits)({&number, 1})));
        }
        tests_.push_back(std::move(test));
    }
}

void CompiledConditions::add_number_groups(const std::vector<tselfcondnode>& groups) {
    add_groups(groups, &tselfcondnode::number_hits);
}

void CompiledConditions::add_tail_groups(const std::vector<tselfcondnode>& groups) {
    add_groups(groups, &tselfcondnode::tail_hits);
}

std::int32_t CompiledConditions::value_of(const Test& test, DrawRef candidate) {
    if (test.formula) return test.formula->value(candidate);
    if (test.hits_by_number.empty()) return (test.group.*test.count_hits)(candidate.main_numbers());
    int hits = 0;
    for (const int number : candidate.main_numbers()) hits += test.hits_by_number[std::uint8_t(number)];
    return hits;
}

bool CompiledConditions::test_candidate(int index, DrawRef candidate) const {
    const Test& test = tests_[index];
    try {
        return test.values.contains(value_of(test, candidate)) != test.inverted;
    } catch (const Error& error) {
        const auto numbers = area_ == IndicatorArea::special ? candidate.extra_numbers() : candidate.main_numbers();
        throw Error(test.name + "在计算号码 " + join(numbers, " ", inttostr2) + " 时出错：" + error.message());
    }
}

bool CompiledConditions::passes(DrawRef candidate, const TotalTolerance& tolerance) const {
    FaultCount faults(tolerance);
    for (int index = 0, end = count(); index < end; ++index) {
        if (!test_candidate(index, candidate) && !faults.forgive(tests_[index].tolerant)) return false;
    }
    return faults.is_enough();
}

void collect_common_conditions(Combine& combine) {
    combine.indicators.common_indicator_conditions.assign(combine.common_indicators.selected_conditions());
}

CompiledConditions compile_conditions(Combine& combine, const History& history) {
    collect_common_conditions(combine);
    const Indicators& lists = combine.indicators;
    CompiledConditions conditions(history);
    conditions.add_common(lists.common_indicator_conditions.nodes());
    conditions.add_custom(lists.custom_conditions.nodes());
    conditions.add_number_groups(lists.selfcond_list.nodes());
    conditions.add_tail_groups(lists.selfcond_ws_list.nodes());
    conditions.add_advanced(combine.tfuncpart);
    return conditions;
}

}  // namespace lumora
