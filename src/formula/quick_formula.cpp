#include "formula/quick_formula.h"

#include <algorithm>

#include "formula/history_walkers.h"
#include "formula/quick/program.h"

namespace lumora {
namespace {

auto value_or_zero(const QString& text) {
    return [formula = tgs(text)](DrawRef at) { return formula.evaluate(at).value_or(0); };
}

}  // namespace

tgs::tgs(QStringView text, QuickNesting nesting)
    : program_(std::make_shared<const Program>(parse_quick_formula(text, nesting))) {}

tgs tgs::from_marked(const QString& text) {
    return tgs(QStringView(text).mid(is_marked(text) ? 3 : 0));
}

std::optional<std::int32_t> tgs::evaluate(DrawRef at) const {
    const std::int32_t value = program_->run(at);
    return ok() ? std::optional(value) : std::nullopt;
}

bool tgs::ok() const {
    return program_->ok;
}

const QString& tgs::error_text() const {
    return program_->error_text;
}

std::int32_t formula_text_amplitude(const QString& text, DrawRef at) {
    return indicator_amplitude(value_or_zero(text), at);
}

std::int32_t formula_text_omission(const QString& text, DrawRef at) {
    return indicator_omission(value_or_zero(text), at);
}

std::int32_t formula_text_omission_change(const QString& text, DrawRef at) {
    return indicator_omission_change(value_or_zero(text), at);
}

std::int32_t formula_amplitude_omission(const QString& text, DrawRef at) {
    return formula_text_omission("getzf(" + text + ")", at);
}

FormulaRange tgs_formula_max_min_over_draws(const QString& text, const History& history, int from, int to) {
    const tgs formula = tgs::from_marked(text);
    if (from < 1 || from > history.count()) from = std::max(history.current().recno(), 1);
    FormulaRange range;
    for (int number = from; number <= std::min(to, history.count()); ++number) {
        const auto value = formula.evaluate(history.at(number));
        if (!value) break;
        range = {std::min(range.min, *value), std::max(range.max, *value)};
    }
    return range;
}

}  // namespace lumora
