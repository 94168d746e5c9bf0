#include "combine/ui/formula_prompts.h"

#include "indicators/ui/choose_values.h"
#include "indicators/ui/indicator_chooser.h"

namespace lumora {

std::optional<IndicatorEntry> ask_condition_indicator(Indicators& indicators, QWidget* parent, IndicatorArea area) {
    const Core& core = indicators.core;
    QString caption = "指标选择";
    if (core.game.playway_extra_count > 0) {
        const QString& label = area == IndicatorArea::special ? core.type().extra_label : core.type().main_label;
        caption = "指标选择(请选择只与" + label + "相关的指标)";
    }
    std::optional<IndicatorEntry> indicator = choose_indicator(indicators, parent, area, {}, caption);
    if (indicator && indicator->caption.isEmpty()) indicator->caption = indicator->code;
    return indicator;
}

std::optional<tselfzbnode> ask_condition_values(Indicators& indicators, QWidget* parent, const tselfzbnode& condition,
                                                bool hide_tolerance) {
    std::optional<tselfzbnode> changed = choose_values(indicators, parent,
                                                       {.formula = condition.formula,
                                                        .name = condition.caption,
                                                        .values = condition.values,
                                                        .tolerant = condition.tolerant,
                                                        .offer_tolerance = !hide_tolerance});
    if (changed && hide_tolerance) changed->tolerant = false;
    return changed;
}

}  // namespace lumora
