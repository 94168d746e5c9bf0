#include "formula/formula.h"

#include "formula/compiler/compiler.h"
#include "formula/compiler/operators.h"
#include "formula/compiler/preparation.h"
#include "formula/keywords/keyword.h"
#include "formula/quick_formula.h"
#include "platform/error.h"
#include "platform/text.h"

namespace lumora {
namespace {

using Purpose = Preparation::Purpose;

/// Above this, even a single evaluation is quicker with tables: nested walks visit the same draws over and over.
constexpr double max_unprepared_visits = 10'000;

class ConstantNode final : public tbtreenode {
public:
    explicit ConstantNode(std::int32_t constant) : constant_(constant) {}

    std::int32_t value(DrawRef) const override { return constant_; }

private:
    std::int32_t constant_;
};

class VariableNode final : public tbtreenode {
public:
    explicit VariableNode(const FormulaVariable& variable) : variable_(variable) {}

    std::int32_t value(DrawRef at) const override { return variable_.value(at); }

    Operand prepared(const Operand& self, Preparation& preparation) const override {
        return variable_.is_additive ? preparation.summed_by_number(self) : self;
    }

private:
    FormulaVariable variable_;
};

class QuickNode final : public tbtreenode {
public:
    explicit QuickNode(QuickFormula formula) : tbtreenode({.looks_ahead = true}), formula_(std::move(formula)) {}

    std::int32_t value(DrawRef at) const override {
        if (const auto value = formula_.evaluate(at)) return *value;
        throw Error(formula_.error_text());
    }

private:
    QuickFormula formula_;
};

struct IntegerLanguage {
    using Tree = Operand;

    static Operand literal(QStringView text) { return Operand(to_int(text)); }

    static Operand variable(const FormulaVariable& variable) {
        return variable.constant ? Operand(*variable.constant) : make_node<VariableNode>(variable);
    }

