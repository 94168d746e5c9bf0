#include "indicators/ui/dissection/count_views.h"

#include <QGroupBox>

#include "platform/text.h"
#include "widgets/controls.h"

namespace lumora {
namespace {

constexpr const char* all_draws = "所有";

QComboBox* latest_combo(const QString& name) {
    const QStringList counts = QString("5 10 15 20 25 30 40 50 60 70 80 90 100 150 200 250 300").split(' ');
    return typable(combo_box(name, counts + QStringList{all_draws}, int(counts.indexOf("100"))));
}

}  // namespace

CountChartsView::CountChartsView(const Names& names)
    : bars_(new ChartView("chart_" + names.charts + "_bar", ChartKind::bars, names.subject + "条形图")),
      pie_(new ChartView("chart_" + names.charts + "_pie", ChartKind::pie, names.subject + "饼形图")),
      bar_scroll_(named("sb_" + names.charts + "_bar", new QScrollBar(Qt::Horizontal))),
      by_latest_(radio("rb_" + names.draws + "_nearqs", "近", true)),
      latest_(latest_combo("combo_" + names.draws + "_nearqs")),
      latest_scroll_(named("sb_" + names.draws, new QScrollBar(Qt::Horizontal))),
      by_range_(radio("rb_" + names.draws + "_self", "自定义")),
      range_(names.from, names.to),
      range_length_(label("l_" + names.draws)),
      as_counts_(radio("rb_" + names.charts + "_xscs", "显示次数", true)),
      as_percentages_(radio("rb_" + names.charts + "_xsbfb", "显示百分比例")),
      deep_(check_box("cb_" + names.charts + "_3d", "三维图", true)) {
    bars_->set_points_per_page(bars_per_page);
    bars_->attach(bar_scroll_);
    refill_on({by_latest_, by_range_, as_counts_, as_percentages_, deep_});
    refill_on({latest_, range_.from, range_.to});
    on(latest_scroll_, &QScrollBar::valueChanged, this, [this](int count) {
        latest_->setEditText(QString::number(count));
        refill();
    });
}

void CountChartsView::lay_out(const LayoutItem& choices, const LayoutItem& beside_3d) {
    QGroupBox* draws = group("统计范围", Column{Row{by_latest_, latest_, "期统计", grow(latest_scroll_), range_length_},
                                                Row{by_range_, range_.around("<=统计区域<=")}});
    QGroupBox* display = group("显示", Grid{{as_counts_, deep_}, {as_percentages_, beside_3d}});
    set_layout(
        this,
        Column{grow(Row{grow(pie_, 2), grow(Column{grow(bars_), bar_scroll_}, 3)}), Flow{draws, choices, display}}, 4);
}

std::optional<int> CountChartsView::latest_count() const {
    return latest_->currentText() == all_draws ? dissection_->count() : try_int(latest_->currentText());
}

void CountChartsView::refill() {
    const bool by_range = by_range_->isChecked();
    latest_->setEnabled(!by_range);
    latest_scroll_->setEnabled(!by_range);
    range_.from->setEnabled(by_range);
    range_.to->setEnabled(by_range);

    const int latest = latest_count().value_or(0);
    const QSignalBlocker keep_the_text(latest_scroll_);
    latest_scroll_->setRange(1, std::max(dissection_->count(), 1));
    latest_scroll_->setValue(latest);

    const int from = range_.from->currentIndex();
    const int to = range_.to->currentIndex();
    range_length_->setText(by_range ? QString("共%1期").arg(from < 0 ? 0 : to - from + 1) : QString());
    count(by_range ? DrawSpan::between(from, to) : DrawSpan::latest(latest, dissection_->count()));
}

void CountChartsView::draw_count_charts(std::span<const std::int32_t> counts, const QStringList& labels) {
    const bool percentages = as_percentages_->isChecked();
    bars_->set_marks(percentages ? ChartMarks::percent : ChartMarks::value);
    pie_->set_marks(percentages ? ChartMarks::label_and_percent : ChartMarks::label_and_value);
    for (ChartView* chart : {bars_, pie_}) {
        chart->set_3d(deep_->isChecked());
        chart->set_values(counts, [labels](int index) { return labels.value(index); });
    }
}

OccurrenceView::OccurrenceView() : CountChartsView({"出现次数", "tjt", "appcs", "me_from", "me_to"}) {
    lay_out(group("排序", Grid{{rb_appcs_regular}, {rb_appcs_sx, rb_appcs_jx}}), cb_appcs_showall);
    refill_on({rb_appcs_regular, rb_appcs_sx, rb_appcs_jx, cb_appcs_showall});
}

void OccurrenceView::count(DrawSpan span) {
    const OccurrenceOrder order = rb_appcs_sx->isChecked()   ? OccurrenceOrder::ascending
                                  : rb_appcs_jx->isChecked() ? OccurrenceOrder::descending
                                                             : OccurrenceOrder::by_value;
    std::vector<std::int32_t> counts;
    QStringList labels;
    for (const ValueOccurrences& entry : count_values(*dissection_, span, order)) {
        counts.push_back(entry.count);
        labels << QString::number(entry.value);
    }
    bars_->set_points_per_page(cb_appcs_showall->isChecked() ? 0 : bars_per_page);
    draw_count_charts(counts, labels);
}

ItemStatisticsView::ItemStatisticsView() : CountChartsView({"分项统计", "fxtj", "fxtj", "cb_fxtj_from", "cb_fxtj_to"}) {
    lay_out(group("分项选择", Grid{{rb_jo, rb_fq, combo_fq}, {rb_zh, rb_ys, combo_ys, "余数"}}), b_fxtj_fqfw);
    refill_on({rb_jo, rb_zh, rb_fq, rb_ys});
    refill_on({combo_fq, combo_ys});
    on_click(b_fxtj_fqfw, this, [this] { emit range_wanted(); });
}

void ItemStatisticsView::reset() {
    CountChartsView::reset();
    combo_fq->setCurrentText("2");
    combo_ys->setCurrentText("3");
}

ValueSplit ItemStatisticsView::split() const {
    if (rb_jo->isChecked()) return ValueSplit::parity();
    if (rb_zh->isChecked()) return ValueSplit::primality();
    if (rb_fq->isChecked()) return ValueSplit::zones(int_of(combo_fq), *dissection_);
    return ValueSplit::remainders(int_of(combo_ys));
}

void ItemStatisticsView::count(DrawSpan span) {
    const ValueSplit items = split();
    draw_count_charts(items.counts(dissection_->values_in(span)), items.labels());
}

}  // namespace lumora
