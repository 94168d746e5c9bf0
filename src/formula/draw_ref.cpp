#include "formula/draw_ref.h"

#include "core/core.h"
#include "formula/checked.h"

namespace lumora {
namespace {

constexpr draw_record blank_record;
constexpr ColdHotSettings default_lwrset;
constexpr ChartCell no_chart;
const YearTable no_years;

}  // namespace

History::History(const Core& core) : History(core, core.working_set.records()) {
    cursor_ = core.working_set.recno();
}

History::History(const Core& core, std::span<const draw_record> draws) : History(core.game, draws) {
    lwrset_ = &core.lwrset;
    year_table_wh_ = &core.year_table_wh;
    year_table_sx_ = &core.year_table_sx;
}

History::History(const Game& game, std::span<const draw_record> draws)
    : draws_(draws),
      count_(int(draws.size())),
      cursor_(count_),
      game_(game),
      outsider_(&blank_record),
      outsider_main_count_(game.playway_main_count),
      lwrset_(&default_lwrset),
      year_table_wh_(&no_years),
      year_table_sx_(&no_years),
      chart_(&no_chart) {}

History History::first(int count) const {
    History cut = *this;
    if (count >= count_) return cut;
    cut.count_ = cut.cursor_ = std::max(count, 0);
    cut.draws_ = draws_.first(cut.count_);
    cut.outsider_ = &blank_record;
    cut.outsider_main_count_ = game_.playway_main_count;
    return cut;
}

History History::with_chart(const ChartCell& cell) const {
    History charted = *this;
    charted.chart_ = &cell;
    return charted;
}

Candidate::Candidate(const History& history, std::int32_t id) : history_(history), record_(draw_record::of(id)) {
    auto& draws = history_.draws_;
    draws = without_reserved_row(draws);
    history_.count_ = history_.cursor_ = int(draws.size()) + 1;
    history_.outsider_ = &record_;
    history_.outsider_main_count_ = history.game().playway_main_count;
}

void Candidate::set_extra_numbers(std::span<const std::int32_t> numbers) {
    checked_range(std::ssize(numbers), 0, max_positions);
    const auto first = record_.fields.begin() + 1 + ref().fields_before_extras();
    std::fill_n(first, max_positions, 0);
    std::ranges::copy(numbers, first);
}

void Candidate::resize(std::ptrdiff_t main_count) {
    history_.outsider_main_count_ = checked_range(main_count, 0, max_bet_width);
    record_ = draw_record::of(record_.id());
}

}  // namespace lumora