    static constexpr auto call = make_call;
    static constexpr auto call_fault = lumora::call_fault;
    static constexpr auto operation = make_operation;
};

node_cell root_of(const Operand& tree) {
    return tree.is_constant() ? make_node<ConstantNode>(tree.constant()).node() : tree.node();
}

std::optional<Formula> only_formula(std::variant<Formula, FormulaFault> result) {
    if (auto* formula = std::get_if<Formula>(&result)) return std::move(*formula);
    return std::nullopt;
}

node_cell prepare(const node_cell& root, const History& history, Purpose purpose) {
    Preparation preparation(history, purpose);
    return root_of(Operand(root).prepared(preparation));
}

/// What `evaluate` makes of a tree at each of the record numbers from..to that exist.
template <typename Evaluate>
auto values_over(const node_cell& root, const History& history, int from, int to, Evaluate evaluate) {
    from = std::max(from, 1);
    to = std::clamp(to, 0, history.count());
    const bool is_long = to - from >= history.count() / 4;
    const Operand tree(prepare(root, history, is_long ? Purpose::most_draws : Purpose::some_draws));
    std::vector<std::invoke_result_t<Evaluate, Operand, DrawRef>> values;
    values.reserve(std::max(to - from + 1, 0));
    for (int number = from; number <= to; ++number) {
        prefetch_ahead(history, number);
        values.push_back(evaluate(tree, history.at(number)));
    }
    return values;
}

}  // namespace

Formula::Formula(QString text, node_cell root, bool is_prepared)
    : text_(std::move(text)),
      root_(std::move(root)),
      needs_tables_(!is_prepared && root_->travel().visits > max_unprepared_visits) {}

std::variant<Formula, FormulaFault> Formula::compiled(const QString& text, std::optional<DrawRef> current,
                                                      bool malformed_throws) {
    const Malformed malformed = malformed_throws ? Malformed::throws : Malformed::is_fault;
    auto tree = tmycompiler<IntegerLanguage>::compile(text, current, malformed);
    if (auto* fault = std::get_if<FormulaFault>(&tree)) return std::move(*fault);
    return Formula(text, root_of(std::get<Operand>(tree)));
}

std::optional<Formula> Formula::compile(const QString& text) {
    return only_formula(compiled(text, std::nullopt, true));
}

std::optional<Formula> Formula::compile(const QString& text, const Core& core) {
    const History history(core);
    return only_formula(compiled(text, history.current(), true));
}

std::optional<Formula> Formula::try_compile(const QString& text) {
    return only_formula(compile_explained(text));
}

std::variant<Formula, FormulaFault> Formula::compile_explained(const QString& text) {
    return compiled(text, std::nullopt, false);
}

std::variant<Formula, FormulaFault> Formula::compile_explained(const QString& text, const Core& core) {
    const History history(core);
    return compiled(text, history.current(), false);
}

Formula Formula::require(const QString& text) {
    auto result = compiled(text, std::nullopt, true);
    if (auto* formula = std::get_if<Formula>(&result)) return std::move(*formula);
    throw Error(with_fault("公式有误", std::get<FormulaFault>(result)));
}

Formula Formula::require(const QString& text, const QString& message) {
    auto result = compile_explained(text);
    if (auto* formula = std::get_if<Formula>(&result)) return std::move(*formula);
    throw Error(with_fault(message, std::get<FormulaFault>(result)));
}

Formula Formula::require(const QString& text, const Core& core, const QString& message) {
    auto result = compile_explained(text, core);
    if (auto* formula = std::get_if<Formula>(&result)) return std::move(*formula);
    throw Error(with_fault(message, std::get<FormulaFault>(result)));
}

std::optional<Formula> Formula::compile_either(const QString& text) {
    if (!QuickFormula::is_marked(text)) return compile(text);
    return Formula(text, make_node<QuickNode>(QuickFormula::from_marked(text)).node());
}

std::int32_t Formula::value(DrawRef at) const {
    if (!needs_tables_) return root_->value(at);
    return prepare(root_, at.history(), Purpose::some_draws)->value(at);
}

std::int32_t Formula::value(const Core& core) const {
    const History history(core);
    return value(history.current());
}

std::optional<std::int32_t> Formula::try_value(DrawRef at) const {
    try {
        return value(at);
    } catch (const Error&) {
        return std::nullopt;
    }
}

std::vector<std::int32_t> Formula::series(const History& history) const {
    return series(history, 1, history.count());
}

std::vector<std::int32_t> Formula::series(const Core& core) const {
    return series(History(core));
}

std::vector<std::int32_t> Formula::series(const History& history, int from, int to) const {
    return values_over(root_, history, from, to, [](const Operand& tree, DrawRef at) { return tree.value(at); });
}

std::vector<std::optional<std::int32_t>> Formula::try_series(const History& history, int from, int to) const {
    return values_over(root_, history, from, to, value_unless_failing);
}

Formula Formula::prepared_for(const History& history) const {
    return {text_, prepare(root_, history, Purpose::some_draws), true};
}

Formula Formula::prepared_for_candidates(const History& history) const {
    return {text_, prepare(root_, history, Purpose::candidates), true};
}

FormulaRange formula_max_min_over_draws(const Formula& formula, const History& history, int from, int to) {
    if (from < 1 || from > history.count()) from = history.current().recno();
    FormulaRange range;
    for (const std::int32_t value : formula.series(history, from, to)) {
        range = {std::min(range.min, value), std::max(range.max, value)};
    }
    return range;
}

FormulaRange formula_max_min_over_draws(const Formula& formula, const History& history) {
    return formula_max_min_over_draws(formula, history, 1, history.count());
}

FormulaRange formula_text_max_min_over_draws(const QString& text, const History& history, int from, int to) {
    return formula_max_min_over_draws(Formula::require(text), history, from, to);
}

}  // namespace lumora
