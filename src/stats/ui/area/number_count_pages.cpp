#include "stats/ui/area/number_count_pages.h"

#include "formula/number_statistics.h"
#include "indicators/conditions.h"
#include "indicators/ui/small_dialogs.h"
#include "widgets/colours.h"
#include "widgets/layout.h"

namespace lumora::stats {
namespace {

struct NumberFigures {
    int number = 0;
    int count = 0;
    int omission = 0;
};

/// `draws` lie within the working set.
std::vector<NumberFigures> main_number_figures(const Core& core, std::span<const draw_record> draws) {
    if (draws.empty()) return {};
    const History history(core);
    const std::vector<int> omissions = main_number_omissions(history.at(&draws.back() - history.draws().data() + 1));
    std::vector<NumberFigures> figures;
    for (int number = core.game.number_min; number <= core.game.number_max; ++number) {
        int count = 0;
        for (const draw_record& draw : draws) count += int(std::ranges::count(core.game.main_numbers(draw), number));
        figures.push_back({number, count, number < std::ssize(omissions) ? omissions[number] : 0});
    }
    return figures;
}

QString split_text(const QString& zone, std::span<const int> cold, std::span<const int> warm,
                   std::span<const int> hot) {
    return QStringList{zone + "冷号:" + values_text(cold, "  "), zone + "温号:" + values_text(warm, "  "),
                       zone + "热号:" + values_text(hot, "  ")}
        .join(";  ");
}

}  // namespace

NumberCountPages::Zone::Zone(const QString& name)
    : l_rule(label("l_" + name + "_rule")),
      b_rule(button("b_" + name + "_rule", "冷温热号设置")),
      l_counts(label("l_" + name + "_counts")),
      l_split(label("l_" + name + "_split")),
      l_items(label("l_" + name + "_items")) {
    l_split->setWordWrap(true);
}

NumberCountPages::NumberCountPages(Core& core, const StatisticsRange& range) : core_(core), range_(range) {
    Grid zones;
    for (int row = 0; const Zone& zone : {main_, extra_}) {
        zones.add(zone.l_counts, row, 0)
            .add(grow(zone.l_split), row, 1)
            .add(zone.l_rule, row, 2)
            .add(zone.b_rule, row, 3);
        ++row;
    }
    const Row options{cb_counts, cb_omissions, combo_order, combo_marks, cb_3d, Stretch{}};
    add_page(pc_tjq, "ts_hmtj", "号码统计柱状图", panel(Column{options, grow(chart_hmtj), zones}, 8));
    add_page(pc_tjq, "ts_items1", "分项统计一", panel(Column{main_.l_items, Stretch{}}, 8));
    add_page(pc_tjq, "ts_items2", "分项统计二", panel(Column{l_main_items2, extra_.l_items, Stretch{}}, 8));
    set_layout(this, Column{grow(pc_tjq)}, 0);

    on(&range, &StatisticsRange::changed, this, &Page::invalidate);
    for (QCheckBox* box : {cb_counts, cb_omissions, cb_3d}) on_click(box, this, &NumberCountPages::show_chart);
    for (QComboBox* box : {combo_order, combo_marks})
        on(box, &QComboBox::activated, this, &NumberCountPages::show_chart);
    on_click(main_.b_rule, this, [this] { edit_rule(core_.lwrset.lwr_main, main_.l_rule->text()); });
    on_click(extra_.b_rule, this, [this] { edit_rule(core_.lwrset.lwr_extra, extra_.l_rule->text()); });
}

void NumberCountPages::refill() {
    show_captions();
    show_chart();
    show_cold_warm_hot();
}

void NumberCountPages::show_captions() {
    for (const auto& [zone, name] :
         {std::pair(main_, core_.type().main_label), std::pair(extra_, core_.type().extra_label)}) {
        zone.l_rule->setText(name + "冷温热设置");
        zone.l_counts->setText(name + "统计");
        zone.l_items->setText(name + "分项统计");
    }
    l_main_items2->setText(main_.l_items->text());
}

void NumberCountPages::show_chart() {
    constexpr int NumberFigures::*orders[] = {&NumberFigures::number, &NumberFigures::count, &NumberFigures::omission};
    std::vector<NumberFigures> figures = main_number_figures(core_, range_.draws());
    std::ranges::stable_sort(figures, {}, orders[combo_order->currentIndex()]);

    std::vector<ChartSeries> series;
    const auto add_series = [&](const QCheckBox* box, int NumberFigures::*figure, const QColor& colour) {
        if (!box->isChecked()) return;
        series.push_back({{}, colour, box->text()});
        for (const NumberFigures& number : figures) series.back().values.push_back(number.*figure);
    };
    add_series(cb_counts, &NumberFigures::count, colours::red);
    add_series(cb_omissions, &NumberFigures::omission, colours::dark_green);

    chart_hmtj->set_series(std::move(series),
                           [figures, game = core_.game](int index) { return game.number_text(figures[index].number); });
    chart_hmtj->set_marks(combo_marks->currentIndex() == 0 ? ChartMarks::value : ChartMarks::percent);
    chart_hmtj->set_3d(cb_3d->isChecked());
}

// The main numbers are split at the last draw, the special ones at the end of the range.
void NumberCountPages::show_cold_warm_hot() {
    const History history(core_);
    const ColdWarmHotSplit last = split_cold_warm_hot(history.last());
    const auto draws = range_.draws();
    const ColdWarmHotSplit end = draws.empty() ? last : split_cold_warm_hot(history, draws.back().id()).value_or(last);
    main_.l_split->setText(
        split_text(core_.type().main_label, last.cold_main_numbers, last.warm_main_numbers, last.hot_main_numbers));
    extra_.l_split->setText(
        split_text(core_.type().extra_label, end.cold_extra_numbers, end.warm_extra_numbers, end.hot_extra_numbers));
}

void NumberCountPages::edit_rule(ColdHotRule& rule, const QString& caption) {
    const auto limits = Tf_coldhotset(this).ask_limits(caption, {rule.window, rule.cold_max, rule.hot_min});
    if (!limits) return;
    rule = {limits->window, limits->cold_max, limits->hot_min};
    save_lwrset(core_.program_folder, core_.lwrset);
    show_cold_warm_hot();
}

}  // namespace lumora::stats
