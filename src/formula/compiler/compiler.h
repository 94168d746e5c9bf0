#pragma once

#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "formula/compiler/syntax.h"
#include "formula/compiler/variables.h"
#include "platform/error.h"

namespace lumora {

/// What happens to a malformed number and to a call with too many arguments.
enum class Malformed { throws, is_fault };

/// Turns one formula text into a tree, or says where and why it stopped. `Language` makes the nodes:
///
///     using Tree = ...;
///     static Tree literal(QStringView text);  // throws when it is malformed
///     static Tree variable(const FormulaVariable& variable);
///     static std::optional<Tree> call(QStringView name, std::vector<Tree> arguments);
///     static QString call_fault(QStringView name, std::size_t argument_count);  // why `call` gave nothing
///     static std::optional<Tree> operation(char symbol, Tree left, Tree right);
template <typename Language>
class tmycompiler {
public:
    using Tree = typename Language::Tree;
    using Result = std::variant<Tree, FormulaFault>;

    /// With a `current` draw, a variable that has no value there counts as unknown.
    static Result compile(const QString& text, std::optional<DrawRef> current, Malformed malformed) {
        tmycompiler compiler(current, malformed);
        auto expanded = expandmacros(text, compiler.budget_);
        if (const auto* fault = std::get_if<FormulaFault>(&expanded)) return *fault;
        const QString& whole = std::get<QString>(expanded);
        compiler.whole_ = whole;
        if (whole.isEmpty()) return FormulaFault{"公式是空的"};
        Result result = compiler.compile_part(whole, 0);
        if (auto* fault = std::get_if<FormulaFault>(&result)) {
            // A text that compiles has its parentheses paired, so an unpaired one is the first thing to mend.
            if (auto unpaired = find_unpaired_parenthesis(whole)) *fault = *unpaired;
            fault->after_macros = fault->position >= 0 && whole != text;
        }
        return result;
    }

private:
    /// Bounds the stack that compiling, evaluating and freeing a tree take. A call counts for more than an operator,
    /// since keywords keep their value lists on the stack.
    static constexpr int max_depth = 2100;
    static constexpr int call_depth = 16;

    tmycompiler(std::optional<DrawRef> current, Malformed malformed) : current_(current), malformed_(malformed) {}

    FormulaFault fault(QStringView at, QString reason) const { return {std::move(reason), at.data() - whole_.data()}; }

    Result compile_part(QStringView text, int depth) {
        if (depth > max_depth) return FormulaFault{"括号、函数或运算嵌套得太深"};
        if (!budget_.spend(text.size())) return FormulaFault{"公式太长，或宏展开后太长"};
        if (text.isEmpty()) return fault(text, "缺少运算对象");
        if (isnumber(text)) return compileliteral(text);
        if (isidentifier(text)) return compilevariable(text);
        if (ends_with_only_group(text)) {
            if (text.front() == u'(') {
                if (text.size() == 2) return fault(text, "括号里是空的");
                return compile_part(stripparens(text), depth + 1);
            }
            // Before the only group stands something else than a name: an operator may split the text.
            const QStringView name = text.first(text.indexOf(u'('));
            if (isidentifier(name)) return compilecall(text, name, depth + call_depth);
        }
        return compile_operation(text, depth + 1);
    }

    static QStringView stripparens(QStringView group) { return group.sliced(1, group.size() - 2); }

    Result compileliteral(QStringView text) const {
        try {
            return Language::literal(text);
        } catch (const Error&) {
            if (malformed_ == Malformed::throws) throw;
            return fault(text, QString("%1不是正确的数字").arg(quoted(text)));
        }
    }

    Result compilevariable(QStringView name) const {
        const FormulaVariable* variable = find_formula_variable(name);
        if (!variable) {
            const bool is_function = Language::call_fault(name, max_call_arguments).isEmpty();
            return fault(
                name, QString(is_function ? "“%1”是函数，后面要有括号和参数" : "没有名为“%1”的变量或常量").arg(name));
        }
        if (current_ && variable->value(*current_) == no_variable_value) {
            return fault(name, QString("“%1”在当前一期没有取值").arg(name));
        }
        return Language::variable(*variable);
    }

    Result compilecall(QStringView text, QStringView name, int depth) {
        std::vector<QStringView> parts;
        try {
            parts = split_arguments(stripparens(text.sliced(name.size())));
        } catch (const Error&) {
            if (malformed_ == Malformed::throws) throw;
            return fault(name, QString("“%1”的参数多于%2个").arg(name).arg(max_call_arguments));
        }
        if (parts.size() == 1 && parts[0].isEmpty()) return fault(parts[0], QString("“%1”的括号里是空的").arg(name));
        std::vector<Tree> arguments;
        std::optional<FormulaFault> first_fault;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            // Every argument is compiled, so that a malformed number is reported wherever it stands.
            Result argument = compile_part(parts[i], depth);
            if (first_fault) continue;
            if (parts[i].isEmpty()) {
                first_fault = fault(parts[i], QString("“%1”的第%2个参数是空的").arg(name).arg(i + 1));
            } else if (auto* fault = std::get_if<FormulaFault>(&argument)) {
                first_fault = std::move(*fault);
            } else {
                arguments.push_back(std::move(std::get<Tree>(argument)));
            }
        }
        if (first_fault) return *first_fault;
        const std::size_t count = arguments.size();
        if (auto call = Language::call(name, std::move(arguments))) return std::move(*call);
        const QString reason = Language::call_fault(name, count);
        return fault(name, reason.isEmpty() ? QString("函数“%1”的用法有误").arg(name) : reason);
    }

    Result compile_operation(QStringView text, int depth) {
        const auto position = find_root_operator(text);
        if (!position) {
            FormulaFault why = fault_of_operand(text);
            return fault(text.sliced(why.position), std::move(why.reason));
        }
        // A malformed number on the right is reported even when the left side is no formula.
        Result left = compile_part(text.first(*position), depth);
        Result right = compile_part(text.sliced(*position + 1), depth);
        const QStringView symbol = text.sliced(*position, 1);
        if (*position == 0) return fault(symbol, QString("运算符“%1”前面缺少运算对象").arg(symbol));
        if (auto* fault = std::get_if<FormulaFault>(&left)) return std::move(*fault);
        if (*position + 1 == text.size()) return fault(symbol, QString("运算符“%1”后面缺少运算对象").arg(symbol));
        if (auto* fault = std::get_if<FormulaFault>(&right)) return std::move(*fault);
        auto tree = Language::operation(symbol[0].toLatin1(), std::move(std::get<Tree>(left)),
                                        std::move(std::get<Tree>(right)));
        if (tree) return std::move(*tree);
        return fault(symbol, QString("这里不能使用运算符“%1”").arg(symbol));
    }

    std::optional<DrawRef> current_;
    Malformed malformed_;
    QStringView whole_;
    ScanBudget budget_;
};

}  // namespace lumora
