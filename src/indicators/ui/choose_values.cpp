#include "indicators/ui/choose_values.h"

#include "indicators/ui/number_picker.h"
#include "indicators/ui/quick_value_dialogs.h"
#include "indicators/ui/value_choice.h"

namespace lumora {
namespace {

/// Runs a dialog that stays with its parent, so that it opens as the user left it there.
template <typename Window, typename... Arguments>
auto choose_in_kept(Indicators& indicators, QWidget* parent, const Arguments&... arguments) {
    if (!parent) return Window(indicators, nullptr).choose(arguments...);
    for (QObject* child : parent->children()) {
        if (auto* kept = dynamic_cast<Window*>(child)) return kept->choose(arguments...);
    }
    return (new Window(indicators, parent))->choose(arguments...);
}

}  // namespace

std::optional<tselfzbnode> choose_values(Indicators& indicators, QWidget* parent, const ValueRequest& request) {
    return choose_in_kept<Tf_getchoiceextend_plus>(indicators, parent, request);
}

std::optional<std::vector<std::int32_t>> quick_values(Indicators& indicators, QWidget* parent,
                                                      const IndicatorEntry& indicator,
                                                      const std::vector<std::int32_t>& values) {
    return choose_in_kept<Tf_quickqz>(indicators, parent, indicator, values);
}

std::optional<tselfzbnode> tick_values(Indicators& indicators, QWidget* parent, const IndicatorEntry& indicator,
                                       const std::vector<std::int32_t>& candidates) {
    return Tf_xtqz(indicators, parent).choose(indicator, candidates);
}

std::optional<std::vector<std::int32_t>> pick_numbers(QWidget* parent, int from, int to,
                                                      const std::vector<std::int32_t>& selected) {
    Tf_getchoiceextend f_getchoiceextend(parent);
    f_getchoiceextend.prepare_value_choice(from, to, std::nullopt);
    return f_getchoiceextend.pick(selected);
}

}  // namespace lumora
