#include "formula/compiler/syntax.h"

#include <algorithm>
#include <utility>

#include "platform/error.h"
#include "platform/text.h"

namespace lumora {
namespace {

constexpr qsizetype max_expanded_length = 1'000'000;

const FormulaFault too_long{"公式太长，或宏展开后太长"};

int depth_change(QChar c) {
    return (c == u'(') - (c == u')');
}

/// A lower priority binds more loosely.
std::optional<int> operator_priorities(QChar c) {
    switch (c.unicode()) {
        case '&':
        case '#':
        case '^': return 0;
        case '>':
        case '<':
        case '=': return 1;
        case '+':
        case '-': return 3;
        case '*':
        case '/':
        case '%':
        case '!': return 4;
        default: return std::nullopt;
    }
}

std::optional<QString> replace_references(QStringView text, QStringView reference, const QString& replacement) {
    QString result;
    while (!text.isEmpty()) {
        const bool found = text.front() == u'\'' && text.startsWith(reference, Qt::CaseInsensitive);
        result += found ? QStringView(replacement) : text.first(1);
        text = text.sliced(found ? reference.size() : 1);
        if (result.size() > max_expanded_length) return std::nullopt;
    }
    return result;
}

}  // namespace

std::variant<QString, FormulaFault> expandmacros(QString text, ScanBudget& budget) {
    for (qsizetype open; (open = text.indexOf(u'{')) >= 0;) {
        const qsizetype close = text.indexOf(u'}');
        const qsizetype quote = open < 2 ? -1 : text.lastIndexOf(u'\'', open - 2);
        if (close < 0) return FormulaFault{"宏的“{”没有配对的“}”"};
        if (close < open) return FormulaFault{"宏的“}”前面没有“{”"};
        if (quote < 0) return FormulaFault{"宏没有名称，应写成'名称{内容}"};
        // Rewriting a character costs several times as much as scanning it.
        if (!budget.spend(8 * text.size())) return too_long;

        const QString reference = text.sliced(quote, open - quote);
        const QString body = u'(' + text.sliced(open + 1, close - open - 1) + u')';
        text.replace(quote, close + 1 - quote, body);
        auto expanded = replace_references(text, reference, body);
        if (!expanded) return too_long;
        text = std::move(*expanded);
    }
    return text;
}

bool ends_with_only_group(QStringView text) {
    if (!text.endsWith(u')')) return false;
    int depth = 0;
    int groups = 0;
    for (const QChar c : text) {
        depth += depth_change(c);
        if (c == u')' && depth == 0 && ++groups > 1) return false;
    }
    return groups == 1;
}

bool isnumber(QStringView text) {
    return !text.isEmpty() &&
           std::ranges::all_of(text, [](QChar c) { return is_ascii_digit(c) || c == u'.' || c == u'-'; });
}

bool isidentifier(QStringView text) {
    return !text.isEmpty() && is_ascii_letter(text.front()) &&
           std::ranges::all_of(text, [](QChar c) { return is_ascii_letter(c) || is_ascii_digit(c) || c == u'_'; });
}

std::vector<QStringView> split_arguments(QStringView text) {
    std::vector<QStringView> arguments;
    int depth = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        depth += depth_change(text[i]);
        if (text[i] != u',' || depth != 0) continue;
        arguments.push_back(text.sliced(start, i - start));
        if (std::ssize(arguments) == max_call_arguments) throw_range_error();
        start = i + 1;
    }
    arguments.push_back(text.sliced(start));
    return arguments;
}

std::optional<qsizetype> find_root_operator(QStringView text) {
    std::optional<qsizetype> position;
    std::pair<int, int> best;
    int depth = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        depth += depth_change(text[i]);
        const auto priority = operator_priorities(text[i]);
        if (!priority || (position && std::pair(depth, *priority) > best)) continue;
        best = {depth, *priority};
        position = i;
    }
    return position;
}

std::optional<FormulaFault> find_unpaired_parenthesis(QStringView text) {
    std::vector<qsizetype> open;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'(') open.push_back(i);
        if (text[i] != u')') continue;
        if (open.empty()) return FormulaFault{"多余的“)”，前面没有与它配对的“(”", i};
        open.pop_back();
    }
    if (open.empty()) return std::nullopt;
    return FormulaFault{"“(”没有配对的“)”", open.back()};
}

FormulaFault fault_of_operand(QStringView text) {
    if (text.isEmpty()) return {"缺少运算对象", 0};
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u' ') return {"公式里不能有空格", i};
        if (!is_ascii_letter(c) && !is_ascii_digit(c) && !QStringView(u"_.-(),").contains(c)) {
            return {QString("不能识别的字符“%1”").arg(c), i};
        }
    }
    int depth = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        depth += depth_change(text[i]);
        if (text[i] == u',' && depth == 0) return {"逗号只能用在函数的括号里，分隔参数", i};
    }
    if (text.contains(u'(')) return {QString("%1中缺少运算符").arg(quoted(text)), 0};
    if (is_ascii_digit(text.front())) return {QString("%1不是数字，名称也不能以数字开头").arg(quoted(text)), 0};
    return {QString("%1不是数字，也不是名称").arg(quoted(text)), 0};
}

QString quoted(QStringView text) {
    constexpr qsizetype longest = 24;
    const QString shown = text.size() > longest ? text.first(longest).toString() + "…" : text.toString();
    return QString("“%1”").arg(shown);
}

}  // namespace lumora
