#include "killfix/judging.h"

#include "formula/digit_numbers.h"
#include "formula/formula.h"
#include "formula/quick_formula.h"
#include "platform/error.h"
#include "platform/text.h"

namespace lumora::killfix {
namespace {

std::span<const std::int32_t> base_table(BaseStyle style) {
    switch (style) {
        case BaseStyle::all_different: return digit_order_tables().rising;
        case BaseStyle::one_pair: return digit_order_tables().with_pair;
        case BaseStyle::grouped: return digit_order_tables().non_falling;
        default: return {};
    }
}

std::vector<std::int32_t> indicator_values(const QString& code, const History& history, int first, int last) {
    const Formula formula = Formula::require(code, "自定义指标有误");
    try {
        return formula.series(history, first, last);
    } catch (const Error&) {
        throw Error("自定义指标有误");
    }
}

QString failure_at(const Formula& formula, DrawRef at) {
    try {
        formula.value(at);
    } catch (const Error& error) {
        return error.message();
    }
    return {};
}

}  // namespace

int record_of_draw(const Core& core, std::int32_t id) {
    const auto record = id <= last_real_draw_id ? core.working_set.find(id) : std::nullopt;
    if (!record) throw Error(QString("没有期号为 %1 的开奖数据，请从列表中选择。").arg(id));
    return *record;
}

Judging::Judging(const Subject& subject, const History& history, int first, int last)
    : is_banker_(killfix::is_banker(subject.kind)), bases_(base_table(subject.style)) {
    drawn_.reserve(std::max(last - first + 1, 0));
    if (is_on_indicator(subject.kind)) {
        for (const std::int32_t value : indicator_values(subject.indicator.code, history, first, last))
            drawn_.emplace_back().add(value);
    } else {
        for (int number = first; number <= last; ++number) drawn_.push_back(drawn_at(subject, history.at(number)));
    }
}

Judging::Drawn Judging::drawn_at(const Subject& subject, DrawRef at) {
    Drawn drawn;
    if (subject.kind == scheme_kind::ddtj) {
        QString digits = join(at.main_numbers(), "");
        if (subject.style != BaseStyle::straight) std::sort(digits.begin(), digits.end());
        if (const auto base = try_int(digits)) drawn.add(*base);
        return drawn;
    }
    for (const std::int32_t number : is_on_special_numbers(subject.kind) ? at.extra_numbers() : at.main_numbers()) {
        drawn.add(subject.kind == scheme_kind::hmsw ? number % 10 : number);
    }
    return drawn;
}

FormulaResults::FormulaResults(const QString& text, const History& history, int first, int last)
    : values(last - first + 1, 1) {
    std::optional<Formula> formula;
    if (!tgs::is_marked(text)) {
        auto compiled = Formula::compile_explained(text);
        if (auto* fault = std::get_if<FormulaFault>(&compiled)) {
            this->fault = std::move(*fault);
        } else {
            formula = std::move(std::get<Formula>(compiled));
        }
        compiles = formula.has_value();
    } else if (const tgs quick = tgs::from_marked(text); quick.ok()) {
        formula = Formula::compile_either(text);
    } else {
        error_text = quick.error_text();
    }
    if (!formula) {
        last_failure = last - first;
        return;
    }
    int index = 0;
    for (const auto& value : formula->try_series(history, first, last)) {
        if (value) {
            values[index] = *value;
        } else {
            last_failure = index;
        }
        ++index;
    }
    if (last_failure) error_text = failure_at(*formula, history.at(first + *last_failure));
}

}  // namespace lumora::killfix
