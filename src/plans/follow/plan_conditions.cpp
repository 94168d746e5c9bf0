#include "plans/follow/plan_conditions.h"

#include <algorithm>
#include <numeric>

#include "platform/error.h"
#include "platform/text.h"

namespace lumora::plans {
namespace {

using Values = std::span<const std::int32_t>;

std::vector<std::int32_t> copy_of(Values values) {
    return {values.begin(), values.end()};
}

std::vector<std::int32_t> counts(int from, int to) {
    std::vector<std::int32_t> values(to - from + 1);
    std::iota(values.begin(), values.end(), from);
    return values;
}

/// Whether the plan's numbers are played together, as one multiple bet.
bool is_multiple(const PlanType& type) {
    return type.kind == PlanKind::group_multiple || (type.kind != PlanKind::indicator && type.name.contains("任选"));
}

int hits_of_multiple(const PlanValues& plan, const Game& game) {
    return std::min(int(plan.chosen().size()), game.playway_main_count);
}

/// A section that the formula lacks matches no number, as in the run.
QString membership(const QString& expression, Values values) {
    return "(in(" + expression + ',' + (values.empty() ? QString("-1") : join(values, ",")) + ")=1)";
}

QString position_formula(const PlanType& type, const PlanValues& plan) {
    QStringList tests;
    for (const int position : type.positions) {
        tests << membership(QString("z_num%1").arg(position), plan.chosen(int(tests.size())));
    }
    return tests.join('&');
}

QString pair_formula(const PlanType& type, const PlanValues& plan) {
    QStringList tests;
    const auto test_pairs = [&](const QString& before, char operation, const QString& after) {
        for (const auto& [a, b] :
             {std::pair("z_num1", "z_num2"), std::pair("z_num2", "z_num3"), std::pair("z_num1", "z_num3")}) {
            tests << membership(before + a + operation + b + after, plan.chosen());
        }
    };
    if (type.sums) test_pairs("(", '+', ")%10");
    if (type.differences) test_pairs("abs(", '-', ")");
    return tests.join('#');
}

/// For the types that are no number group or tail group.
std::optional<tselfzbnode> formula_condition(const PlanPrediction& prediction) {
    const PlanType& type = prediction.type;
    const PlanValues& plan = prediction.plan_next_values;
    const auto yes_or_no = [&](const QString& formula) {
        QStringList digits;
        while (digits.size() < type.sections()) digits << join(plan.chosen(int(digits.size())), "");
        return tselfzbnode{
            type.name + digits.join('-') + "(1:定码;0:杀码)", formula, false, {prediction.kills ? 0 : 1}};
    };
    std::vector<std::int32_t> kept = copy_of(prediction.kills ? plan.others() : plan.chosen());
    switch (type.kind) {
        case PlanKind::by_position: return yes_or_no(position_formula(type, plan));
        case PlanKind::pair_values: return yes_or_no(pair_formula(type, plan));
        case PlanKind::straight_base: return tselfzbnode{type.name, "z_dxhm", false, kept};
        case PlanKind::group_base: return tselfzbnode{type.name, "z_zxhm", false, kept};
        case PlanKind::indicator:
            if (prediction.kills) std::ranges::sort(kept);
            return tselfzbnode{type.indicator_caption(), type.indicator_code(), false, kept};
        default: return std::nullopt;
    }
}

QString add_group(Combine& combine, const PlanPrediction& prediction, bool tolerant) {
    const PlanType& type = prediction.type;
    const Game& game = combine.core.game;
    const int width = game.playway_main_count;
    tselfcondnode group{.numbers = copy_of(prediction.plan_next_values.chosen()), .tolerant = tolerant};
    if (is_multiple(type)) {
        const int hits = hits_of_multiple(prediction.plan_next_values, game);
        group.allowed_hits = prediction.kills ? counts(0, width - 1) : counts(hits, hits);
    } else {
        group.allowed_hits = prediction.kills ? counts(0, 0) : counts(1, width);
    }

    const QString numbers =
        type.kind == PlanKind::numbers ? join(group.numbers, " ", inttostr2) + ' ' : values_text(group.numbers);
    const QString line = numbers + (is_multiple(type) ? ";出现个数:" : ";命中个数:") + values_text(group.allowed_hits) +
                         (tolerant ? "容错" : "");
    const bool tails = type.kind == PlanKind::tails;
    if (tails) {
        combine.indicators.selfcond_ws_list.append(group, "尾号组: " + line);
    } else {
        combine.indicators.selfcond_list.append(group, "号码组: " + line);
    }
    emit combine.news.page_wanted(CombinePage::main_numbers);
    emit combine.news.condition_page_wanted(tails ? ConditionPage::tail_groups : ConditionPage::number_groups);
    return "已将" + type.name +
           (tails ? "的预测期数据转换成过滤条件，可在vude中的尾号设置列表中查看，点击过滤即可得到投注结果。"
                  : "的预测期数据转换成过滤条件，可在vude中的出号设置列表中查看，点击过滤即可得到投注结果。");
}

/// The line of a 大底 condition, whose values are whole bets.
QString base_line(const tselfzbnode& condition, int digits) {
    const auto bet = [&](int value) { return QString::number(value).rightJustified(digits, '0') + ' '; };
    return condition.caption + (condition.tolerant ? " 容错" : "") + " 取值: " + join(condition.values, "", bet);
}

QString add_formula_condition(Combine& combine, const tselfzbnode& condition, PlanKind kind) {
    const Core& core = combine.core;
    QString place;
    if (condition.formula.contains("f_num")) {
        combine.indicators.special_conditions().append(condition);
        place = (core.game.playway_extra_count == 1 ? core.type().extra_label : QString("副区")) + "过滤选项卡中";
    } else {
        const bool is_base = kind == PlanKind::straight_base || kind == PlanKind::group_base;
        const QString line = is_base ? base_line(condition, core.game.playway_main_count) : condition.line();
        combine.indicators.custom_conditions.append(condition, line);
        emit combine.news.condition_page_wanted(ConditionPage::custom);
    }
    return "已将" + condition.caption + "预测数据转换成过滤条件，可在vude中" + place +
           "的自定义指标列表中查看。点击过滤即可得到投注结果。";
}

}  // namespace

std::optional<tselfzbnode> plan_bet_condition(const PlanPrediction& prediction, const Game& game) {
    const QString values = join(prediction.plan_next_values.chosen(), ",");
    const QString some = prediction.kills ? "" : ">0";
    tselfzbnode condition{.values = {prediction.kills ? 0 : 1}};
    if (prediction.type.kind == PlanKind::numbers) {
        condition.formula = "e_hmzh(0," + values + ')' + some;
    } else if (prediction.type.kind == PlanKind::tails) {
        condition.formula = "e_whzh(0,0," + values + ')' + some;
    } else if (is_multiple(prediction.type)) {
        condition.formula =
            "e_hmzh(0," + values + ")=" + QString::number(hits_of_multiple(prediction.plan_next_values, game));
    } else {
        return formula_condition(prediction);
    }
    return condition;
}

QString add_plan_condition(Combine& combine, const PlanPrediction& prediction,
                           const std::function<bool()>& ask_tolerant) {
    const PlanKind kind = prediction.type.kind;
    if (kind == PlanKind::numbers || kind == PlanKind::tails || is_multiple(prediction.type)) {
        return add_group(combine, prediction, ask_tolerant());
    }
    auto condition = formula_condition(prediction);
    if (!condition) throw Error(bad_indicator_text);
    condition->tolerant = ask_tolerant();
    return add_formula_condition(combine, *condition, kind);
}

}  // namespace lumora::plans
