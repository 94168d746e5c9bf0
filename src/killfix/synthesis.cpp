#include "killfix/synthesis.h"

#include "formula/number_lists.h"
#include "indicators/conditions.h"
#include "platform/error.h"
#include "platform/text.h"

namespace lumora::killfix {

Synthesis::Synthesis(const Core& core, const SchemeSet& schemes, Request request)
    : request_(std::move(request)),
      game_(core.game),
      judging_(request_.subject, History(core, core.working_set.real_draws()), request_.first,
               std::min(request_.last, int(core.working_set.real_draws().size()))) {
    const Candidate next_draw(History(core), PREDICTION_DRAW_ID);
    const History& history = next_draw.history();
    for (int row = 0; row < judging_.draw_count(); ++row)
        draw_ids_.push_back(history.at(request_.first + row).record().id());
    for (const int scheme : request_.chosen_schemes) {
        auto& results = results_.emplace_back();
        for (const QString& formula : schemes.first_formulas(scheme - 1, request_.formula_count)) {
            const FormulaResults& formula_results =
                results.emplace_back(formula, history, request_.first, request_.last);
            if (formula_results.fault) throw Error(with_fault("公式有误", *formula_results.fault));
            if (formula_results.last_failure) throw Error("公式有误");
        }
    }
}

ValueRange Synthesis::range() const {
    return request_.subject.kind == scheme_kind::selfsh ? three_digit_values : request_.subject.range;
}

QString Synthesis::row_caption(int row) const {
    return is_prediction(row) ? "预测期" : QString::number(draw_ids_[row]);
}

QString Synthesis::drawn_text(int row) const {
    if (is_prediction(row)) return {};
    switch (request_.subject.kind) {
        case scheme_kind::selfsh: return QString::number(judging_.drawn(row).front());
        case scheme_kind::hmsw: return values_text(judging_.drawn(row));
        default: return terminated(judging_.drawn(row), " ", inttostr2);
    }
}

QString Synthesis::list_caption(int list) const {
    return list == scheme_count() ? "方案组合" : QString("方案%1").arg(request_.chosen_schemes[list]);
}

std::vector<std::int32_t> Synthesis::values(int row, int list) const {
    std::vector<std::int32_t> all;
    if (list < scheme_count()) {
        for (const FormulaResults& results : results_[list]) all.push_back(results.values[row]);
    } else {
        for (int scheme = 0; scheme < scheme_count(); ++scheme)
            std::ranges::copy(values(row, scheme), std::back_inserter(all));
    }
    return listed_values(all, request_.display, range());
}

QString Synthesis::token(std::int32_t value) const {
    switch (request_.subject.kind) {
        case scheme_kind::selfsh: return pad_number(value, 3, true);
        case scheme_kind::hmsw: return QString::number(value);
        default: return game_.number_text(value);
    }
}

QString Synthesis::list_text(int row, int list) const {
    return terminated(values(row, list), " ", [this](std::int32_t value) { return token(value); });
}

int Synthesis::value_count(int row, int list) const {
    const std::vector<std::int32_t> listed = values(row, list);
    return int(list == scheme_count() ? listed.size() : range().members(listed).size());
}

QString Synthesis::hits_text(int row, int list) const {
    if (is_prediction(row)) return "未知";
    std::vector<std::int32_t> drawn(judging_.drawn(row).begin(), judging_.drawn(row).end());
    // A last digit that was drawn twice counts once against a scheme, but twice against the union.
    if (request_.subject.kind == scheme_kind::hmsw && list < scheme_count()) drawn = range().members(drawn);
    const std::vector<std::int32_t> listed = values(row, list);
    return QString::number(
        std::ranges::count_if(drawn, [&](std::int32_t value) { return std::ranges::count(listed, value) > 0; }));
}

}  // namespace lumora::killfix
