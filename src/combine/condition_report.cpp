#include "combine/condition_report.h"

#include <algorithm>
#include <functional>

#include "combine/filter/candidates.h"
#include "formula/formula.h"

namespace lumora {
namespace {

struct ReportLine {
    QString text;
    /// Whether a draw meets what the line says; unset for a line that is not judged.
    std::function<bool(DrawRef)> is_right;
};

using Report = std::vector<ReportLine>;

/// Two runs of three, three runs of two, or a run of four among the first six numbers.
bool has_special_runs(BetNumbers numbers) {
    const auto spans = [&](int from, int to) {
        return to <= std::ssize(numbers) && std::abs(std::int64_t(numbers[to - 1]) - numbers[from - 1]) == to - from;
    };
    return (spans(1, 3) && spans(4, 6)) || (spans(1, 2) && spans(3, 4) && spans(5, 6)) || spans(1, 4) || spans(2, 5) ||
           spans(3, 6);
}

bool meets(const tselfzbnode& condition, DrawRef draw) {
    const std::optional<Formula> formula = Formula::try_compile(condition.formula);
    const std::optional<std::int32_t> value = formula ? formula->try_value(draw) : std::nullopt;
    return value && !condition.values.empty() && condition.holds(*value);
}

void add_choices(Report& report, const Combine& combine) {
    const NumberFlags& pool = combine.main_pool_flags;
    const std::vector<std::int32_t> bankers = combine.main_banker_flags.numbers();
    report.push_back({"可选号码：" + values_text(pool.numbers(), "，"), [pool](DrawRef draw) {
                          return std::ranges::all_of(draw.main_numbers(), [&](int n) { return pool.contains(n); });
                      }});
    report.push_back({"胆码：" + values_text(bankers, "，"), [bankers](DrawRef draw) {
                          return std::ranges::includes(NumberFlags(draw.main_numbers()).numbers(), bankers);
                      }});
    report.push_back({});
}

void add_options(Report& report, const FilterOptions& options) {
    if (options.not_history) report.push_back({"不允许和历史数据相同"});
    if (options.not_equal_distance) {
        report.push_back({"去除等间距组合", [](DrawRef draw) { return !is_equally_spaced(draw.main_numbers()); }});
    }
    if (options.no_special_runs) {
        report.push_back({"去除特殊连号", [](DrawRef draw) { return !has_special_runs(draw.main_numbers()); }});
    }
    if (options.tolerance.limited) {
        report.push_back({"已设定了容错个数"});
        report.push_back({QString("%1<=总容错<=%2").arg(options.tolerance.from).arg(options.tolerance.to)});
    }
}

template <typename Condition, typename Describe>
void add_block(Report& report, const QString& heading, const std::vector<Condition>& conditions, Describe describe) {
    report.push_back({});
    report.push_back({heading});
    for (int position = 0; const Condition& condition : conditions) {
        report.push_back(describe(condition));
        report.back().text.prepend(QString("<%1>").arg(++position));
    }
}

ReportLine formula_line(const tselfzbnode& condition) {
    return {condition.caption + "：" + values_text(condition.values, ",") + (condition.tolerant ? "（容错）" : ""),
            std::bind_front(meets, condition)};
}

QString members_text(const tselfcondnode& group) {
    return values_text(group.numbers, "，") + "命中个数：" + values_text(group.allowed_hits, "，") +
           (group.tolerant ? "（容错）" : "");
}

ReportLine number_line(const tselfcondnode& group) {
    return {"号码组：" + members_text(group),
            [group](DrawRef draw) { return group.holds(group.number_hits(draw.main_numbers())); }};
}

ReportLine tail_line(const tselfcondnode& group) {
    return {"尾号组：" + members_text(group) + (group.no_accumulate ? "（重复号不累加）" : ""),
            [group](DrawRef draw) { return group.holds(group.tail_hits(draw.main_numbers())); }};
}

Report report_of(const Combine& combine) {
    Report report;
    add_choices(report, combine);
    add_options(report, combine.options);
    add_block(report, "系统指标过滤设置：", combine.common_indicators.selected_conditions(), formula_line);
    add_block(report, "自定义指标过滤设置：", combine.indicators.custom_conditions.nodes(), formula_line);
    add_block(report, "出号设置：", combine.indicators.selfcond_list.nodes(), number_line);
    add_block(report, "尾号设置：", combine.indicators.selfcond_ws_list.nodes(), tail_line);
    return report;
}

}  // namespace

QStringList condition_report(const Combine& combine) {
    QStringList lines;
    for (const ReportLine& line : report_of(combine)) lines << line.text;
    return lines;
}

QStringList judged_condition_report(const Combine& combine, int number, ShownVerdicts shown) {
    const History history(combine.core);
    QStringList lines;
    for (const ReportLine& line : report_of(combine)) {
        if (!line.is_right) {
            lines << line.text;
        } else if (const bool right = line.is_right(history.at(number)); right ? shown.right : shown.wrong) {
            lines << (right ? "正确 " : "错误 ") + line.text;
        }
    }
    return lines;
}

}  // namespace lumora
