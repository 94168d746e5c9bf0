#include "killfix/statistics.h"

#include <numeric>

#include "formula/checked.h"
#include "platform/error.h"
#include "platform/text.h"

namespace lumora::killfix {
namespace {

constexpr const char* rule_line = "============================================";

/// How many formulas gave each value in a row. A value that cannot be counted throws the range error.
Tally row_counts(const Analysis& analysis, int row) {
    const std::vector<std::int32_t> values = analysis.formula_cell_values(row);
    const ValueRange table = analysis.subject().count_table();
    for (const std::int32_t value : values) checked_range(value, table.min, table.max);
    Tally counts(analysis.subject().counted_range());
    counts.add(values);
    return counts;
}

auto number_text(const Game& game) {
    return [&game](int number) { return game.number_text(number); };
}

/// Appends a line for each of the last rows, and returns in how many of them each number was listed.
Tally list_last_rows(const Analysis& analysis, int rows, ValueRange wanted, QStringList& lines) {
    require_rows(rows, analysis.draw_count());
    Tally listed(analysis.subject().counted_range());
    for (int back = rows; back >= 1; --back) {
        const auto numbers = row_counts(analysis, analysis.prediction_row() + 1 - back).values_counted(wanted);
        lines << terminated(numbers, " ", number_text(analysis.game()));
        listed.add(numbers);
    }
    return listed;
}

}  // namespace

void Tally::add(std::span<const std::int32_t> values) {
    for (const std::int32_t value : values) {
        if (range_.contains(value)) ++counts_[value - range_.min];
    }
}

std::vector<std::int32_t> Tally::values_counted(ValueRange wanted) const {
    std::vector<std::int32_t> values = range_.values();
    std::erase_if(values, [&](std::int32_t value) { return !wanted.contains(count(value)); });
    return values;
}

QStringList Tally::tally_summary(const std::function<QString(int)>& value_text) const {
    const int total = std::accumulate(counts_.begin(), counts_.end(), 0);
    const int average = counts_.empty() ? 0 : rounded_quotient(total, int(counts_.size()));
    QStringList lines{QString("====总共%1次，平均%2次====").arg(total).arg(average)};
    for (int count = 0, most = largest(); count <= most; ++count) {
        lines << QString("共%1次：").arg(count) + terminated(values_counted({count, count}), ",", value_text);
    }
    return lines;
}

void require_rows(int rows, int draw_count) {
    if (rows > draw_count + 1) throw Error("统计期数不能大于定胆杀号中的显示期数!");
}

QStringList window_statistics(const Analysis& analysis, int rows, ValueRange wanted) {
    QStringList lines;
    const Tally listed = list_last_rows(analysis, rows, wanted, lines);
    return lines << "针对以上结果的二次统计" << listed.tally_summary(number_text(analysis.game()));
}

RowFrequencies::RowFrequencies(const Analysis& analysis, int row) {
    const Subject& subject = analysis.subject();
    Tally counts(subject.counted_range());
    counts.add(analysis.formula_cell_values(row));

    const int digits = subject.kind == scheme_kind::ddtj ? analysis.game().playway_main_count : 1;
    const auto value_text = [digits](int value) { return padstr(QString::number(value), "0", digits, false); };
    const auto entry = [&](int value) { return value_text(value) + QString("（%1）").arg(counts.count(value)); };

    std::vector<std::int32_t> values = subject.counted_range().values();
    if (subject.style != BaseStyle::straight) {
        std::erase_if(values, [&](int value) { return !std::ranges::is_sorted(value_text(value).toStdString()); });
    }
    by_value = terminated(values, "；", entry);
    std::ranges::stable_sort(values, std::greater(), [&](int value) { return counts.count(value); });
    by_count = terminated(values, "；", entry);
}

QStringList Deduction::parameter_lines() const {
    const auto pass = [this](int index, const QString& name) {
        return QString("%1<=%2提取号码要求次数<=%3").arg(wanted[index].min).arg(name).arg(wanted[index].max);
    };
    return {QString("参数信息：统计方案%1至方案%2，使用%3个公式，将每个方案的公式随机产生%4次，")
                .arg(schemes.min)
                .arg(schemes.max)
                .arg(formula_count)
                .arg(repetitions),
            "随机公式中由指标：" + indicator + QString("组成，统计最后%1期（包括预测期）。").arg(rows),
            pass(0, "第一轮统计") + "，" + pass(1, "第二轮统计") + "，" + pass(2, "综合统计（第三轮）")};
}

void Deduction::run(const Game& game) const {
    print(parameter_lines());
    Tally in_range({game.number_min, game.number_max});
    QStringList lines{rule_line, QString("方案%1至方案%2的综合统计（即第三轮统计）：（对第二轮汇总结果按要求提取）")
                                     .arg(schemes.min)
                                     .arg(schemes.max)};
    for (int scheme = schemes.min; scheme <= schemes.max; ++scheme) {
        const auto numbers = run_scheme(checked_range(scheme, 1, scheme_count), game);
        if (!numbers) return;
        in_range.add(*numbers);
        lines << terminated(*numbers, ",", number_text(game));
    }
    print(lines << ""
                << "综合统计结果的汇总" << in_range.tally_summary(number_text(game)));
}

std::optional<std::vector<std::int32_t>> Deduction::run_scheme(int scheme, const Game& game) const {
    if (!proceed(scheme)) return std::nullopt;
    const QString name = QString("方案%1").arg(scheme);
    print({name});
    Tally in_scheme({game.number_min, game.number_max});
    QStringList closing{rule_line, name + "的第二轮统计：（对第一次汇总结果按要求提取）"};
    for (int repetition = 1; repetition <= repetitions; ++repetition) {
        if (!proceed(scheme)) return std::nullopt;
        QStringList lines{QString("--------%1的第一轮第%2次统计---------").arg(name).arg(repetition)};
        const Tally listed = list_last_rows(analyse_anew(scheme), rows, wanted[0], lines);
        print(lines << QString("针对%1第%2次结果的汇总").arg(name).arg(repetition)
                    << listed.tally_summary(number_text(game)) << " ");

        const auto numbers = listed.values_counted(wanted[1]);
        in_scheme.add(numbers);
        closing << terminated(numbers, ",", number_text(game));
    }
    print(closing << ""
                  << "针对" + name + "第二轮统计结果的汇总" << in_scheme.tally_summary(number_text(game)) << " ");
    return in_scheme.values_counted(wanted[2]);
}

void SchemeFrequencies::add(const Analysis& analysis) {
    require_rows(row_count_, analysis.draw_count());
    for (int index = 0; index < row_count_; ++index) {
        const int row = analysis.prediction_row() - row_count_ + 1 + index;
        if (index == std::ssize(rows_)) {
            rows_.push_back(
                {.counts = Tally(analysis.subject().counted_range()), .draw_text = analysis.row_caption(row)});
            if (analysis.is_draw_row(row)) {
                const ValueRange table = analysis.subject().count_table();
                rows_.back().draw_id = analysis.draw(row).id();
                rows_.back().drawn = checked_range(analysis.drawn(row).front(), table.min, table.max);
            }
        }
        const Tally counts = row_counts(analysis, row);
        rows_[index].counts.add(
            counts.values_counted(wanted_.value_or(ValueRange{counts.largest(), counts.largest()})));
    }
}

QStringList SchemeFrequencies::report() const {
    QStringList lines;
    for (const ttjcs& row : rows_) {
        QStringList summary = row.counts.tally_summary([](int value) { return QString::number(value); });
        lines << "期号：" + row.draw_text << summary.takeFirst();
        for (int count = 0; count < summary.size(); ++count) {
            const bool marked =
                row.drawn && std::ranges::binary_search(row.counts.values_counted({count, count}), *row.drawn);
            lines << (marked ? " X " : "   ") + summary[count];
        }
        lines << "";
    }
    return lines;
}

}  // namespace lumora::killfix
