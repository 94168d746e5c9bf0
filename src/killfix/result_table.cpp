#include "killfix/result_table.h"

#include <set>

#include "formula/number_lists.h"
#include "indicators/conditions.h"
#include "platform/text.h"

namespace lumora::killfix {
namespace {

using enum scheme_kind;

constexpr const char* right_mark = "    正确";

/// How the tables of the kinds differ.
struct Format {
    const char* drawn_heading;
    const char* list_heading;
    int closing_columns;  ///< those after the formulas
    bool two_digits;
    const char* after_hit;      ///< follows each formula number and value of the closing columns
    const char* after_clicked;  ///< follows each value of a clicked row
};

const Format& format_of(scheme_kind kind) {
    static constexpr std::array<Format, kind_count> formats{{
        {"开奖号", "杀号列表", 5, true, ",", " "},
        {"副区号码", "杀号列表", 3, true, " ", "  "},
        {"开奖号", "定胆列表", 5, true, ",", " "},
        {"副区号码", "定胆列表", 5, true, " ", "  "},
        {"主区尾号", "杀号列表", 5, false, " ", "  "},
        {"开奖号", "", 0, false, "", ""},
        {"开奖号", "杀号列表", 3, false, ",", ""},
        {"开奖号", "", 3, false, " ", "  "},
    }};
    return formats[int(kind)];
}

}  // namespace

ResultTable::ResultTable(Analysis analysis, ListDisplay display) : analysis_(std::move(analysis)), display_(display) {}

int ResultTable::first_formula_column() const {
    return kind() == ddtj || is_on_indicator(kind()) ? 4 : 3;
}

int ResultTable::column_count() const {
    return first_formula_column() + analysis_.formula_count() + format_of(kind()).closing_columns;
}

ResultTable::Role ResultTable::role(int column) const {
    if (column < first_formula_column()) return Role(column);
    const int past_formulas = formula_at(column) - analysis_.formula_count();
    return past_formulas < 0 ? Role::formula : Role(int(Role::kill_list) + past_formulas);
}

QString ResultTable::text(int row, int column) const {
    if (row == 0 || row == repeated_heading_row()) return heading(column, row != 0);
    if (row == accuracy_row()) return accuracy_text(column);
    switch (role(column)) {
        case Role::draw: return analysis_.row_caption(row);
        case Role::formula:
            return value_text(row, formula_at(column)) +
                   (analysis_.is_right(row, formula_at(column)) ? right_mark : "");
        case Role::kill_list: return list_text(row);
        default: break;
    }
    if (!analysis_.is_draw_row(row)) return {};
    switch (role(column)) {
        case Role::sequence: return QString::number(row);
        case Role::drawn: return drawn_text(row);
        case Role::outcome: return kind() == ddtj ? base_verdict(row) : QString::number(analysis_.drawn(row).front());
        default: return hit_text(row, role(column));
    }
}

QStringList ResultTable::row_texts(int row) const {
    QStringList texts;
    for (int column = 0; column < column_count(); ++column) texts << text(row, column);
    return texts;
}

QString ResultTable::heading(int column, bool repeated) const {
    const Subject& subject = analysis_.subject();
    const QString hit = is_banker(kind()) ? "胆对的" : "杀错的";
    const QString hit_values = hit + (kind() == hmsw ? "尾号" : "号码");
    switch (role(column)) {
        case Role::sequence: return "序号";
        case Role::draw: return "期号";
        case Role::drawn: return kind() == xtjs && !repeated ? "" : format_of(kind()).drawn_heading;
        case Role::outcome:
            if (kind() == ddtj) return "是否中奖";
            return kind() == xtjs ? subject.indicator.caption : "指标" + subject.indicator.code;
        case Role::formula:
            return (kind() == ddtj && repeated ? base_styles[int(subject.style)].caption : "") +
                   QString("公式%1").arg(formula_at(column) + 1);
        case Role::kill_list:
            if (kind() == selfsh) return "杀" + subject.indicator.code + "列表";
            return kind() == fqtd && repeated ? "提胆列表" : format_of(kind()).list_heading;
        case Role::hit_formula_count: return hit + "公式个数";
        case Role::hit_formulas: return hit + "公式序号";
        case Role::hit_value_count: return hit_values + "个数";
        case Role::hit_values: break;
    }
    return hit_values;
}

QString ResultTable::accuracy_text(int column) const {
    if (role(column) == Role::draw) return kind() == fqtd ? "正确率" : "正确率(%)";
    return role(column) == Role::formula ? QString::number(analysis_.accuracy(formula_at(column)) / 10.0) : QString();
}

QString ResultTable::value_text(int row, int formula) const {
    if (!analysis_.shows_value(formula)) return {};
    const std::int32_t value = analysis_.value(row, formula);
    if (value < 0) return QString::number(analysis_.result(row, formula));
    const int digits = kind() == ddtj ? analysis_.game().playway_main_count : format_of(kind()).two_digits ? 2 : 1;
    return QString::number(value).rightJustified(digits, '0');
}

QString ResultTable::drawn_text(int row) const {
    const auto main = analysis_.game().main_numbers(analysis_.draw(row));
    const auto extra = analysis_.game().extra_numbers(analysis_.draw(row));
    switch (kind()) {
        case hmsw: return values_text(analysis_.drawn(row));
        case ddtj: return join(main, "");
        case selfsh: return join(main, " ", inttostr2) + (extra.empty() ? "" : "-") + terminated(extra, " ", inttostr2);
        default: return terminated(is_on_special_numbers(kind()) ? extra : main, " ", inttostr2);
    }
}

std::vector<std::int32_t> ResultTable::kill_list(int row) const {
    const Subject& subject = analysis_.subject();
    ValueRange regular = subject.counted_range();
    if (kind() == selfsh) regular = three_digit_values;
    if (format_of(kind()).two_digits) regular.max = subject.count_table().max;
    return listed_values(analysis_.values(row), display_, regular);
}

QString ResultTable::list_item(std::int32_t value) const {
    if (kind() == selfsh) return pad_number(value, 3, true);
    return format_of(kind()).two_digits ? inttostr2(value) : QString::number(value);
}

QString ResultTable::list_text(int row) const {
    const bool blank_leads = display_ == ListDisplay::regular && kind() != selfsh;
    QString text;
    for (const std::int32_t value : kill_list(row))
        text += blank_leads ? ' ' + list_item(value) : list_item(value) + ' ';
    return text;
}

std::vector<std::int32_t> ResultTable::hit_formulas(int row) const {
    std::vector<std::int32_t> numbers;
    for (int formula = 0; formula < analysis_.formula_count(); ++formula) {
        if (analysis_.is_drawn(row, analysis_.value(row, formula))) numbers.push_back(formula + 1);
    }
    return numbers;
}

QString ResultTable::hit_text(int row, Role role) const {
    const QString after = format_of(kind()).after_hit;
    const std::vector<std::int32_t> formulas = hit_formulas(row);
    if (role == Role::hit_formula_count) return QString::number(formulas.size());
    if (role == Role::hit_formulas)
        return kind() == fqtd ? terminated(formulas, after, inttostr2) : values_text(formulas, after);

    std::vector<std::int32_t> values;
    for (const int number : formulas) values.push_back(analysis_.value(row, number - 1));
    values = analysis_.subject().count_table().members(values);
    if (role == Role::hit_value_count) return QString::number(values.size());
    return terminated(values, after, [this](std::int32_t value) { return list_item(value); });
}

QString ResultTable::base_verdict(int row) const {
    if (!hit_formulas(row).empty()) return "是";
    const BaseStyle style = analysis_.subject().style;
    if (style != BaseStyle::all_different && style != BaseStyle::one_pair) return "否";
    std::set<std::int32_t> digits;
    for (const std::int32_t number : analysis_.game().main_numbers(analysis_.draw(row))) digits.insert(number % 10);
    if (digits.size() == 1) return "豹子号除外";
    if (style == BaseStyle::all_different) return digits.size() == 2 ? "组三除外" : "否";
    return digits.size() == 3 ? "组六除外" : "否";
}

std::optional<QString> ResultTable::clicked_list(int row) const {
    constexpr int telling_column = 4;
    if (column_count() <= telling_column || text(row, telling_column).isEmpty()) return std::nullopt;
    if (kind() == xtjs) return text(row, first_formula_column() + analysis_.formula_count()).trimmed();
    if (!analysis_.has_values(row)) return "";

    const ValueRange range = kind() == selfsh ? three_digit_values : analysis_.subject().range;
    const auto values = range.members(analysis_.formula_cell_values(row));
    if (kind() == ddtj) {
        return join(values, ",", [this](int value) {
            return padstr(QString::number(value), "0", analysis_.game().playway_main_count, false);
        });
    }
    const Format& format = format_of(kind());
    return format.two_digits ? terminated(values, format.after_clicked, inttostr2)
                             : values_text(values, format.after_clicked);
}

QList<QStringList> ResultTable::spreadsheet_rows() const {
    QList<QStringList> rows;
    for (int row = 0; row < row_count(); ++row) rows << row_texts(row).replaceInStrings(right_mark, "");
    return rows;
}

QStringList ResultTable::kill_data_lines() const {
    QStringList lines{" 期 数 "};
    for (int formula = 1; formula <= analysis_.formula_count(); ++formula)
        lines.first() += QString("公式%1 ").arg(formula);
    const QString gap(kind() == hmsw ? 6 : 5, ' ');
    for (int row = 1; row <= analysis_.prediction_row(); ++row) {
        QString line = analysis_.row_caption(row) + (analysis_.is_draw_row(row) ? "  " : "   ");
        for (int formula = 0; formula < analysis_.formula_count(); ++formula) line += value_text(row, formula) + gap;
        lines << line;
    }
    return lines;
}

}  // namespace lumora::killfix
