#include "indicators/dissection/dissection.h"

#include <algorithm>
#include <limits>

#include "formula/formula.h"
#include "indicators/conditions.h"
#include "platform/error.h"
#include "platform/text.h"

namespace lumora {

DrawSpan DrawSpan::latest(int count, int total) {
    count = std::clamp(count, 0, total);
    return {total - count, count};
}

DrawSpan DrawSpan::between(int from, int to) {
    return from < 0 || to < from ? DrawSpan{} : DrawSpan{from, to - from + 1};
}

DrawSpan DrawSpan::grid_rows(int from, int to, int total) {
    return from < 0 ? DrawSpan{} : DrawSpan{from, std::min(std::abs(to - from + 1), total - from)};
}

Dissection Dissection::of_rows(const Game& game, const QString& name, std::vector<draw_record> rows,
                               std::vector<std::int32_t> values) {
    if (rows.size() != values.size()) throw_range_error();
    Dissection result{name, name, {}, game, std::move(rows), std::move(values)};
    if (result.count() > 0) {
        const auto [low, high] = std::ranges::minmax(result.values);
        result.set_range({low, high});
    }
    if (result.value_min == result.value_max) {
        const std::int64_t widened = std::int64_t(result.value_min) + std::max(game.playway_main_count, 1) - 1;
        result.value_max = std::int32_t(std::min<std::int64_t>(widened, std::numeric_limits<std::int32_t>::max()));
    }
    return result;
}

Dissection Dissection::of_formula(const Core& core, const QString& name, const QString& formula,
                                  const QString& compile_failure) {
    const Formula compiled = Formula::require(formula, core, compile_failure);
    const auto draws = core.working_set.records();
    Dissection result = of_rows(core.game, name, {draws.begin(), draws.end()}, compiled.series(core));
    result.dissection_formula = formula;
    return result;
}

void Dissection::set_range(std::pair<int, int> ends) {
    value_min = std::min(ends.first, ends.second);
    value_max = std::max(ends.first, ends.second);
}

QString Dissection::numbers_text(int index) const {
    const draw_record& draw = draws[index];
    if (draw.fields[1] == -1) return {};
    QString text =
        game.is_lotto ? terminated(game.main_numbers(draw), " ", inttostr2) : join(game.main_numbers(draw), "");
    if (game.playway_extra_count > 0) text += "- " + terminated(game.extra_numbers(draw), " ", inttostr2);
    return text;
}

std::vector<std::int32_t> Dissection::listed_values(DrawSpan span) const {
    std::vector<std::int32_t> listed;
    if (range_size() <= max_condition_values) {
        for (std::int64_t value = value_min; value <= value_max; ++value) listed.push_back(std::int32_t(value));
        return listed;
    }
    std::ranges::copy_if(values_in(span), std::back_inserter(listed),
                         [this](std::int32_t value) { return value >= value_min && value <= value_max; });
    std::ranges::sort(listed);
    listed.erase(std::unique(listed.begin(), listed.end()), listed.end());
    return listed;
}

QStringList Dissection::export_lines() const {
    QStringList lines;
    for (int index = 0; index < count(); ++index) {
        lines << QString::number(draws[index].id()) + "    " + QString::number(values[index]);
    }
    return lines;
}

}  // namespace lumora
