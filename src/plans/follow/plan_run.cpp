#include "plans/follow/plan_run.h"

#include "core/core.h"
#include "formula/formula_fault.h"
#include "platform/code_page.h"
#include "platform/error.h"
#include "platform/text.h"

namespace lumora::plans {
namespace {

using Item = tzhgl_ssjh_item_data;

constexpr int longest_values_text = 31;  // bytes

QString description_of(const Item& item) {
    const PlanKind kind = PlanType::named(item.str_ssjh_item_type).kind;
    const char* unit = kind == PlanKind::indicator || kind == PlanKind::pair_values ? "个值" : "码";
    return '<' + item.str_ssjh_mm + "> " + (item.kills() ? "杀" : "定") + QString::number(item.i_ssjh_hmgs) + unit;
}

PlanValueFormat format_of(const Item& item, const PlanRules& rules, const Game& game) {
    // An indicator plan with a name such as "第1位" predicts the number at one position.
    const bool predicts_numbers = item.str_ssjh_mm.contains("第") && size_in_936(item.str_ssjh_mm) == 5;
    if (rules.type().kind != PlanKind::indicator || predicts_numbers) return padded_plan_format(rules);
    return {.labels = ssjh_fill_labels(item.str_ssjh_item_type, game.playway_main_count, rules.ssjh_item_range())};
}

/// Words the line of each plan.
class PlanLines {
public:
    PlanLines(const Item& item, bool shortens, const PlanSimulation& simulation)
        : history_(simulation.history()),
          format_(format_of(item, simulation.rules(), history_.game())),
          description_(description_of(item)),
          period_(item.i_ssjh_zq),
          shortens_(shortens) {}

    QString ended(const PlanRound& round, bool hit) const {
        const DrawRef draw = history_.at(round.last_record);
        const std::int64_t last_record = std::int64_t(round.first_record) + period_ - 1;
        const auto last_number = last_record <= history_.count() ? number_at(last_record) : counted_end(round);
        QString line = opening(round, last_number) + plan_draw_label(draw.field(0)) + "期 奖号:";
        line += join(draw.main_numbers(), " ", inttostr2);
        if (!draw.extra_numbers().empty()) line += '-' + join(draw.extra_numbers(), " ", inttostr2);
        return line + (hit ? " 中 " + QString::number(round.draws_used()) + "期中" : QString(" 错"));
    }

    QString open(const PlanRound& round) const {
        return opening(round, counted_end(round)) + QString("计划进行中[%1]").arg(round.draws_used());
    }

    QString values_text(const PlanValues& values) const { return format_.text(values); }

private:
    std::int64_t number_at(std::int64_t record) const { return history_.at(record).field(0); }
    std::int64_t counted_end(const PlanRound& round) const { return number_at(round.first_record) + period_ - 1; }

    QString opening(const PlanRound& round, std::int64_t last_number) const {
        return plan_draw_label(number_at(round.first_record)) + '-' + plan_draw_label(last_number) + "期 " +
               description_ + "【" + shortened(values_text(round.values)) + "】";
    }

    QString shortened(const QString& text) const {
        if (!shortens_) return text;
        // Only labels take more than a byte for a character.
        const QString start = text.left(longest_values_text);
        const QString kept = format_.labels.empty() ? start : cut_to_bytes(start, longest_values_text);
        return kept.size() < text.size() ? kept + "...(略)" : text;
    }

    const History& history_;
    PlanValueFormat format_;
    QString description_;
    int period_;
    bool shortens_;
};

void follow_plan(const Item& item, const PlanOptions& options, const History& history, PlanRun& run) {
    if (item.formula().trimmed().isEmpty()) throw Error("公式栏不能为空!");
    const PlanSimulation simulation(item, options.bln_ssjh_sort, history);
    const PlanLines lines(item, options.bln_ssjh_nolong, simulation);

    PlanOutcome outcome;
    const auto formula = PlanFormula::compile_explained(item.formula());
    if (const auto* compiled = std::get_if<PlanFormula>(&formula)) {
        outcome = simulation.run(*compiled,
                                 plan_start_record(item, options.only_today, without_reserved_row(history.draws())),
                                 [&](const PlanRound& round, bool hit) { run.lines << lines.ended(round, hit); });
    }
    if (const auto& open = outcome.open) {
        run.lines << lines.open(*open);
        run.prediction = {simulation.rules().type(), item.kills(), open->values, lines.values_text(open->values)};
    } else if (const auto* fault = std::get_if<FormulaFault>(&formula)) {
        run.failure = with_fault(bad_plan_formula_text, *fault);
    } else {
        run.failure = bad_plan_formula_text;
    }
    run.tally = outcome.tally;
    const QString closing = run.lines.first() + " <善意提醒：小心参考，理性投资>";
    run.lines << "" << plan_statistics_lines(run.tally) << "" << closing;
}

}  // namespace

PlanRun ssjh_run(const Item& item, const PlanOptions& options, const Core& core) {
    PlanRun run;
    run.lines << QString("【%1】预测 %2 %3期计划")
                     .arg(core.type().name, description_of(item), QString::number(item.i_ssjh_zq))
              << "";
    try {
        follow_plan(item, options, History(core), run);
    } catch (const Error& error) {
        run.failure = error.message();
    }
    return run;
}

QStringList plan_statistics_lines(const PlanTally& tally) {
    return {
        QString("当前共有%1个计划，其中错误%2个，正确率:%3 %").arg(tally.plans).arg(tally.wrong).arg(tally.accuracy()),
        QString("最大连对%1个，当前连对%2个，最大连错%3个，当前连错%4个")
            .arg(tally.right_run.longest)
            .arg(tally.right_run.current)
            .arg(tally.wrong_run.longest)
            .arg(tally.wrong_run.current)};
}

QString PlanValueFormat::text(const PlanValues& values) const {
    QString text;
    for (int section = 0; section < max_plan_sections; ++section) {
        if (values.rows[section].empty()) continue;
        if (section > 0) text += '-';
        text += join(values.chosen(section), ",", [&](std::int32_t value) {
            const auto label = section == 0 ? labels.find(value) : labels.end();
            return label != labels.end() ? label->second : QString::number(value).rightJustified(width, '0');
        });
    }
    return text;
}

PlanValueFormat padded_plan_format(const PlanRules& rules) {
    return {.width = int(QString::number(rules.ssjh_item_range().max).size())};
}

}  // namespace lumora::plans
