#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "formula/compiler/syntax.h"
#include "formula/compiler/variables.h"

namespace lumora {

/// Turns one formula text into a tree. `Language` makes the nodes:
///
///     using Tree = ...;
///     static Tree literal(QStringView text);  // throws when it is malformed
///     static Tree variable(const FormulaVariable& variable);
///     static std::optional<Tree> call(QStringView name, std::vector<Tree> arguments);
///     static std::optional<Tree> operation(char symbol, Tree left, Tree right);
template <typename Language>
class tmycompiler {
public:
    using Tree = typename Language::Tree;

    /// With a `current` draw, a variable that has no value there counts as unknown.
    static std::optional<Tree> compile(const QString& text, std::optional<DrawRef> current) {
        tmycompiler compiler(current);
        const auto expanded = expandmacros(text, compiler.budget_);
        return expanded ? compiler.compile_part(*expanded, 0) : std::nullopt;
    }

private:
    /// Bounds the stack that compiling, evaluating and freeing a tree take. A call counts for more than an operator,
    /// since keywords keep their value lists on the stack.
    static constexpr int max_depth = 2100;
    static constexpr int call_depth = 16;

    explicit tmycompiler(std::optional<DrawRef> current) : current_(current) {}

    std::optional<Tree> compile_part(QStringView text, int depth) {
        if (depth > max_depth || !budget_.spend(text.size())) return std::nullopt;
        if (isnumber(text)) return Language::literal(text);
        if (isidentifier(text)) return compilevariable(text);
        if (ends_with_only_group(text)) {
            if (text.front() == u'(') return compile_part(stripparens(text), depth + 1);
            if (auto call = compilecall(text, depth + call_depth)) return call;
        }
        return compile_operation(text, depth + 1);
    }

    static QStringView stripparens(QStringView group) { return group.sliced(1, group.size() - 2); }

    std::optional<Tree> compilevariable(QStringView name) const {
        const FormulaVariable* variable = find_formula_variable(name);
        if (!variable || (current_ && variable->value(*current_) == no_variable_value)) return std::nullopt;
        return Language::variable(*variable);
    }

    std::optional<Tree> compilecall(QStringView text, int depth) {
        const QStringView name = text.first(text.indexOf(u'('));
        if (!isidentifier(name)) return std::nullopt;
        std::vector<Tree> arguments;
        for (const QStringView part : split_arguments(stripparens(text.sliced(name.size())))) {
            auto argument = compile_part(part, depth);
            if (!argument) return std::nullopt;
            arguments.push_back(std::move(*argument));
        }
        return Language::call(name, std::move(arguments));
    }

    std::optional<Tree> compile_operation(QStringView text, int depth) {
        const auto position = find_root_operator(text);
        if (!position) return std::nullopt;
        // A malformed number on the right is reported even when the left side is no formula.
        auto left = compile_part(text.first(*position), depth);
        auto right = compile_part(text.sliced(*position + 1), depth);
        if (!left || !right) return std::nullopt;
        return Language::operation(text[*position].toLatin1(), std::move(*left), std::move(*right));
    }

    std::optional<DrawRef> current_;
    ScanBudget budget_;
};

}  // namespace lumora
